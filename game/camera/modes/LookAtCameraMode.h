#pragma once

#include "engine/scene/Signal.h"
#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// Stays where the camera is and turns it towards a point within a timeout. Left to itself it keeps looking at the
/// point a metre above its target, so a cut-scene can park the camera and have it watch somebody.
class LookAtCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::LookAt; }
    void Init() override;
    void OnActivate() override { ApplyCurrentCamera(); }
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// Takes the point the camera looks at now (the first thing ahead, else 100 m ahead) as the look point.
    void ApplyCurrentCamera();
    void RegisterFinishCallback(Callback<> callback) { finishedCallback.Add(std::move(callback)); }
    template <class Owner, class Method>
    void UnregisterFinishCallback(Owner&& owner, Method method) {
        finishedCallback.Remove(std::forward<Owner>(owner), method);
    }
    /// Turns towards `point` as seen from the camera, over `timeout` seconds.
    void LookAt(Vec3 point, float timeout);
    /// Turns towards `point` as seen from `from`; the camera itself stays where it is.
    void LookAt(Vec3 from, Vec3 point, float timeout);
    void LookFrom(Vec3 from, float timeout) { LookAt(from, cameraTarget, timeout); }

    /// Whether a look-at is under way.
    bool IsRunning() const { return targetTimeout >= 0; }
    Vec3 LookPoint() const { return cameraTarget; }

private:
    void UpdateLookAt();
    void UpdateFOV();

    Vec3 newTarget;
    Vec3 oldTarget;  ///< The look point when the current look-at began.
    Quat oldRot = NoRotation;
    Quat newRot = NoRotation;
    float targetTimeoutMax = 1;  ///< Seconds of the current look-at.
    float targetTimeout = -1;    ///< Seconds left; negative while idle.
    Signal<> finishedCallback;
};

}  // namespace Game::Character::Modes
