#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "game/Game.h"
#include "game/camera/modes/ModesType.h"

namespace Engine {
class Camera;
}

namespace Game {

namespace Character::Modes {
class CameraMode;
}

/// The scene's camera: it runs one camera mode at a time, blends from the previous mode's pose when the mode changes,
/// and lets the camera effects shake the result.
///
/// Every frame it lets the input hub fill its slots and runs the mode's frame update; every physics step the mode's
/// step update; after every frame the mode writes the camera's pose (not while paused), the blend runs and the
/// effects are laid over it. The modes live on the manager's siblings, switched off while they are not current.
class CameraManager final : public Component {
public:
    /// The camera's pose on its way from the previous mode's to the current one's.
    struct CameraTransform {
        Vec3 pos;
        Quat rot;
        float fov = 60;  ///< Degrees, vertical.
        Vec3 posVel;     ///< Metres a second, of the smoothing.
        Vec3 rotVel;     ///< Degrees a second of each Euler angle, of the smoothing.
        float fovVel = 0;
        float timeout = 0;     ///< Seconds of game time since the blend began.
        float speedRatio = 1;  ///< Factor on the smoothing time: 1 at first, 0 once the time limit is reached.

        static CameraTransform From(const Camera& camera);

        /// One step towards the pose the camera holds now, which it then takes; false once the two agree.
        bool Interpolate(Camera& camera, float speed, float timeMax);
    };

    using CameraMode = Character::Modes::CameraMode;

    /// Set on the scene object; else the camera on the manager's own object; else the scene's main camera.
    Ref<Camera> RenderCamera;
    float NormalTransitionSpeed = 0.5f;    ///< Seconds of smoothing at the start of a normal blend.
    float NormalTransitionTimeMax = 1.0f;  ///< Seconds after which a normal blend follows the new pose exactly.
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;  ///< The blend under way uses the fast pair.
    /// The start mode, and the one `ResetCameraMode` returns to.
    Ref<CameraMode> ActivateModeOnStart;
    /// What the camera follows; handed to every mode that becomes current.
    Ref<Transform> CameraTarget;

    /// The size of the box that `IsInCameraFrustrum` tests.
    static constexpr Vec3 PointBounds{0.1f, 0.1f, 0.1f};

    /// The stored manager, else the scene's first; none when the scene has none.
    static Ref<CameraManager> Instance();

    /// Makes `mode` current (none leaves no mode current) and answers the current mode. It need not be registered.
    Ref<CameraMode> SetMode(Ref<CameraMode> mode, bool fastTranslation = false);
    Ref<CameraMode> SetMode(Character::Modes::Type type, bool fastTranslation = false);
    /// Throws `std::out_of_range` for a type without a registered mode.
    CameraMode& GetCameraModeByType(Character::Modes::Type type) const;
    /// Back to the start mode, with the normal blend.
    void ResetCameraMode();
    void SetCameraTarget(Ref<Transform> target);
    /// Switches the rendering camera's object.
    void SetCameraStatus(bool on);
    /// The config mode that a registered mode selects when it is activated.
    void SetDefaultConfiguration(Character::Modes::Type type, std::string name);
    Ref<CameraMode> GetCurrentCameraMode() const { return currMode; }
    /// Callbacks that run once each time a blend settles.
    void RegisterTransitionCallback(Callback<> callback) { finishedCallbak.Add(std::move(callback)); }
    template <class Owner, class Method>
    void UnregisterTransitionCallback(Owner&& owner, Method method) {
        finishedCallbak.Remove(std::forward<Owner>(owner), method);
    }
    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }
    /// Whether a 0.1 m box around the point touches the rendering camera's view.
    bool IsInCameraFrustrum(Vec3 point);
    void Initialize() {}
    /// Runs the current mode's step update five times a physics step, in real time, for as long as it runs.
    Routine ManualUpdate();

    /// The rendering camera, found on first use; null when there is none.
    Camera* GetRenderCamera();
    /// Whether a blend from the previous mode's pose is under way.
    bool InTransition() const { return transition; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    void RegisterModes();
    void SetAdDistanceFactor(const Ref<CameraMode>& mode) const;

    static inline Ref<CameraManager> instance;

    OrderedMap<Character::Modes::Type, Ref<CameraMode>> cameraModes;
    bool transition = false;
    Ref<CameraMode> currMode;
    CameraTransform oldModeTransform;
    Signal<> finishedCallbak;
};

}  // namespace Game
