/*
 * Computes a camera's view and projection matrices from its pose and lens fields, and converts
 * points between world space, the 0..1 viewport and pixels. Nothing is cached, so each call
 * reflects the fields as they stand. The pixel versions wrap the viewport ones with `OutputSize`.
 * While enabled, a camera is registered with the `RenderSystem`, whose list `Main` searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderSystem.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    const auto* system = World::Find<RenderSystem>();
    if (!system) return nullptr;
    Ref<Camera> first;
    for (Camera* camera : system->Cameras()) {
        if (camera->HasTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

PixelSize Camera::OutputSize() const {
    if (Target) return {Target->Width(), Target->Height()};
    if (const auto* system = World::Find<RenderSystem>()) return system->ScreenSize();
    return RenderSystem::FallbackScreenSize();
}

float Camera::Aspect() const {
    return AspectOverride > 0 ? AspectOverride : OutputSize().Aspect();
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Scale plays no part in a view.
    const Mat4 pose = glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    // Both planes are forced into a usable order, as equal ones would divide by zero: clips of 0
    // and 0 become 0.001 and 0.002.
    const float nearClip = std::max(NearClip, 0.001f);
    const float farClip = std::max(FarClip, nearClip + 0.001f);
    if (Orthographic) {
        const float h = OrthographicSize, w = OrthographicSize * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(Radians(Clamp(FieldOfView, 0.01f, 179.0f)), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // Behind the camera w is negative, which mirrors the point as the projection does.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    // z is the distance ahead, not the projected depth, so `ViewportToWorldPoint` takes this
    // result straight back.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    const PixelSize size = OutputSize();
    return {viewport.x * float(size.Width), viewport.y * float(size.Height), viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Mat4 projection = ProjectionMatrix();
    const Vec2 ndc = Vec2(viewport) * 2.0f - 1.0f;
    Vec3 local;
    if (Orthographic) {
        local = {ndc.x / projection[0][0], ndc.y / projection[1][1], viewport.z};
    } else {
        // Perspective divides by the distance ahead, so multiplying by it undoes that: at 90
        // degrees and aspect 1, viewport x 0.75 is 0.5 here, and 10 metres ahead gives 5 metres
        // right.
        local = {ndc.x * viewport.z / projection[0][0], ndc.y * viewport.z / projection[1][1], viewport.z};
    }
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // Two depths under one viewport point give the direction in either projection; orthographic
    // rays come out parallel.
    const Vec3 start = ViewportToWorldPoint(Vec3(viewport, NearClip));
    const Vec3 end = ViewportToWorldPoint(Vec3(viewport, NearClip + 1));
    return {start, Normalized(end - start)};
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    const PixelSize size = OutputSize();
    return ViewportPointToRay({pixels.x / float(std::max(size.Width, 1)), pixels.y / float(std::max(size.Height, 1))});
}

void Camera::OnEnable() {
    World::Get<RenderSystem>().Add(*this);
}

void Camera::OnDisable() {
    if (auto* system = World::Find<RenderSystem>()) system->Remove(*this);
}

}  // namespace Engine
