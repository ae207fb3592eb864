/*
 * Sets uniforms by name and binds textures to units. The glUniform calls act on the program in
 * use, so Program::Use must come before them with the same program. Names go through the cache in
 * Location, which is keyed by address, so they should be string literals.
 */
#pragma once

// Small typed wrappers over the uniform and texture calls that the renderer's passes share.

#include <glm/gtc/type_ptr.hpp>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/Gl.h"

namespace Engine::Gl {

inline void Uniform(const Gl::Program& program, const char* name, const Mat4& value) {
    // GL_FALSE means no transposing: glm stores matrices by column, as OpenGL expects.
    glUniformMatrix4fv(program.Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
inline void Uniform(const Gl::Program& program, const char* name, Vec2 value) {
    glUniform2f(program.Location(name), value.x, value.y);
}
inline void Uniform(const Gl::Program& program, const char* name, Vec3 value) {
    glUniform3f(program.Location(name), value.x, value.y, value.z);
}
inline void Uniform(const Gl::Program& program, const char* name, Vec4 value) {
    glUniform4f(program.Location(name), value.x, value.y, value.z, value.w);
}
inline void Uniform(const Gl::Program& program, const char* name, float value) {
    glUniform1f(program.Location(name), value);
}
inline void Uniform(const Gl::Program& program, const char* name, Color value) {
    Uniform(program, name, Vec4(value.R, value.G, value.B, value.A));
}
inline void UniformRgb(const Gl::Program& program, const char* name, Color value, float scale = 1) {
    // Alpha is dropped and the scale can push channels above 1.
    Uniform(program, name, Vec3(value.R, value.G, value.B) * scale);
}
inline void Sampler(const Gl::Program& program, const char* name, int unit) {
    // A sampler takes the unit's plain index, such as 2, rather than GL_TEXTURE2 or a texture's
    // name.
    glUniform1i(program.Location(name), unit);
}

inline void BindTexture(int unit, GLuint name) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

/// Uploading binds the texture to the active unit, so the unit is chosen first.
inline void BindTexture(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.GpuTexture());
}

}  // namespace Engine::Gl
