// Fuzz target of the legacy login file: the input is its plaintext, enciphered
// under the fixed IV. The texts always fit their fields and come back the same
// from their second save and load (the first may mend bytes that are not UTF-8).
#include <cstring>

#include "save_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    const std::string& path = s->path(SaveFile::Login);
    plantFile(path, data, size, -1);
    std::memset(loginInfo, 0x55, kLoginInfoBytes);
    s->loadDataLogin();
    check(loginInfo[kLoginNameChars] == 0 && loginInfo[kLoginInfoBytes - 1] == 0);
    // Bytes after a field's first zero are not part of its text.
    auto text = [](const std::uint8_t* f) { return std::string(reinterpret_cast<const char*>(f)); };
    for (int round = 0; round < 2; ++round) {
        std::uint8_t loaded[kLoginInfoBytes];
        std::memcpy(loaded, loginInfo, sizeof loaded);
        check(s->saveDataLogin());
        s->loadDataLogin();
        if (round == 1) {
            check(text(loginInfo) == text(loaded));
            check(text(loginInfo + kLoginPassOffset) == text(loaded + kLoginPassOffset));
        }
    }
    return 0;
}
