#include "platform/engine/gl_record.h"

namespace eng {

GLRecord& GLRecord::instance() {
    static GLRecord record;
    return record;
}

void GLRecord::call(std::string name, std::vector<double> args) {
    calls_.push_back(GLCall{std::move(name), std::move(args)});
}

void GLRecord::beginFrame() {
    calls_.clear();
    notes_.clear();
    gl.draws.clear();
    gl.drawnBatches = gl.drawnVertices = 0;
}

void GLRecord::reset() {
    beginFrame();
    scissorOn = false;
    blendOn = false;
    for (GLint& v : scissorBox) v = 0;
    gl = GLDrawState{};
}

}  // namespace eng

namespace {
bool* capFlag(GLenum cap) {
    auto& r = eng::GLRecord::instance();
    if (cap == GL_SCISSOR_TEST) return &r.scissorOn;
    if (cap == GL_BLEND) return &r.blendOn;
    return nullptr;
}
}  // namespace

void glEnable(GLenum cap) {
    eng::GLRecord::instance().call("glEnable", {double(cap)});
    if (bool* flag = capFlag(cap)) *flag = true;
}

void glDisable(GLenum cap) {
    eng::GLRecord::instance().call("glDisable", {double(cap)});
    if (bool* flag = capFlag(cap)) *flag = false;
}

GLboolean glIsEnabled(GLenum cap) {
    bool* flag = capFlag(cap);
    return flag && *flag ? GL_TRUE : GL_FALSE;
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    auto& r = eng::GLRecord::instance();
    r.call("glScissor", {double(x), double(y), double(width), double(height)});
    r.scissorBox[0] = x;
    r.scissorBox[1] = y;
    r.scissorBox[2] = width;
    r.scissorBox[3] = height;
}

void glGetIntegerv(GLenum name, GLint* values) {
    if (!values) return;
    if (name == GL_SCISSOR_BOX) {
        for (int i = 0; i < 4; ++i) values[i] = eng::GLRecord::instance().scissorBox[i];
    }
}
