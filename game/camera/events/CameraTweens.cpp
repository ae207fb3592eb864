/*
 * Writes an eased value between t0 and t1 into a parameter set. Interpolate eases the progress,
 * blends the ends and lets overload choice pick the Write that fits the value type; if the set is
 * gone it does nothing.
 */
#include "game/camera/events/CameraTweens.h"

#include "game/camera/config/Config.h"
#include "game/core/camera/Interpolation.h"

namespace Game::Character::Events {

namespace {

void Write(Config::Config& config, const std::string& mode, const std::string& key, float value) {
    config.SetFloat(mode, key, value);
}
void Write(Config::Config& config, const std::string& mode, const std::string& key, Vec2 value) {
    config.SetVector2(mode, key, value.x, value.y);
}
void Write(Config::Config& config, const std::string& mode, const std::string& key, Vec3 value) {
    config.SetVector3(mode, key, value.x, value.y, value.z);
}

}  // namespace

float ITween::Ease(float t) {
    // The last step can overshoot, say to 1.02; clamping makes it land exactly on the target.
    return Interpolation::LerpS(0.0f, 1.0f, Clamp01(t));
}

template <class Value>
void ValueTween<Value>::Interpolate(float t) const {
    if (Config::Config* config = set.Get()) Write(*config, mode, key, Interpolation::Lerp(t0, t1, Ease(t)));
}

// The template's body is visible only here, so each value type used elsewhere needs its
// instantiation in this list.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;

}  // namespace Game::Character::Events
