#pragma once

#include <map>
#include <string>

#include "engine/scene/Scene.h"

namespace Engine {

/// A full-screen pass over what a screen camera on the same object drew, before the overlay: an underwater tint, a
/// flash, a drawn look. Several run in the order they were added.
class ScreenEffect final : public Component {
public:
    Color Tint = Colors::White;     ///< Multiplies the picture.
    Color Overlay = Colors::Clear;  ///< Laid over the picture; its alpha is how much.
    /// GLSL ES 3.00 that defines `vec4 Effect(vec4 colour, vec2 uv)`; empty applies `Tint` and `Overlay`. It can read
    /// `uSource` (the picture), `uResolution` (pixels in x and y), `uTime` (seconds of real time) and the
    /// `Parameters`, which arrive as vec4 uniforms of the same names.
    std::string Shader;
    std::map<std::string, Vec4> Parameters;
};

}  // namespace Engine
