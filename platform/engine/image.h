#pragma once
// A picture as the texture cache takes it: an encoded file (PNG or JPEG, of
// which the stand-in reads only the size in the header) or raw 8-bit RGBA
// pixels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ref.h"

namespace eng {

class Image : public Ref {
public:
    enum class Format { Unknown, Png, Jpeg, RawData };

    // False for anything but a PNG or JPEG header it can read a size from.
    bool initWithImageData(const std::uint8_t* data, std::size_t length);
    bool initWithImageData(const std::vector<std::uint8_t>& bytes) {
        return initWithImageData(bytes.data(), bytes.size());
    }
    // A packaged file.
    bool initWithImageFile(const std::string& path);
    // Raw RGBA: false when the sizes are not positive, the bits per component
    // are not 8, or there are fewer than width x height x 4 bytes.
    bool initWithRawData(const std::uint8_t* data, std::size_t length, int width, int height,
                         int bitsPerComponent = 8);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Format getFileType() const { return format_; }
    // The pixels of raw data; the encoded bytes otherwise.
    const std::vector<std::uint8_t>& getData() const { return data_; }

private:
    int width_ = 0, height_ = 0;
    Format format_ = Format::Unknown;
    std::vector<std::uint8_t> data_;
};

// The width and height in an encoded picture's header; false when it is no
// PNG or JPEG or the header is cut short.
bool readImageSize(const std::uint8_t* data, std::size_t length, int& width, int& height, Image::Format& format);

}  // namespace eng
