// Fuzz target of "option.bin": the input is its plain text. After each load
// the control settings lie in their ranges, and what the load left is written
// and read back unchanged.
#include <cstdint>
#include <string>

#include "platform/base/files.h"
#include "save/option_info.h"
#include "save_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    const std::string& path = s->path(SaveFile::Option);
    plantFile(path, data, size, 0);
    s->loadOptionInfo();
    check(std::uint8_t(optionInfo.sensitivity) < 3);
    for (std::int8_t v : {optionInfo.button, optionInfo.doubleTap, optionInfo.twoTap}) check(std::uint8_t(v) < 4);
    check(s->saveOptionInfo(0));
    const auto first = platform::Files::readFile(path);
    s->loadOptionInfo();
    check(s->saveOptionInfo(0));
    check(platform::Files::readFile(path) == first);
    return 0;
}
