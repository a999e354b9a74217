#pragma once
// The GL stand-in: the few GL calls the engine and the game make, applied to a
// small state record (so a later call can read back what an earlier one set)
// and written to a call log that holds the last frame's calls for tests.
// Drawn nodes leave a note in the same record, in draw order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/gl_state.h"

using GLboolean = unsigned char;

constexpr GLenum GL_ZERO = 0;
constexpr GLenum GL_ONE = 1;
constexpr GLenum GL_SRC_COLOR = 0x0300;
constexpr GLenum GL_ONE_MINUS_SRC_COLOR = 0x0301;
constexpr GLenum GL_SRC_ALPHA = 0x0302;
constexpr GLenum GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr GLenum GL_DST_ALPHA = 0x0304;
constexpr GLenum GL_ONE_MINUS_DST_ALPHA = 0x0305;
constexpr GLenum GL_DST_COLOR = 0x0306;
constexpr GLenum GL_ONE_MINUS_DST_COLOR = 0x0307;
constexpr GLenum GL_BLEND = 0x0BE2;
constexpr GLenum GL_SCISSOR_BOX = 0x0C10;
constexpr GLenum GL_SCISSOR_TEST = 0x0C11;
constexpr GLboolean GL_FALSE = 0;
constexpr GLboolean GL_TRUE = 1;

void glEnable(GLenum cap);
void glDisable(GLenum cap);
GLboolean glIsEnabled(GLenum cap);
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
// GL_SCISSOR_BOX fills four values.
void glGetIntegerv(GLenum name, GLint* values);

namespace eng {

struct GLCall {
    std::string name;           // "glScissor"
    std::vector<double> args;   // its arguments in order
};

struct DrawNote {
    std::string kind;   // class of the drawn node
    std::string name;   // frame or texture name, empty when none
    int opacity = 255;  // displayed opacity
};

class GLRecord {
public:
    static GLRecord& instance();

    void call(std::string name, std::vector<double> args);
    void note(DrawNote n) { notes_.push_back(std::move(n)); }

    const std::vector<GLCall>& calls() const { return calls_; }
    const std::vector<DrawNote>& notes() const { return notes_; }
    // The frame starts with an empty log; state (enabled caps, scissor box) stays.
    void beginFrame();
    void reset();

    bool scissorOn = false;
    GLint scissorBox[4] = {0, 0, 0, 0};
    bool blendOn = false;
    // Textures, attributes, programs and draws (gl_calls.h).
    GLDrawState gl;

private:
    std::vector<GLCall> calls_;
    std::vector<DrawNote> notes_;
};

}  // namespace eng
