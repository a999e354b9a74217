#include "platform/engine/gl_program.h"

#include "platform/engine/gl_calls.h"

namespace eng {

GLProgram* GLProgram::create(const std::string& name) {
    auto* p = new GLProgram();
    p->name_ = name;
    auto& state = GLRecord::instance().gl;
    p->id_ = state.nextProgram++;
    state.programNames[p->id_] = name;
    p->autorelease();
    return p;
}

void GLProgram::use() const { glUseProgram(id_); }

void GLProgram::setUniformsForBuiltins(const AffineTransform& t) const {
    GLRecord::instance().call("setUniformsForBuiltins",
                              {double(id_), double(t.a), double(t.b), double(t.c), double(t.d), double(t.tx), double(t.ty)});
}

GLProgramCache* GLProgramCache::getInstance() {
    static GLProgramCache cache;
    return &cache;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) {
    auto& slot = programs_[name];
    if (!slot) slot = RefPtr<GLProgram>(GLProgram::create(name));
    return slot.get();
}

void GLProgramCache::reset() { programs_.clear(); }

}  // namespace eng
