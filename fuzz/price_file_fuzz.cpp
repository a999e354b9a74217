// Fuzz target of the price file: the input is its plaintext, enciphered under
// the device IV. Whatever the file holds, the texts it gives come back the
// same from their second save and load (the first may mend bytes that are not
// UTF-8).
#include "save_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    const std::string& path = s->path(SaveFile::Price);
    plantFile(path, data, size, 1);
    s->priceTexts = {};
    s->loadPriceInfo();
    for (int round = 0; round < 2; ++round) {
        auto loaded = s->priceTexts;
        check(s->savePriceInfo());
        s->priceTexts = {};
        s->loadPriceInfo();
        if (round == 1) check(s->priceTexts == loaded);
    }
    return 0;
}
