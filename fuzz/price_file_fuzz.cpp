// Fuzz target of the price file: the input is its plaintext, enciphered under
// the device IV. Whatever the file holds, the texts it gives survive their own
// save and load.
#include "save_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    const std::string& path = s->path(SaveFile::Price);
    plantFile(path, data, size, 1);
    s->priceTexts = {};
    s->loadPriceInfo();
    auto loaded = s->priceTexts;
    check(s->savePriceInfo());
    s->priceTexts = {};
    s->loadPriceInfo();
    check(s->priceTexts == loaded);
    return 0;
}
