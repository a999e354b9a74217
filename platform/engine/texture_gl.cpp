#include "platform/engine/gl_calls.h"
#include "platform/engine/image.h"
#include "platform/engine/sprite.h"

namespace eng {

Texture2D::~Texture2D() {
    if (glName_) glDeleteTextures(1, &glName_);
}

GLuint Texture2D::getName() const {
    if (!glName_) glGenTextures(1, &glName_);
    return glName_;
}

bool Texture2D::initWithData(const void* data, std::size_t length, int pixelsWide, int pixelsHigh) {
    if (!data || pixelsWide <= 0 || pixelsHigh <= 0 || length < std::size_t(pixelsWide) * std::size_t(pixelsHigh) * 4)
        return false;
    gl::bindTexture2D(getName());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(GL_RGBA), pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    setAntiAliasTexParameters();
    size_ = Size(float(pixelsWide), float(pixelsHigh));
    return true;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getWidth() <= 0) return false;
    if (image->getFileType() == Image::Format::RawData)
        return initWithData(image->getData().data(), image->getData().size(), image->getWidth(), image->getHeight());
    size_ = Size(float(image->getWidth()), float(image->getHeight()));
    return true;
}

void Texture2D::updateWithData(const void* data, int x, int y, int width, int height) {
    gl::bindTexture2D(getName());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, data);
}

void Texture2D::setTexParameters(const TexParams& p) {
    gl::bindTexture2D(getName());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(p.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(p.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(p.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(p.wrapT));
}

void Texture2D::setAntiAliasTexParameters() {
    setTexParameters({GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

void Texture2D::setAliasTexParameters() {
    setTexParameters({GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

}  // namespace eng
