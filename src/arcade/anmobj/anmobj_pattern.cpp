// A picture's pattern walked inside its data image, for the drawers that
// write objects themselves (the bound actors' shot layer).
#include "arcade/anmobj/anmobj_core.h"

const std::uint8_t* AnmPatternInImage(int copy, const std::uint8_t* data, int pattern, int& parts,
                                      const char*& fault) {
    parts = 0;
    fault = nullptr;
    if (!data) {
        fault = "AnmObj without Data";
        return nullptr;
    }
    if (!DataImageAt(copy, data).from) {
        fault = "AnmObj picture outside the data images";
        return nullptr;
    }
    return anmobj_detail::patternInImage(data, pattern, anmobj_detail::PictureImages(copy), parts, fault);
}
