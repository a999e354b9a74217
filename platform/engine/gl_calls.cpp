#include "platform/engine/gl_calls.h"

#include <algorithm>
#include <cstring>

namespace {

eng::GLRecord& rec() { return eng::GLRecord::instance(); }
eng::GLDrawState& st() { return eng::GLRecord::instance().gl; }

std::size_t bytesPerPixel(GLenum format, GLenum type) {
    if (type != GL_UNSIGNED_BYTE) return 2;  // the packed 16-bit formats
    switch (format) {
        case GL_RGBA: return 4;
        case GL_RGB: return 3;
        default: return 1;
    }
}

eng::GLTextureRecord* boundRecord() {
    auto& s = st();
    auto it = s.bound.find(s.activeUnit);
    if (it == s.bound.end() || it->second == 0) return nullptr;
    return &s.textures[it->second];
}

// The float values of the vertices given by index, for each switched-on float attribute.
template <class IndexAt>
void captureAttribs(eng::GLDraw& draw, GLsizei count, IndexAt indexAt) {
    const auto& attribs = st().attribs;
    for (GLuint a = 0; a < attribs.size(); ++a) {
        const auto& at = attribs[a];
        if (!at.enabled || !at.pointer || at.type != GL_FLOAT || at.size <= 0) continue;
        std::size_t stride = at.stride ? std::size_t(at.stride) : std::size_t(at.size) * sizeof(float);
        auto* base = static_cast<const unsigned char*>(at.pointer);
        auto& out = draw.attribs[a];
        for (GLsizei i = 0; i < count; ++i) {
            const unsigned char* v = base + std::size_t(indexAt(i)) * stride;
            for (GLint c = 0; c < at.size; ++c) {
                float f;
                std::memcpy(&f, v + std::size_t(c) * sizeof(float), sizeof f);
                out.push_back(f);
            }
        }
    }
}

eng::GLDraw newDraw(GLenum mode, GLint first, GLsizei count) {
    auto& s = st();
    eng::GLDraw d;
    d.mode = mode;
    d.first = first;
    d.count = count;
    auto it = s.bound.find(GL_TEXTURE0);
    d.texture = it == s.bound.end() ? 0 : it->second;
    auto name = s.programNames.find(s.program);
    d.program = name == s.programNames.end() ? std::string() : name->second;
    d.blendSrc = s.blendSrc;
    d.blendDst = s.blendDst;
    d.blendOn = rec().blendOn;
    return d;
}

}  // namespace

void glBlendFunc(GLenum sfactor, GLenum dfactor) {
    rec().call("glBlendFunc", {double(sfactor), double(dfactor)});
    st().blendSrc = sfactor;
    st().blendDst = dfactor;
}

void glActiveTexture(GLenum unit) {
    rec().call("glActiveTexture", {double(unit)});
    st().activeUnit = unit;
}

void glBindTexture(GLenum target, GLuint texture) {
    rec().call("glBindTexture", {double(target), double(texture)});
    st().bound[st().activeUnit] = texture;
}

void glGenTextures(GLsizei n, GLuint* textures) {
    rec().call("glGenTextures", {double(n)});
    for (GLsizei i = 0; i < n && textures; ++i) {
        textures[i] = st().nextTexture++;
        st().textures[textures[i]];
    }
}

void glDeleteTextures(GLsizei n, const GLuint* textures) {
    rec().call("glDeleteTextures", {double(n)});
    auto& s = st();
    for (GLsizei i = 0; i < n && textures; ++i) {
        s.textures.erase(textures[i]);
        for (auto& [unit, bound] : s.bound)
            if (bound == textures[i]) bound = 0;
    }
}

void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    rec().call("glTexImage2D", {double(target), double(level), double(internalFormat), double(width), double(height),
                                double(border), double(format), double(type)});
    eng::GLTextureRecord* t = boundRecord();
    if (!t || level != 0 || width < 0 || height < 0) return;
    t->width = width;
    t->height = height;
    t->format = format;
    t->type = type;
    std::size_t size = std::size_t(width) * std::size_t(height) * bytesPerPixel(format, type);
    if (pixels) {
        auto* p = static_cast<const std::uint8_t*>(pixels);
        t->pixels.assign(p, p + size);
    } else {
        t->pixels.assign(size, 0);
    }
    ++t->uploads;
    ++t->wholeUploads;
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels) {
    rec().call("glTexSubImage2D", {double(target), double(level), double(x), double(y), double(width),
                                   double(height), double(format), double(type)});
    eng::GLTextureRecord* t = boundRecord();
    if (!t || level != 0 || !pixels || x < 0 || y < 0 || width < 0 || height < 0) return;
    if (x + width > t->width || y + height > t->height || format != t->format || type != t->type) return;
    std::size_t bpp = bytesPerPixel(format, type);
    auto* p = static_cast<const std::uint8_t*>(pixels);
    std::size_t rowBytes = std::size_t(width) * bpp;
    for (GLsizei row = 0; row < height; ++row) {
        std::size_t to = (std::size_t(y + row) * std::size_t(t->width) + std::size_t(x)) * bpp;
        std::memcpy(t->pixels.data() + to, p + std::size_t(row) * rowBytes, rowBytes);
    }
    ++t->uploads;
    if (x == 0 && y == 0 && width == t->width && height == t->height) ++t->wholeUploads;
}

void glTexParameteri(GLenum target, GLenum name, GLint value) {
    rec().call("glTexParameteri", {double(target), double(name), double(value)});
    if (eng::GLTextureRecord* t = boundRecord()) t->params[name] = value;
}

void glPixelStorei(GLenum name, GLint value) { rec().call("glPixelStorei", {double(name), double(value)}); }

void glEnableVertexAttribArray(GLuint index) {
    rec().call("glEnableVertexAttribArray", {double(index)});
    if (index < st().attribs.size()) st().attribs[index].enabled = true;
}

void glDisableVertexAttribArray(GLuint index) {
    rec().call("glDisableVertexAttribArray", {double(index)});
    if (index < st().attribs.size()) st().attribs[index].enabled = false;
}

void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer) {
    rec().call("glVertexAttribPointer", {double(index), double(size), double(type), double(normalized), double(stride)});
    if (index >= st().attribs.size()) return;
    auto& a = st().attribs[index];
    a.size = size;
    a.type = type;
    a.stride = stride;
    a.pointer = pointer;
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    rec().call("glDrawArrays", {double(mode), double(first), double(count)});
    if (count < 0 || first < 0) return;
    eng::GLDraw d = newDraw(mode, first, count);
    captureAttribs(d, count, [first](GLsizei i) { return GLint(first + i); });
    st().draws.push_back(std::move(d));
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    rec().call("glDrawElements", {double(mode), double(count), double(type)});
    if (count < 0 || !indices) return;
    eng::GLDraw d = newDraw(mode, 0, count);
    if (type == GL_UNSIGNED_SHORT) {
        auto* ix = static_cast<const std::uint16_t*>(indices);
        captureAttribs(d, count, [ix](GLsizei i) { return GLint(ix[i]); });
    } else if (type == GL_UNSIGNED_BYTE) {
        auto* ix = static_cast<const std::uint8_t*>(indices);
        captureAttribs(d, count, [ix](GLsizei i) { return GLint(ix[i]); });
    }
    st().draws.push_back(std::move(d));
}

void glUseProgram(GLuint program) {
    rec().call("glUseProgram", {double(program)});
    st().program = program;
}

namespace eng::gl {

void bindTexture2D(GLuint texture) {
    if (st().activeUnit != GL_TEXTURE0) glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void blendFunc(GLenum sfactor, GLenum dfactor) {
    bool off = sfactor == GL_ONE && dfactor == GL_ZERO;
    if (off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(sfactor, dfactor);
    }
}

void enableVertexAttribs(unsigned flags) {
    for (GLuint a : {GLuint(kAttribPosition), GLuint(kAttribColor), GLuint(kAttribTexCoord)}) {
        bool on = (flags & (1u << a)) != 0;
        if (on != st().attribs[a].enabled) on ? glEnableVertexAttribArray(a) : glDisableVertexAttribArray(a);
    }
}

}  // namespace eng::gl
