// Fuzz target of the content server's document: a download is kept byte for
// byte when it parses, and leaves the kept one untouched when it does not.
#include <cstring>

#include "save_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    const std::string path = platform::Files::instance().writablePath() + kCdnFile;
    static const char kKept[] = "{\"kept\":1}";
    plantRaw(path, reinterpret_cast<const std::uint8_t*>(kKept), sizeof kKept - 1);
    // An exact copy on the heap, so the sanitizers see a read past its end.
    std::unique_ptr<char[]> copy(new char[size ? size : 1]);
    if (size) std::memcpy(copy.get(), data, size);
    bool saved = s->saveDataCdn(size ? copy.get() : nullptr, int(size));
    auto now = platform::Files::readFile(path);
    check(now.has_value());
    if (saved) check(now->size() == size && std::memcmp(now->data(), data, size) == 0);
    else check(now->size() == sizeof kKept - 1 && std::memcmp(now->data(), kKept, sizeof kKept - 1) == 0);
    return 0;
}
