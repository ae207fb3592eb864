#pragma once

#include <span>

#include "engine/math/Math.h"

namespace Engine {

class Material;
class Mesh;

/// How a draw's vertices become positions on the screen.
enum class Geometry {
    Standard,   ///< Positions in the object's space, carried by `Model` (or by bones).
    Billboard,  ///< Each vertex is a sprite's centre in world space; the normal holds its corner offset and size.
    Ribbon,     ///< Each vertex lies on a line in world space; the normal holds the line's direction and half width.
};

/// One mesh with one material, as a renderer hands it to the renderer's passes.
struct DrawItem {
    const Mesh* Shape = nullptr;
    const Material* Look = nullptr;
    Mat4 Model{1};
    std::span<const Mat4> Skin;  ///< One matrix per bone, from mesh space to world space; empty when not skinned.
    Engine::Geometry Geometry = Geometry::Standard;
    bool Dynamic = false;  ///< The mesh changes every frame.
    bool CastShadows = true;
    bool ReceiveShadows = true;
    int Layer = 0;
    float SortDistance = 0;    ///< Filled in by the renderer: metres from the camera.
    bool InShadowMap = false;  ///< Filled in by the renderer: whether any of it lies where the shadow map reaches.
};

}  // namespace Engine
