#pragma once

#include "game/Game.h"

namespace Game::Weapons {

/// The base of pooled effects.
class Effect : public Component {
public:
    virtual void Init() {}
    virtual void DeInit() {}

protected:
    Effect() = default;
    Effect(const Effect&) = default;
};

}  // namespace Game::Weapons
