#pragma once
// Shader programs by name. Headless, a program is a name and a GL id; using
// it and setting its built-in uniforms are recorded.
#include <map>
#include <string>

#include "platform/engine/gl_record.h"
#include "platform/engine/ref.h"
#include "platform/engine/types.h"

namespace eng {

// Names of the programs the game asks for, beside the sprites' normal and grey looks.
inline constexpr const char* kShaderPositionTexture = "position_texture";
inline constexpr const char* kShaderPositionTextureColor = "position_texture_color";
inline constexpr const char* kShaderPositionColor = "position_color";

class GLProgram : public Ref {
public:
    static GLProgram* create(const std::string& name);
    const std::string& getName() const { return name_; }
    GLuint getProgram() const { return id_; }
    void use() const;
    // The transform the program draws with, as the engine's built-in uniforms.
    void setUniformsForBuiltins(const AffineTransform& transform) const;

private:
    std::string name_;
    GLuint id_ = 0;
};

class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    // The program of the name, made on first use.
    GLProgram* getGLProgram(const std::string& name);
    void reset();

private:
    std::map<std::string, RefPtr<GLProgram>> programs_;
};

}  // namespace eng
