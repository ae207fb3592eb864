#pragma once

#include <string>

#include "game/Game.h"

namespace Game::Character::Config {
class Config;
}

namespace Game::Character::Events {

/// A smooth change of one number or vector of the current camera mode's parameter set, eased from a start value to a
/// target over `time` seconds.
class ITween {
public:
    std::string mode;   ///< The config mode changed.
    std::string key;    ///< The parameter changed.
    float time = 0;     ///< Seconds the change takes.
    float timeout = 0;  ///< Seconds left.
    /// The parameter set changed: that of the camera mode that was current when the change began, so that a mode
    /// switched to meanwhile keeps its own values.
    Ref<Config::Config> set;

    virtual ~ITween() = default;
    /// Writes the value eased to `t` (0 at the start, 1 at the target, clamped) into `set`, while it exists.
    virtual void Interpolate(float t) const = 0;

protected:
    static float Ease(float t);
};

template <class Value>
class ValueTween : public ITween {
public:
    Value t0{}, t1{};

    void Interpolate(float t) const override;
};

using FloatTween = ValueTween<float>;
using Vector2Tween = ValueTween<Vec2>;
using Vector3Tween = ValueTween<Vec3>;

}  // namespace Game::Character::Events
