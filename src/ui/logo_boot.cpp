// The arcade half of the logo scene's boot step: the graphics images into the
// base windows, the data and script images deciphered and handed to the
// engine, then the byte-order passes. Any failure names the file and its
// reason (never key material) and leaves the step unfinished.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/cipher/uses.h"
#include "arcade/assert_log.h"
#include "arcade/byteorder.h"
#include "arcade/directory.h"
#include "arcade/phoneptr.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "play/video/gfx_windows.h"
#include "ui/logo_layer.h"

namespace {

// The images live for the whole process.
struct Plain {
    std::vector<std::uint8_t> bytes;
};
struct Deciphered {
    CipherBytes bytes;
    // Filled in by the decipher call, and used for both the minimum-size check and the sizes
    // handed to the engine.
    int length = 0;
};

Plain g_base0_2, g_base1_2, g_base0_3, g_base0_4, g_base1_4, g_zako_4;
Deciphered g_res2, g_res3, g_seq3, g_res4, g_seq4;

// Room past the sequence headers for the words the engine reads there.
constexpr std::size_t kHeaderBytes = 32;

// Returns false whatever it is given, so a caller can log and leave in one statement: return
// fail(...).
bool fail(const char* file, const char* reason) {
    platform::log(platform::LogLevel::Error, "boot", "arcade image %s: %s; start-up stops", file, reason);
    return false;
}

bool readPlain(const char* file, Plain& out, GfxWindow& window) {
    auto raw = platform::Files::instance().readAsset(file);
    if (!raw) return fail(file, "missing or unreadable");
    // raw is gone when this function returns, so the window is pointed at the copy in out.
    // Assigning to out again may move its bytes, and the window must then be set again.
    out.bytes.assign(raw->begin(), raw->end());
    SetSprBase(window, out.bytes.data(), out.bytes.size());
    return true;
}

using Decipher = CipherBytes (*)(const std::uint8_t*, int, int*);

// The inner block frees the enciphered input before the result is checked. atLeast is the smallest
// deciphered length accepted; its default of 0 sets no minimum.
bool readDeciphered(const char* file, Decipher decipher, Deciphered& out, std::size_t atLeast = 0) {
    {
        auto raw = platform::Files::instance().readAsset(file);
        if (!raw) return fail(file, "missing or unreadable");
        // The decipher functions take the length as an int, so a larger size has to stop here,
        // before the cast below.
        if (raw->size() > std::size_t(INT_MAX)) return fail(file, "too large");
        out.bytes = decipher(raw->data(), int(raw->size()), &out.length);
    }
    if (!out.bytes) return fail(file, "cannot be deciphered (damaged, or made with another key)");
    if (std::size_t(out.length) < atLeast) return fail(file, "too short for its sequence header");
    return true;
}

// A byte-order pass that reported on the images it was given.
bool passClean(const char* file, std::int64_t before) {
    // A rejection is noticed by the assert count growing, not by a return value. With before at 3,
    // a count still at 3 passes; a count of 4 fails, and the newest report is the one logged.
    if (AssertLogCount() == before) return true;
    const AssertReport* last = AssertLogLast();
    platform::log(platform::LogLevel::Error, "boot",
                  "arcade image %s: rejected by the byte-order pass (%s: %s)", file,
                  last ? last->location : "", last ? last->message : "");
    return false;
}

}  // namespace

// Handles the _2_, _3_ and _4_ images in turn and returns at the first failure, leaving the
// windows and images already set as they are.
bool LogoLayer::loadArcadeImages() {
    if (!readPlain("rom/_2_Base0.img", g_base0_2, SprBase0_2_)) return false;
    if (!readPlain("rom/_2_Base1.img", g_base1_2, SprBase1_2_)) return false;
    // This copy has no separate sequence file: its header lies inside the data image, so the image
    // must reach 32 bytes past the header offset.
    if (!readDeciphered("rom/res_2_.bin", decrypt_file2, g_res2, kSequenceHeaderOffset_2_ + kHeaderBytes))
        return false;
    // Counted ahead of SetDataImages_2_, so reports from that call are caught along with those
    // from the two order passes.
    std::int64_t before = AssertLogCount();
    SetDataImages_2_(g_res2.bytes.get(), std::size_t(g_res2.length));
    ByteOrder_2_();
    JikiOrder_2_();
    if (!passClean("rom/res_2_.bin", before)) return false;

    if (!readPlain("rom/_3_Base.img", g_base0_3, SprBase0_3_)) return false;
    if (!readDeciphered("rom/res_3_.bin", decrypt_file3, g_res3)) return false;
    if (!readDeciphered("rom/seq_3_.bin", decrypt_file3, g_seq3)) return false;
    // Counted afresh, so reports from the previous group are not blamed on these files.
    before = AssertLogCount();
    SetDataImages_3_(g_res3.bytes.get(), std::size_t(g_res3.length), g_seq3.bytes.get(),
                     std::size_t(g_seq3.length));
    DataOrder();
    ByteOrder();
    JikiOrder();
    if (!passClean("rom/res_3_.bin, rom/seq_3_.bin", before)) return false;

    if (!readPlain("rom/_4_Base0.img", g_base0_4, SprBase0_4_)) return false;
    if (!readPlain("rom/_4_Base1.img", g_base1_4, SprBase1_4_)) return false;
    if (!readPlain("rom/_4_Zako.img", g_zako_4, SprZako_4_)) return false;
    if (!readDeciphered("rom/res_4_.bin", decrypt_file2, g_res4)) return false;
    // Here the header sits in the sequence file, so the minimum length is asked of that file and
    // not of the data image.
    if (!readDeciphered("rom/seq_4_.bin", decrypt_file2, g_seq4, kSequenceHeaderOffset_4_ + kHeaderBytes))
        return false;
    before = AssertLogCount();
    SetDataImages_4_(g_res4.bytes.get(), std::size_t(g_res4.length), g_seq4.bytes.get(),
                     std::size_t(g_seq4.length));
    ByteOrder_4_();
    return passClean("rom/res_4_.bin, rom/seq_4_.bin", before);
}
