// The save layer's side of the online services' calls (online/host.h): the
// stage score string's words.
#include "online/host.h"

#include "app/rules/stage_score.h"
#include "save/score_info.h"

std::vector<std::uint32_t> stageWordsOfText(std::string_view text) {
    std::vector<std::uint32_t> words = splitScoreWords(text);
    for (std::uint32_t& w : words) w = scoreWordOf(w);
    return words;
}

const char* stageWordText(std::int32_t word) { return fScoreString(word); }
