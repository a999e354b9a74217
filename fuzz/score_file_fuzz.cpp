// Fuzz target of "score.bin": the input is its plaintext, enciphered under the
// device IV, and also a stage score string of its own. After each load
// "lim_stage" and "cur_stage" lie in their bounds and the record holds
// "max_stage" stage words; a score string read and written again reads back
// to the same words.
#include <string>
#include <vector>

#include "app/core/records.h"
#include "save/score_info.h"
#include "save_harness.h"

namespace {

using namespace score_info;

void checkBounds() {
    using save_fuzz::check;
    const int words = scoreInfo[kMaxStage];
    check(words >= 105 && words <= kMaxMaxStage);
    check(scoreInfoCells() == kScoreWordBase + words + 2);
    check(scoreInfo[kLimStage] >= -1 && scoreInfo[kLimStage] < words);
    check(scoreInfo[kCurStage] >= 0 && scoreInfo[kCurStage] <= scoreInfo[kLimStage] + 1);
}

std::vector<std::int32_t> stageWords() {
    return {scoreInfo + kScoreWordBase, scoreInfo + kScoreWordBase + scoreInfo[kMaxStage]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    plantFile(s->path(SaveFile::Score), data, size, 1);
    s->loadScoreInfo();
    checkBounds();
    const std::vector<std::int32_t> loaded = stageWords();
    check(s->saveScoreInfo(0));
    s->loadScoreInfo();
    check(stageWords() == loaded);
    checkBounds();

    s->loadScoreString(std::string(reinterpret_cast<const char*>(data), size));
    const std::string text = s->saveScoreString();
    const std::vector<std::int32_t> words = stageWords();
    s->initScoreInfo();
    s->loadScoreString(text);
    check(stageWords() == words);
    check(s->saveScoreString() == text);
    return 0;
}
