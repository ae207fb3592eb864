#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/economy/items/GameItem.h"

namespace Game::Items {

/// A boost that the player switches on and that then runs out: each owned unit gives `Duration` seconds, counted
/// down in steps of 3 while the shop is closed. Once it stops it cools down before its time is filled again. Its
/// times are stored per item, so that they survive restarts.
class GameItemPowerUp : public GameItem {
public:
    static constexpr float updateCD = 3;  ///< Seconds of running time taken at once.
    static constexpr std::string_view durationStorePrefix = "duration";
    static constexpr std::string_view cdStartStorePrefix = "cdStart";

    int Duration = 60;             ///< Seconds of running time per owned unit.
    std::int64_t Cooldawn = 600;   ///< Seconds of cooldown after it stops.
    std::int64_t cdStartTime = 0;  ///< File time when the last cooldown began.
    float remainingUpdateCD = updateCD;
    bool isActive = false;

    GameItemPowerUp() { Type = ItemsTypes::PowerUp; }

    bool Paused() const { return paused; }
    int RemainingDuration() const { return remainingDuration; }
    int RemainingCooldawn() const { return remainingCooldawn; }

    /// With running time left; without, once the cooldown is over.
    bool CanBeEquiped() const override;
    /// Follows the shop's opening and closing, and reads the times stored by the last run.
    void Init() override;
    /// Reads the stored times of a bought power-up, and fills its time once it is stopped and cooled down.
    void UpdateItem() override;
    /// A bought power-up is ready at once, with the time of every unit owned.
    void OnBuy() override;
    virtual void Activate();
    /// Stops it and starts its cooldown.
    virtual void Deactivate();
    void Pause() { paused = true; }
    void Continue() { paused = false; }
    /// Running time for every unit owned.
    void ResetDuration();

    std::string DurationKey() const { return std::string(durationStorePrefix) + std::to_string(ID); }
    std::string CooldownKey() const { return std::string(cdStartStorePrefix) + std::to_string(ID); }

private:
    void OnPhysicsStep() override;
    /// A power-up running as the game closes stops there, so that the next start keeps the time it had left rather
    /// than taking it for one whose cooldown is long over and filling it again.
    void OnQuit() override { Deactivate(); }
    void StoreTimes() const;

    bool paused = false;
    int remainingDuration = 0;
    int remainingCooldawn = 0;
};

/// A power-up that swaps the player's body for another, bigger one while it runs.
class GameItemPlayerChanger final : public GameItemPowerUp {
public:
    Ref<const SceneObject> NewPlayerPrefab;
    Vec3 ModelSizeVector{1, 2, 1};  ///< Metres across, up and ahead that the new body needs.

    /// As a power-up, and only where the new body has room and the player is alive.
    bool CanBeEquiped() const override;
    /// Stops every other player changer first, then swaps the body.
    void Activate() override;
    void Deactivate() override;
    /// The parameter is the player template.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;

private:
    bool RoomForTheNewBody() const;
};

}  // namespace Game::Items
