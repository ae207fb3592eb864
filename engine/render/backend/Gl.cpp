/*
 * Builds shader programs and reports OpenGL errors. The constructor compiles both stages, links
 * them and takes ownership of the name only on success; a failed compile or link throws with the
 * driver's log.
 */
#include "engine/render/backend/Gl.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Engine::Gl {

namespace {

GLuint Compile(std::string_view label, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("Shader {} does not compile: {}", label, log));
    }
    return shader;
}

}  // namespace

Program::Program(std::string_view label, const std::string& vertex, const std::string& fragment) {
    const GLuint vs = Compile(label, GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(label, GL_FRAGMENT_SHADER, fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations bound by hand take effect at the next link, so this precedes glLinkProgram. Fixed
    // numbers let one vertex layout serve different programs.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aNormal");
    glBindAttribLocation(program, 2, "aUv");
    glBindAttribLocation(program, 3, "aColor");
    glBindAttribLocation(program, 4, "aBones");
    glBindAttribLocation(program, 5, "aWeights");
    glLinkProgram(program);
    // The shaders are still attached, so OpenGL only marks them and frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log - 1, nullptr, log);
        // A constructor that throws never reaches the destructor, so the program is deleted here.
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("Shader {} does not link: {}", label, log));
    }
    name.Take(program);
}

Program::~Program() {
    if (name.IsLive()) glDeleteProgram(name.Id);
}

GLint Program::Location(const char* uniform) const {
    // The lookup compares addresses, not text, so names must be literals or otherwise outlive the
    // program unchanged. A result of -1 is remembered too.
    const auto found = locations.find(uniform);
    if (found != locations.end()) return found->second;
    const GLint location = glGetUniformLocation(name.Id, uniform);
    locations.emplace(uniform, location);
    return location;
}

void Check(std::string_view step) {
    // Several error flags may be pending, and each call returns and clears one.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        Log::Error("OpenGL error 0x{:x} in {}", error, step);
    }
}

}  // namespace Engine::Gl
