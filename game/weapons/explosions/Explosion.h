#pragma once

#include <vector>

#include "game/Game.h"

namespace Game {
class HitEntity;
}

namespace Game::Weapons {

/// A pooled blast: it hurts and pushes what lies within its range, less towards the edge, then goes back to its
/// pool.
class Explosion final : public Component {
public:
    float Damage = 100;  ///< At the centre.
    float Force = 5000;  ///< Newtons at the centre.
    float Range = 5;     ///< Metres.
    float LifeTime = 2;  ///< Seconds before the object goes back to its pool.
    LayerMask Hits = LayerMask::All();

    /// Goes off where its object stands, on behalf of `initiator`, sparing what lies inside the ignored objects.
    void Init(const Ref<HitEntity>& initiator, const std::vector<Ref<SceneObject>>& ignored);

    const Ref<HitEntity>& Initiator() const { return initiator; }

private:
    bool IsIgnored(const Transform& hit, const std::vector<Ref<SceneObject>>& ignored) const;

    Ref<HitEntity> initiator;
};

}  // namespace Game::Weapons
