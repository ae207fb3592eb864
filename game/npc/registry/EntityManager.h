#pragma once

#include <vector>

#include "game/Game.h"

namespace Game::Character::Extras {

/// The registry of the city's damageable entities: which were registered alive and which were reported killed.
/// An entity is named by the object of its damageable component.
class EntityManager {
public:
    /// Made on first use; it holds only references, so it may outlive a world.
    static EntityManager& Instance();

    /// Counts the entity alive again, forgetting earlier deaths inside its tree.
    void Register(const SceneObject& entity);
    void OnDeath(SceneObject& victim);

    /// Whether the entity, or one inside its tree, was reported killed since it was last registered.
    bool EntityWasKilled(const SceneObject& entity) const;

private:
    std::vector<Ref<SceneObject>> killed;
};

}  // namespace Game::Character::Extras
