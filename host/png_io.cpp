/*
 * Moves RGBA pictures between memory and PNG files through libpng's simplified API, with the
 * reason for a failure put in error after the path.
 */
#include "host/png_io.h"

#include <png.h>

#include <cstring>

bool PngRead(const std::string& path, PngImage& image, std::string& error) {
    image = PngImage{};
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = path + ": " + png.message;
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    // The byte count comes from the header's size and from the format, so both must be set before
    // this line. A 10 x 5 picture takes 200 bytes.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        error = path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    image.width = int(png.width);
    image.height = int(png.height);
    image.rgba = std::move(pixels);
    return true;
}

bool PngWrite(const std::string& path, const PngImage& image, std::string& error) {
    // libpng is given a bare pointer and no length, so a vector shorter than width x height x 4
    // would be read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        error = path + ": image size does not match its pixels";
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        error = path + ": " + png.message;
        return false;
    }
    return true;
}
