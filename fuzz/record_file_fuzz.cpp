// Fuzz target of "data4.bin": the input is its plaintext, enciphered under the
// device IV, and also a legacy record text and a legacy working-copy text,
// whole and for parts 0 to 4. What each read leaves is written as its legacy
// text and read back to the same text.
#include <string>

#include "app/core/records.h"
#include "save/step_file.h"
#include "save_harness.h"

namespace {

void roundTrip(SaveManager* s) {
    using save_fuzz::check;
    const std::string record = s->saveStringRecord();
    check(record.find('"') == std::string::npos);
    check(s->loadStringRecord(record));
    check(s->saveStringRecord() == record);
    const std::string step = s->saveStringStep();
    check(step.find('"') == std::string::npos && step.find('\n') == std::string::npos);
    check(s->loadStringStep(step));
    check(s->saveStringStep() == step);
    check(stepInfo[156] == std::int32_t(stepInfoPatterns().size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    plantFile(s->path(SaveFile::Record), data, size, 1);
    s->loadDataRecord(false);
    const std::string loaded = s->saveStringRecord();
    check(s->saveDataRecord());
    check(s->loadDataRecord(false));
    check(s->saveStringRecord() == loaded);

    const std::string text(reinterpret_cast<const char*>(data), size);
    s->loadStringRecord(text);
    s->initDataStep();
    s->loadStringStep(text);
    for (int part = 0; part <= 4; ++part) s->loadStringStep(text, part);
    roundTrip(s);
    return 0;
}
