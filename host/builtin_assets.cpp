#include "host/builtin_assets.h"

#include <cstdint>
#include <utility>

#include "app/cipher/uses.h"
#include "app/core/keys.h"
#include "app/core/price_table.h"
#include "arcade/phoneptr.h"
#include "host/stage_images.h"
#include "platform/base/files.h"
#include "support/stage_assets.h"

namespace {

// Room past the sequence headers for the words read there.
constexpr std::size_t kHeaderRoom = 64;
constexpr std::size_t kPlainImage = 256;
constexpr std::size_t kSmallData = 1024;

struct Image {
    const char* name;
    std::size_t bytes;
    int cipher;  // 0 plain, 2 or 3 the asset key set
};

// The last column picks the key set and need not match the number in the name: the copy 4 data
// images use set 2.
const Image kImages[] = {
    {"rom/_2_Base0.img", kPlainImage, 0},
    {"rom/_2_Base1.img", kPlainImage, 0},
    {"rom/res_2_.bin", kSequenceHeaderOffset_2_ + kHeaderRoom, 2},
    {"rom/_3_Base.img", kPlainImage, 0},
    {"rom/res_3_.bin", kSmallData, 3},
    {"rom/seq_3_.bin", kSmallData, 3},
    {"rom/_4_Base0.img", kPlainImage, 0},
    {"rom/_4_Base1.img", kPlainImage, 0},
    {"rom/_4_Zako.img", kPlainImage, 0},
    {"rom/res_4_.bin", kSmallData, 2},
    // Copy 4 reads a map at a fixed place far into its sequence image.
    {"rom/seq_4_.bin", kSequenceHeaderOffset_4_ + 511676 + 4096, 2},
};

// Any set but 3 means key set 2, and a cipher that returns nothing yields empty bytes. The keys
// must have been built before.
platform::Bytes enciphered(const platform::Bytes& plain, int set) {
    int length = 0;
    CipherBytes out = set == 3 ? encrypt_file3(plain.data(), int(plain.size()), &length)
                               : encrypt_file2(plain.data(), int(plain.size()), &length);
    return out ? platform::Bytes(out.get(), out.get() + length) : platform::Bytes{};
}

// A plain image is moved out, so its entry is spent afterwards. For a stage image the plain bytes
// are passed on as text, from which stageAssetBytes makes the stored form.
platform::Bytes stored(GeneratedImage& g) {
    switch (g.stored) {
        case Stored::Plain:
            return std::move(g.plain);
        case Stored::Asset2:
            return enciphered(g.plain, 2);
        case Stored::Asset3:
            return enciphered(g.plain, 3);
        case Stored::Stage:
            return testing_support::stageAssetBytes(std::string(g.plain.begin(), g.plain.end()));
    }
    return {};
}

// The first bytes of a PNG file: all the engine reads of a picture.
platform::Bytes pngHeader(std::uint32_t w, std::uint32_t h) {
    platform::Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
    // Sixteen fixed bytes and eight of size make 24; the zeros fill the last five bytes of the
    // header chunk and its four-byte checksum.
    b.resize(33, 0);
    return b;
}

// A frame list naming the frames, each a 64 x 64 picture of a texture that
// stands in (the engine makes one of the list's size).
platform::Bytes stubSheet(std::initializer_list<const char*> frames) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    // Names go in unescaped, so they must hold no XML markup characters. The frames all share the
    // square at the origin, so the sheet size holds for any number of them.
    for (const char* f : frames)
        s += std::string("<key>") + f +
             "</key><dict><key>frame</key><string>{{0,0},{64,64}}</string><key>offset</key><string>{0,0}</"
             "string>"
             "<key>rotated</key><false/><key>sourceSize</key><string>{64,64}</string></dict>";
    s += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key>"
         "<string>{256,256}</string></dict></dict></plist>\n";
    return platform::Bytes(s.begin(), s.end());
}

// A skeleton with one empty animation, and an atlas beside it.
platform::Bytes stubSkeleton(const char* animation) {
    const std::string s = std::string("{\"animations\": {\"") + animation + "\": {}}}\n";
    return platform::Bytes(s.begin(), s.end());
}

void add(const std::string& name, platform::Bytes bytes) {
    auto& files = platform::Files::instance();
    if (!files.assetExists(name)) files.registerAsset(name, std::move(bytes));
}

}  // namespace

const std::vector<std::string>& builtinArcadeImages() {
    // Made once, on the first call, from the table that the registration walks, so the two cannot
    // differ; the reference stays valid for the rest of the run.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Image& i : kImages) v.emplace_back(i.name);
        return v;
    }();
    return names;
}

void registerBuiltinAssets() {
    buildAllKeys();
    // main takes the presence of this asset as the sign that a set is packaged.
    add(kPriceTableAsset, priceTableAsset({}));
    // Only what is not registered yet is enciphered: tests register the set
    // again and again.
    auto& files = platform::Files::instance();
    for (auto* images : {stageImages_2_, stageImages_3_, stageImages_4_})
        for (GeneratedImage& g : images())
            if (!files.assetExists(g.name)) add(g.name, stored(g));
    for (const Image& i : kImages) {
        if (files.assetExists(i.name)) continue;
        platform::Bytes plain(i.bytes, 0);
        add(i.name, i.cipher ? enciphered(plain, i.cipher) : plain);
    }
    add("ihd/logo.plist", stubSheet({"logo_google", "logo_zembrel"}));
    add("ihd/02_title.plist",
        stubSheet({"title_high", "title_low", "title_h_gear0", "title_h_gear1", "title_l_gear0",
                   "title_l_gear1", "title_bt_bg", "title_touchscreen", "title_copy"}));
    add("ihd/41_popup.plist", stubSheet({"popup_box_s"}));
    for (auto [file, animation] :
         {std::pair{"anim/title_ani", "title_ani_01"}, std::pair{"anim/title_ani_02", "title_ani_02"},
          std::pair{"anim/cloud", "cloud_ani"}, std::pair{"anim/misson_ef", "idle_ef2"}}) {
        add(std::string(file) + ".json", stubSkeleton(animation));
        add(std::string(file) + ".atlas", {'\n'});
    }
    add("ihd/whole.png", pngHeader(640, 1024));
    add("ihd/loading.png", pngHeader(64, 64));
    add("ihd/loading_txt.png", pngHeader(96, 16));
}

// Works on its own copy of the list, because stored moves bytes out of plain entries. It does not
// build the keys, so enciphered images need them built earlier.
void registerGeneratedImages(std::vector<GeneratedImage> images) {
    for (GeneratedImage& g : images) platform::Files::instance().registerAsset(g.name, stored(g));
}
