// Fuzz target of the stage editor's working-copy readers: the plaintext into
// loadCoreStep whole and for parts 0 to 4, and as "step.bin" through
// loadDataStep. After each read the pattern count in entry 156 equals the
// list's length and entries 158 and 159 stay 0.
#include <string>

#include "app/core/records.h"
#include "save/step_file.h"
#include "save_harness.h"

namespace {

void checkCopy() {
    using save_fuzz::check;
    check(stepInfo[156] == std::int32_t(stepInfoPatterns().size()));
    check(stepInfo[158] == 0 && stepInfo[159] == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    const char* text = reinterpret_cast<const char*>(data);
    const unsigned len = unsigned(size);

    s->initDataStep();
    if (s->loadCoreStep(text, len)) check(stepInfo[20] <= 2);
    checkCopy();
    for (int part = 0; part <= 4; ++part) {
        s->loadCoreStep(text, len, part);
        checkCopy();
    }
    plantFile(s->path(SaveFile::Step), data, size, 0);
    s->loadDataStep();
    check(s->stepFileFlag == 1);
    checkCopy();
    return 0;
}
