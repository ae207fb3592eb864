#pragma once

#include <vector>

#include "game/economy/items/GameItem.h"

namespace Game::Items {

class GameItemSkin;

/// A power the player switches on by equipping it, in an active or a passive slot.
class GameItemAbility : public GameItem {
public:
    std::vector<Ref<GameItemSkin>> RelatedSkins;  ///< Put on with the ability.
    bool IsActive = false;                        ///< Takes an active slot, else a passive one.

    /// Every ability is the one asked for.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
    virtual void Enable() {}
    virtual void Disable() {}

protected:
    GameItemAbility() { Type = ItemsTypes::Ability; }
    GameItemAbility(const GameItemAbility&) = default;
};

/// Super flight, or while flying an immunity to explosions or to knock-downs.
class GameItemFly final : public GameItemAbility {
public:
    Ref<SceneObject> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

    void Enable() override { Switch(true); }
    /// Also puts the motor and the move state back to their defaults.
    void Disable() override;

private:
    void Switch(bool on);
};

/// The rope and its button.
class GameItemRope final : public GameItemAbility {
public:
    Ref<SceneObject> ShotRopeButton;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on);
};

/// Landings that hurt nothing, or that explode around the player.
class GameItemSuperLanding final : public GameItemAbility {
public:
    bool SuperLandingExplosion = false;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on);
};

/// The super kick, whose button shows while something kickable stands close in front.
class GameItemSuperKick final : public GameItemAbility {
public:
    Ref<SceneObject> KickButton;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on);
};

/// Climbing walls.
class GameItemWallClimb final : public GameItemAbility {
public:
    void Enable() override;
    /// Also lets go of a wall being climbed.
    void Disable() override;
};

/// One of the powers worked from a button of its own: the laser eyes, the flame, and the thrown net, balloon and
/// bubble. Equipped, its button shows; the motor starts the power while the button is held.
class GameItemSuperpower final : public GameItemAbility {
public:
    Ref<SceneObject> PowerButton;

    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

private:
    void Switch(bool on);
};

}  // namespace Game::Items
