#pragma once
// The recording GL of the stand-in engine logs every call (names, argument
// lists) and keeps what it is given; its records allocate and a phone's GL
// keeps none of them in the game's heap. A benchmark that counts the game's
// allocations through a draw leaves them out: its link (bench/CMakeLists.txt,
// qv_wrap_gl) routes the draw's calls into the stand-in through these
// wrappers, which pause the count. Include it after counting_new.h in one
// file of the program.
#include "platform/engine/gl_calls.h"
#include "platform/engine/gl_program.h"

#define QV_GL_WRAPPED(ret, name, mangled, params, args)                      \
    ret real_##name params asm("__real_" mangled);                           \
    ret wrap_##name params asm("__wrap_" mangled);                           \
    ret wrap_##name params {                                                 \
        const Uncounted pause;                                               \
        return real_##name args;                                             \
    }

QV_GL_WRAPPED(void, use, "_ZNK3eng9GLProgram3useEv", (const eng::GLProgram* p), (p))
QV_GL_WRAPPED(void, uniforms, "_ZNK3eng9GLProgram22setUniformsForBuiltinsERKNS_15AffineTransformE",
              (const eng::GLProgram* p, const eng::AffineTransform& t), (p, t))
QV_GL_WRAPPED(void, blendFunc, "_ZN3eng2gl9blendFuncEjj", (GLenum s, GLenum d), (s, d))
QV_GL_WRAPPED(void, attribs, "_ZN3eng2gl19enableVertexAttribsEj", (unsigned flags), (flags))
QV_GL_WRAPPED(void, bind, "_ZN3eng2gl13bindTexture2DEj", (GLuint texture), (texture))
QV_GL_WRAPPED(void, texImage, "_Z12glTexImage2DjiiiiijjPKv",
              (GLenum t, GLint l, GLint f, GLsizei w, GLsizei h, GLint b, GLenum pf, GLenum ty, const void* px),
              (t, l, f, w, h, b, pf, ty, px))
QV_GL_WRAPPED(void, attribPointer, "_Z21glVertexAttribPointerjijhiPKv",
              (GLuint i, GLint n, GLenum ty, GLboolean norm, GLsizei stride, const void* p),
              (i, n, ty, norm, stride, p))
QV_GL_WRAPPED(void, drawArrays, "_Z12glDrawArraysjii", (GLenum mode, GLint first, GLsizei count), (mode, first, count))

#undef QV_GL_WRAPPED
