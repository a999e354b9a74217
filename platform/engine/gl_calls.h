#pragma once
// The GL calls the game makes beyond the scissor (blending, textures, vertex
// attributes, draws, programs), recorded in the call log and applied to the
// record's state (GLRecord::gl), and the engine's small helpers over them.
#include "platform/engine/gl_record.h"

constexpr GLenum GL_TEXTURE_2D = 0x0DE1;
constexpr GLenum GL_TEXTURE0 = 0x84C0;
constexpr GLenum GL_UNSIGNED_BYTE = 0x1401;
constexpr GLenum GL_UNSIGNED_SHORT = 0x1403;
constexpr GLenum GL_FLOAT = 0x1406;
constexpr GLenum GL_ALPHA = 0x1906;
constexpr GLenum GL_RGB = 0x1907;
constexpr GLenum GL_RGBA = 0x1908;
constexpr GLenum GL_LUMINANCE = 0x1909;
constexpr GLenum GL_NEAREST = 0x2600;
constexpr GLenum GL_LINEAR = 0x2601;
constexpr GLenum GL_TEXTURE_MAG_FILTER = 0x2800;
constexpr GLenum GL_TEXTURE_MIN_FILTER = 0x2801;
constexpr GLenum GL_TEXTURE_WRAP_S = 0x2802;
constexpr GLenum GL_TEXTURE_WRAP_T = 0x2803;
constexpr GLenum GL_REPEAT = 0x2901;
constexpr GLenum GL_CLAMP_TO_EDGE = 0x812F;
constexpr GLenum GL_POINTS = 0x0000;
constexpr GLenum GL_LINES = 0x0001;
constexpr GLenum GL_TRIANGLES = 0x0004;
constexpr GLenum GL_TRIANGLE_STRIP = 0x0005;
constexpr GLenum GL_TRIANGLE_FAN = 0x0006;
constexpr GLenum GL_UNPACK_ALIGNMENT = 0x0CF5;

void glBlendFunc(GLenum sfactor, GLenum dfactor);
void glActiveTexture(GLenum unit);
void glBindTexture(GLenum target, GLuint texture);
void glGenTextures(GLsizei n, GLuint* textures);
void glDeleteTextures(GLsizei n, const GLuint* textures);
// pixels may be null: the picture starts cleared.
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels);
void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels);
void glTexParameteri(GLenum target, GLenum name, GLint value);
void glPixelStorei(GLenum name, GLint value);
void glEnableVertexAttribArray(GLuint index);
void glDisableVertexAttribArray(GLuint index);
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer);
void glDrawArrays(GLenum mode, GLint first, GLsizei count);
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
void glUseProgram(GLuint program);

namespace eng {

// Attribute indices and the flags that switch them on together.
enum VertexAttrib : GLuint { kAttribPosition = 0, kAttribColor = 1, kAttribTexCoord = 2 };
enum VertexAttribFlag : unsigned {
    kAttribFlagNone = 0,
    kAttribFlagPosition = 1u << kAttribPosition,
    kAttribFlagColor = 1u << kAttribColor,
    kAttribFlagTexCoord = 1u << kAttribTexCoord,
    kAttribFlagPosTexCoord = kAttribFlagPosition | kAttribFlagTexCoord,
    kAttribFlagPosColorTex = kAttribFlagPosition | kAttribFlagColor | kAttribFlagTexCoord,
};

namespace gl {
// Binds on unit 0.
void bindTexture2D(GLuint texture);
void blendFunc(GLenum sfactor, GLenum dfactor);
// Switches the three attributes on and off by the flags.
void enableVertexAttribs(unsigned flags);
}  // namespace gl

}  // namespace eng
