#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/camera/config/ConfigValue.h"
#include "game/camera/effects/CameraEffectsType.h"
#include "game/camera/events/CameraTweens.h"
#include "game/camera/events/EventType.h"
#include "game/camera/modes/ModesType.h"

namespace Game::Character::Config {
class Config;
}

namespace Game::Character::Events {

/// A trigger volume in the level that acts on the camera when the player (an object marked with `CameraTrigger`)
/// enters it: it plays a camera effect, changes one parameter of the current mode's parameter set, switches the set's
/// config mode, remembers the mode for a look-at view, or sends a named message; it can undo that when the player
/// leaves or after a time-out.
class CameraEvent final : public Component {
public:
    std::vector<std::shared_ptr<ITween>> tweens;  ///< Smooth changes under way, oldest first.
    EventType Type = EventType::Effect;
    Modes::Type CameraMode = Modes::Type::ThirdPerson;  ///< Not read.
    /// `ConfigParam`: the key; `ConfigMode`: the config mode to select; `CustomMessage`: the message on entry.
    std::string StringParam0;
    /// `ConfigParam` of a text or selection: the new text or option; `CustomMessage`: the message on restoring.
    std::string StringParam1;
    Config::ConfigValue ConfigParamValueType = Config::ConfigValue::Range;
    bool ConfigParamBool = false;
    std::string ConfigParamString;  ///< Not read: texts come from `StringParam1`.
    float ConfigParamFloat = 0;
    Vec2 ConfigParamVector2;
    Vec3 ConfigParamVector3;
    CameraEffects::Type CameraEffect{};
    Ref<SceneObject> CustomObject;  ///< Receives the messages of a `CustomMessage` event.
    bool RestoreOnExit = false;
    bool SmoothFloatParams = false;             ///< Ranges change over `SmoothTimeout` instead of at once.
    float SmoothTimeout = 0;                    ///< Seconds.
    bool LookAtFrom = false, LookAtTo = false;  ///< `LookAt`: whether each object is required.
    Ref<Transform> LookAtFromObject, LookAtToObject;
    bool RestoreOnTimeout = false;
    float RestoreTimeout = 0;  ///< Seconds after the latest entry.
    bool RestoreConfiguration = false;
    std::string RestoreConfigurationName;

    Ref<Collider> cameraTrigger;  ///< The marked collider while the event is active; none when idle.
    // What an undo needs. `ConfigParam`: key, previous value, config mode; `ConfigMode`: the previous config mode;
    // `LookAt`: the previous camera mode's type.
    std::any oldParam0, oldParam1, oldParam2;
    /// `ConfigParam` and `ConfigMode`: the parameter set the entry changed, which the undo writes back into even when
    /// the camera has changed modes meanwhile.
    Ref<Config::Config> changedSet;
    float restorationTimeout = 0;  ///< Seconds left before the undo.
    bool paramChanged = false;     ///< `ConfigMode`: the latest switch on entry took place.

    /// Queues a smooth change of a range from `t0` to `t1` over `time` seconds, replacing one under way for the same
    /// parameter.
    void SmoothParam(const std::string& mode, const std::string& key, float t0, float t1, float time);
    /// The vector forms change nothing.
    void SmoothParam(const std::string&, const std::string&, Vec2, Vec2, float) {}
    void SmoothParam(const std::string&, const std::string&, Vec3, Vec3, float) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { Restore(false, &other); }
    void OnFrame() override;

    void Act();
    void ChangeParam();
    void SwitchConfigMode();
    void RememberLookAt();
    void Send(const std::string& message) const;
    /// The target of the smooth change of that range under way, if there is one.
    std::optional<float> EasingTowards(const std::string& mode, const std::string& key) const;
    void SmoothParam(Config::Config& set, const std::string& mode, const std::string& key, float t0, float t1,
                     float time);
    void AdvanceTweens();
    void Restore(bool onTimeout, const Collider* collider);
    void Undo();
    void RestoreParam();
};

}  // namespace Game::Character::Events
