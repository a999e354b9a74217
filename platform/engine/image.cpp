/*
 * Finds a picture's width and height from its PNG or JPEG header without decoding any pixels, and
 * keeps the bytes. File loading goes through initWithImageData to readImageSize, which tries PNG
 * first and then JPEG; raw pixels take their size from the caller instead. The members are
 * assigned only after the checks pass, so a failed init leaves the image as it was.
 */
#include "platform/engine/image.h"

#include "platform/base/files.h"

namespace eng {

namespace {

std::uint32_t bigEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

bool readPng(const std::uint8_t* d, std::size_t n, int& w, int& h) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24 bytes, which covers
    // every read below.
    if (n < 24) return false;
    for (std::size_t i = 0; i < sizeof kSignature; ++i)
        if (d[i] != kSignature[i]) return false;
    if (bigEndian(d + 12, 4) != 0x49484452u) return false;  // the first chunk is the header chunk
    w = int(bigEndian(d + 16, 4));
    h = int(bigEndian(d + 20, 4));
    return w > 0 && h > 0;
}

// Walks the segments to the first frame header; the size sits in it.
bool readJpeg(const std::uint8_t* d, std::size_t n, int& w, int& h) {
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    std::size_t at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xFF) return false;
        std::uint8_t marker = d[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // segments without a length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // end, or image data before any frame header
        std::size_t length = bigEndian(d + at + 2, 2);
        if (length < 2) return false;
        // C4, C8 and CC lie in the frame header range but mark Huffman tables, a reserved code and
        // arithmetic coding settings, so they are skipped like other segments.
        bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            // Marker 2, length 2, precision 1, height 2 and width 2 make 9 bytes; height comes
            // before width.
            if (at + 9 > n) return false;
            h = int(bigEndian(d + at + 5, 2));
            w = int(bigEndian(d + at + 7, 2));
            return w > 0 && h > 0;
        }
        // The length counts its own two bytes but not the marker: a segment at offset 2 with
        // length 16 ends at 20.
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool readImageSize(const std::uint8_t* data, std::size_t length, int& width, int& height, Image::Format& format) {
    if (!data) return false;
    if (readPng(data, length, width, height)) {
        format = Image::Format::Png;
        return true;
    }
    if (readJpeg(data, length, width, height)) {
        format = Image::Format::Jpeg;
        return true;
    }
    return false;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t length) {
    // Locals, because the readers may write a size and still return false.
    int w = 0, h = 0;
    Format f = Format::Unknown;
    if (!readImageSize(data, length, w, h, f)) return false;
    width_ = w;
    height_ = h;
    format_ = f;
    data_.assign(data, data + length);
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    auto bytes = platform::Files::instance().readAsset(path);
    return bytes && initWithImageData(*bytes);
}

bool Image::initWithRawData(const std::uint8_t* data, std::size_t length, int width, int height,
                            int bitsPerComponent) {
    if (!data || width <= 0 || height <= 0 || bitsPerComponent != 8) return false;
    // Widened before multiplying, to avoid int overflow. A 2 x 3 picture needs 24 bytes; bytes
    // beyond the need are not kept.
    std::size_t need = std::size_t(width) * std::size_t(height) * 4;
    if (length < need) return false;
    width_ = width;
    height_ = height;
    format_ = Format::RawData;
    data_.assign(data, data + need);
    return true;
}

}  // namespace eng
