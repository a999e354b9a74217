#pragma once
// The GL state the stand-in keeps beyond the scissor: blending, textures and
// their uploads, vertex attributes, shader programs and the frame's draw
// calls, so that tests can read back what the game drew.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using GLenum = unsigned int;
using GLint = int;
using GLsizei = int;
using GLuint = unsigned int;
using GLfloat = float;

namespace eng {

struct GLTextureRecord {
    GLsizei width = 0, height = 0;
    GLenum format = 0, type = 0;
    // The whole picture as the last upload left it (a part upload patches it).
    std::vector<std::uint8_t> pixels;
    int uploads = 0;        // whole uploads and part uploads
    int wholeUploads = 0;   // uploads that covered the whole picture
    std::map<GLenum, GLint> params;  // filter and wrap parameters
};

struct GLAttrib {
    bool enabled = false;
    GLint size = 0;
    GLenum type = 0;
    GLsizei stride = 0;
    const void* pointer = nullptr;
};

struct GLDraw {
    GLenum mode = 0;
    GLint first = 0;
    GLsizei count = 0;
    GLuint texture = 0;         // bound to unit 0
    std::string program;        // the program's name
    GLenum blendSrc = 0, blendDst = 0;
    bool blendOn = false;
    // Per attribute index, the float values of the drawn vertices (empty for
    // a switched-off or non-float attribute).
    std::map<GLuint, std::vector<float>> attribs;
};

struct GLDrawState {
    GLenum blendSrc = 1, blendDst = 0;  // one, zero
    GLenum activeUnit = 0x84C0;         // GL_TEXTURE0
    std::map<GLenum, GLuint> bound;     // texture unit -> texture
    GLuint program = 0;
    std::map<GLuint, std::string> programNames;
    GLuint nextProgram = 1;
    GLuint nextTexture = 1;
    std::map<GLuint, GLTextureRecord> textures;
    std::array<GLAttrib, 8> attribs{};
    std::vector<GLDraw> draws;  // this frame's
    int drawnBatches = 0;       // the renderer's statistics of this frame
    int drawnVertices = 0;
};

}  // namespace eng
