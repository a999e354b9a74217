/*
 * Translates between the arcade's 32-bit addresses and pointers into the loaded data images. A
 * SetDataImages call installs a copy's buffers and publishes the global pointers. Lookups go
 * through windowsOf to the copy's windows, which point at the same Image records, so a new buffer
 * is seen at once. The reading helpers build on this: they find the image that holds a pointer,
 * test the room left in it and then map the address word stored there.
 */
#include "arcade/phoneptr.h"

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"

std::uint8_t* Resource_Ptr_2_ = nullptr;
std::uint8_t* Sequence_Ptr_2_ = nullptr;
std::uint8_t* Resource_Ptr_3_ = nullptr;
std::uint8_t* Sequence_Ptr_3_ = nullptr;
std::uint8_t* Resource_Ptr_4_ = nullptr;
std::uint8_t* Sequence_Ptr_4_ = nullptr;
std::uint8_t* SysGraph_4_ = nullptr;

namespace {

// install sets or clears both fields together, so a null data goes with size 0.
struct Image {
    std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// Copy 2 has one image (its sequence area lies inside it); copies 3 and 4 have
// a resource and a sequence image. Copy 4's sequence window starts at the
// first byte of the file, 24 bytes before Sequence_Ptr_4_.
Image g_res2, g_res3, g_seq3, g_res4, g_seq4;
std::uint32_t g_generation[5] = {};

struct Window {
    std::uint32_t low;   // first address
    std::uint32_t high;  // one past the last address
    const Image* image;
};

// The low address of a window stands for the first byte of its image: copy 2's 0x34010 is byte
// 0x10 of g_res2.
constexpr Window kWindows2[] = {{0x00034000u, 0x00100000u, &g_res2}};
constexpr Window kWindows3[] = {{0x25000000u, 0x25080000u, &g_res3}, {0x00060000u, 0x00100000u, &g_seq3}};
constexpr Window kWindows4[] = {{0x26080000u, 0x26100000u, &g_res4}, {0x00060000u, 0x000E0000u, &g_seq4}};

struct CopyWindows {
    const Window* windows;
    int count;
    const char* location;
};

CopyWindows windowsOf(int copy) {
    switch (copy) {
        case 2:
            return {kWindows2, 1, "phoneptr.cpp:_NativePtr_2_"};
        case 3:
            return {kWindows3, 2, "phoneptr.cpp:_NativePtr_3_"};
        case 4:
            return {kWindows4, 2, "phoneptr.cpp:_NativePtr_4_"};
        default:
            // With a count of 0 the searches below find nothing, so an unknown copy number ends in
            // null or 0.
            return {nullptr, 0, "phoneptr.cpp:DataImage"};
    }
}

std::uint8_t* mapAddress(int copy, std::uint32_t a) {
    if (a == 0) return nullptr;
    const CopyWindows w = windowsOf(copy);
    for (int i = 0; i < w.count; ++i) {
        const Window& win = w.windows[i];
        // The windows of one copy do not overlap, so the first match settles the address and no
        // other window is tried.
        if (a < win.low || a >= win.high) continue;
        const std::size_t offset = a - win.low;
        if (win.image->data && offset < win.image->size) return win.image->data + offset;
        AssertLog(1, w.location, "address past the end of the loaded data image", a);
        return nullptr;
    }
    AssertLog(1, w.location, "address outside the data image windows", a);
    return nullptr;
}

// Bytes from base to p; huge (wrapped) when p lies before base.
std::size_t distance(const void* base, const void* p) {
    // Thanks to the wrap, one test against the size covers both ends: a p one byte before base
    // gives the largest size_t. Integers are used because subtracting pointers into different
    // buffers is undefined.
    return std::size_t(reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(base));
}

// The image of the copy that holds p, or null.
const Image* imageHolding(int copy, const void* p) {
    const CopyWindows w = windowsOf(copy);
    for (int i = 0; i < w.count; ++i) {
        const Image* img = w.windows[i].image;
        if (img->data && distance(img->data, p) < img->size) return img;
    }
    return nullptr;
}

void install(Image& image, std::uint8_t* data, std::size_t size, bool& changed) {
    // changed is set here but never cleared, so one flag serves two calls and the generation rises
    // once for the pair. The same buffer with the same size is no change, even if its bytes were
    // rewritten.
    if (image.data != data || image.size != size) changed = true;
    image.data = size ? data : nullptr;
    image.size = data ? size : 0;
}

// The sequence header that lies `offset` bytes into an image, or null (and a
// report) when the image is too short for it.
std::uint8_t* headerIn(const Image& image, std::size_t offset, const char* where) {
    if (!image.data) return nullptr;
    // This proves only that the header's first byte exists; reads further in need their own test.
    if (image.size > offset) return image.data + offset;
    AssertLog(1, where, "image too short for its sequence header", std::int64_t(image.size));
    return nullptr;
}

}  // namespace

void SetDataImages_2_(std::uint8_t* resource, std::size_t resourceSize) {
    bool changed = false;
    install(g_res2, resource, resourceSize, changed);
    if (changed) ++g_generation[2];
    Resource_Ptr_2_ = g_res2.data;
    Sequence_Ptr_2_ = headerIn(g_res2, kSequenceHeaderOffset_2_, "phoneptr.cpp:SetDataImages_2_");
}

void SetDataImages_3_(std::uint8_t* resource, std::size_t resourceSize, std::uint8_t* sequence,
                      std::size_t sequenceSize) {
    bool changed = false;
    install(g_res3, resource, resourceSize, changed);
    install(g_seq3, sequence, sequenceSize, changed);
    if (changed) ++g_generation[3];
    Resource_Ptr_3_ = g_res3.data;
    Sequence_Ptr_3_ = g_seq3.data;
}

void SetDataImages_4_(std::uint8_t* resource, std::size_t resourceSize, std::uint8_t* sequence,
                      std::size_t sequenceSize) {
    bool changed = false;
    install(g_res4, resource, resourceSize, changed);
    install(g_seq4, sequence, sequenceSize, changed);
    if (changed) ++g_generation[4];
    Resource_Ptr_4_ = g_res4.data;
    Sequence_Ptr_4_ = headerIn(g_seq4, kSequenceHeaderOffset_4_, "phoneptr.cpp:SetDataImages_4_");
    // Has to follow the installs, since the lookup searches copy 4's windows. The word read lies
    // at byte 24 + 28 = 52 of the sequence file.
    SysGraph_4_ = Sequence_Ptr_4_ ? DataImageAddressAt(4, Sequence_Ptr_4_ + 28) : nullptr;
}

void DataImagesReset() {
    g_res2 = g_res3 = g_seq3 = g_res4 = g_seq4 = Image{};
    // Raised rather than zeroed, so a count remembered from before the reset does not match again.
    for (auto& g : g_generation) ++g;
    Resource_Ptr_2_ = Sequence_Ptr_2_ = nullptr;
    Resource_Ptr_3_ = Sequence_Ptr_3_ = nullptr;
    Resource_Ptr_4_ = Sequence_Ptr_4_ = nullptr;
    SysGraph_4_ = nullptr;
}

std::uint32_t DataImageGeneration(int copy) {
    return copy >= 2 && copy <= 4 ? g_generation[copy] : 0;
}

std::uint8_t* _NativePtr_2_(std::uint32_t a) {
    return mapAddress(2, a);
}
std::uint8_t* _NativePtr_3_(std::uint32_t a) {
    return mapAddress(3, a);
}
std::uint8_t* _NativePtr_4_(std::uint32_t a) {
    return mapAddress(4, a);
}
std::uint8_t* _PhonePtr_2_(std::uint32_t a) {
    return mapAddress(2, ImageWordValue(a));
}
std::uint8_t* _PhonePtr_3_(std::uint32_t a) {
    return mapAddress(3, ImageWordValue(a));
}
std::uint8_t* _PhonePtr_4_(std::uint32_t a) {
    return mapAddress(4, ImageWordValue(a));
}

std::uint32_t _OriginPtr_2_(const void* p) {
    // There is no range test here, unlike in the other two: p has to point into copy 2's image.
    // The constant is the low end of kWindows2.
    return std::uint32_t(distance(Resource_Ptr_2_, p)) + 0x34000u;
}

std::uint32_t _OriginPtr_3_(const void* p) {
    for (const Window& w : kWindows3) {
        if (w.image->data && distance(w.image->data, p) < w.image->size) {
            return w.low + std::uint32_t(distance(w.image->data, p));
        }
    }
    return 0;
}

std::uint32_t _OriginPtr_4_(const void* p) {
    // By the images' own sizes: a fixed span past a small image would claim
    // pointers into whatever lies behind it.
    for (const Window& w : kWindows4) {
        if (w.image->data && distance(w.image->data, p) < w.image->size) {
            return w.low + std::uint32_t(distance(w.image->data, p));
        }
    }
    return 0;
}

std::uint8_t* DataImageAddressAt(int copy, const std::uint8_t* p) {
    // A null p is reported too, whereas a stored address of 0 gives null silently.
    if (!DataImageHolds(copy, p, 4)) {
        AssertLog(1, "phoneptr.cpp:DataImageAddressAt", "address word outside the data image", copy);
        return nullptr;
    }
    return mapAddress(copy, ReadBE32(p));
}

const std::uint8_t* DataImageTableEntry(int copy, const std::uint8_t* table, std::int64_t k, const char* where) {
    if (!table) return nullptr;
    const std::size_t room = DataImageRoom(copy, table);
    // The whole 4-byte entry has to fit: with 10 bytes of room, k = 1 ends at 8 and passes, while
    // k = 2 would end at 12. A table outside the copy's images has room 0 and fails even at k = 0.
    if (k < 0 || std::uint64_t(k) * 4 + 4 > room) {
        AssertLog(1, where, "table entry outside the data image", k);
        return nullptr;
    }
    return DataImageAddressAt(copy, table + 4 * k);
}

std::size_t DataImageRoom(int copy, const void* p) {
    const Image* img = imageHolding(copy, p);
    return img ? img->size - distance(img->data, p) : 0;
}

namespace {

DataImageBounds boundsOf(const Window& win) {
    const Image* img = win.image;
    const std::size_t span = win.high - win.low;
    // reach is cut to the window's span while end marks the whole buffer, so bytes past the span
    // belong to the image but have no address.
    return {img->data, img->data + img->size, win.low, std::uint32_t(img->size < span ? img->size : span)};
}

}  // namespace

DataImageBounds DataImageAt(int copy, const void* p) {
    const CopyWindows w = windowsOf(copy);
    for (int i = 0; i < w.count; ++i) {
        const Image* img = w.windows[i].image;
        if (img->data && distance(img->data, p) < img->size) return boundsOf(w.windows[i]);
    }
    return {nullptr, nullptr, 0, 0};
}

int DataImagesOf(int copy, DataImageBounds* out) {
    const CopyWindows w = windowsOf(copy);
    // Images not loaded are skipped, so out[0] may belong to the second window.
    int n = 0;
    for (int i = 0; i < w.count; ++i)
        if (w.windows[i].image->data) out[n++] = boundsOf(w.windows[i]);
    return n;
}

bool DataImageHolds(int copy, const void* p, std::size_t size) {
    if (!p) return false;
    const std::size_t room = DataImageRoom(copy, p);
    // The room test keeps a size of 0 from passing for a pointer outside the images.
    return room > 0 && size <= room;
}
