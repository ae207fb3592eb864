#pragma once

#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/Frustum.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// What a camera's picture starts from.
enum class ClearMode {
    Sky,         ///< The sky gradient of the environment.
    SolidColor,  ///< `ClearColor`.
    DepthOnly,   ///< Keeps what earlier cameras drew, as an overlay camera does.
};

/// A point of view that draws the layers in its mask, into the screen or into `Target`. The camera looks along its
/// object's +z with +x to the right of the picture and +y up.
///
/// Its projection and frustum answer from the fields and the pose at any time: while the camera is switched off,
/// before anything was drawn, and with no graphics at all.
class Camera final : public Component {
public:
    float FieldOfView = 60;  ///< Degrees from the bottom to the top edge of the view, exactly as set.
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Metres from the centre of the view to its top edge: half the height.
    float NearClip = 0.3f;       ///< Metres in front of the camera.
    float FarClip = 1000;
    ClearMode Clear = ClearMode::Sky;
    Color ClearColor = Color::Hex(0x30404f);
    LayerMask CullingMask = LayerMask::All();
    /// Draws into this render target instead of the screen.
    std::shared_ptr<Texture> Target;
    /// Cameras draw in rising order of depth; equal ones by age.
    int Depth = 0;
    /// Width over height; 0 takes the picture's own.
    float AspectOverride = 0;

    /// The first running camera tagged "MainCamera", else the first running one; none without.
    static Ref<Camera> Main();

    float Aspect() const;
    /// The pixels of the picture it draws into.
    PixelSize OutputSize() const;

    /// From world space into the camera's, where +z points ahead.
    Mat4 ViewMatrix() const;
    /// From the camera's space into clip space, depth -w..w.
    Mat4 ProjectionMatrix() const;
    Mat4 WorldToClip() const { return ProjectionMatrix() * ViewMatrix(); }

    Engine::Frustum ViewFrustum() const { return Frustum::FromMatrix(WorldToClip()); }
    /// A box that only touches the view counts as seen.
    bool Sees(const Bounds& box) const { return ViewFrustum().Intersects(box); }

    /// x and y in 0..1 from the bottom left of the view; z in metres ahead of the camera (negative behind it).
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// x and y in pixels from the bottom left.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The point at z metres ahead that shows at viewport position x, y.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// From the near plane through the point.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 pixels) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
