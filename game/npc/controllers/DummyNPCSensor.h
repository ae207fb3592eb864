#pragma once

#include "engine/physics/Collider.h"
#include "game/Game.h"

namespace Game::Enemy {

/// A trigger in front of a quiet NPC, on a child of its controller: it holds the NPC still while anything stands
/// there, and for a second after.
class DummyNPCSensor final : public Component {
public:
    /// The way has been clear for a second.
    bool CanMove() const { return counter <= 0; }
    /// Where the middle of the last thing that stood in the way was.
    Vec3 BlockerPosition() const { return blockerPosition; }

private:
    /// Other sensors and the NPC's own body do not block it.
    void OnTriggerStay(Collider& other) override;
    void OnFrame() override {
        if (counter > 0) counter -= Time::Delta();
    }

    float counter = 0;  ///< Seconds left before the way counts as clear.
    Vec3 blockerPosition{0};
};

inline void DummyNPCSensor::OnTriggerStay(Collider& other) {
    if (other.IsTrigger() || !other.IsEnabled()) return;
    const Ref<Transform> owner = GetTransform().Parent() ? GetTransform().Parent()->Parent() : nullptr;
    if (owner && other.GetTransform().IsWithin(*owner)) return;
    counter = 1;
    const Bounds box = other.WorldBounds();
    blockerPosition = (box.Min + box.Max) / 2.0f;
}

}  // namespace Game::Enemy
