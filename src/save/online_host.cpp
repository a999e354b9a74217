#include "online/host.h"

#include "app/rules/stage_score.h"
#include "save/score_info.h"

std::vector<std::uint32_t> stageWordsOfText(std::string_view text) {
    std::vector<std::uint32_t> words;
    for (std::uint32_t v : splitScoreWords(text)) words.push_back(scoreWordOf(v));
    return words;
}

const char* stageWordText(std::int32_t word) {
    return fScoreString(word);
}
