#pragma once

// The renderer's private view of OpenGL ES 3.0. Only .cpp files of engine/render include it.

#include <string>
#include <string_view>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/platform/Window.h"

namespace Engine::Gl {

/// A GPU object's name and the context it was made in, so that one made in a closed context is never deleted in a
/// later one.
struct Name {
    GLuint Id = 0;
    unsigned Generation = 0;

    bool IsLive() const { return Id != 0 && Window::Current() && Generation == Window::ContextGeneration(); }
    void Take(GLuint id) {
        Id = id;
        Generation = Window::ContextGeneration();
    }
};

/// A linked shader program with its uniform locations looked up once each.
class Program {
public:
    Program(std::string_view label, const std::string& vertex, const std::string& fragment);
    Program(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(name.Id); }
    /// -1 for a uniform that the compiler removed, which OpenGL then ignores.
    GLint Location(const char* uniform) const;
    /// Not cached: for names that come from data.
    GLint LocationOf(const std::string& uniform) const { return glGetUniformLocation(name.Id, uniform.c_str()); }

private:
    Name name;
    mutable std::unordered_map<const char*, GLint> locations;  ///< Keyed by the literal's address.
};

/// Logs an error for each OpenGL error pending, naming the step; a debugging aid for tests.
void Check(std::string_view step);

}  // namespace Engine::Gl
