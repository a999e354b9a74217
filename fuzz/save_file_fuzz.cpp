// Fuzz target of the save-file reader: raw file bytes through the writable
// folder into loadFileData, the acceptance test and the parse. The first byte
// picks the storage mode (1, -1 or 0).
#include <cstring>

#include "save_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    if (size == 0) return 0;
    const int modes[] = {1, -1, 0};
    int mode = modes[data[0] % 3];
    const std::string path = platform::Files::instance().writablePath() + "fuzz.bin";
    platform::Files::removeFile(path);
    if (size > 1) plantRaw(path, data + 1, size - 1);

    unsigned len = 0;
    CipherText text = s->loadFileData(path.c_str(), &len, mode);
    check(len == size - 1);
    if (text) {
        // A plain text keeps its bytes; a deciphered one is shorter than the file.
        if (mode == 0) check(std::memcmp(text.get(), data + 1, len) == 0 && text[len] == 0);
        else check(std::strlen(text.get()) < len);
    }
    s->readJsonFile(path, mode);
    return 0;
}
