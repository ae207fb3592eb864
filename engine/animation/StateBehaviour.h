#pragma once

#include <string_view>

#include "engine/animation/AnimatorKey.h"

namespace Engine {

class Animator;

/// What a query learns about a state that a layer plays.
struct StateInfo {
    AnimatorKey Key;
    std::string_view Name;
    /// Passes so far: 2.5 is half-way through the third pass. It keeps counting past 1, also when the clip holds.
    float NormalizedTime = 0;
    float Length = 0;  ///< Seconds of one pass at speed 1.
    float Speed = 1;   ///< The state's own speed, parameter included, without the animator's.
    bool Loop = false;

    bool Is(AnimatorKey key) const { return Key == key; }
};

/// Game code attached to a state of a graph. Each animator that plays the graph has instances of its own, made when it
/// binds. The hooks run while the animator advances; while a layer fades from one state into another, only the
/// destination's behaviours are updated.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// When the state starts to play, at the beginning of the fade into it.
    virtual void OnEnter(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    /// After every advance in which the state is the layer's current state or the destination of its fade.
    virtual void OnAdvance(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace Engine
