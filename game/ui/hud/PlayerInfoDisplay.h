#pragma once

#include <string>

#include "game/Game.h"
#include "game/economy/profile/PlayerInfoType.h"

namespace Engine {
class Label;
}

namespace Game::UI {

/// Shows one of the player's profile values, and follows its changes from the first frame on.
class PlayerInfoDisplayBase : public Component {
public:
    int InfoValue = 0;

    virtual Character::PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;

    /// Takes the new value and shows it.
    void OnChangeValue(int value);

protected:
    PlayerInfoDisplayBase() = default;
    PlayerInfoDisplayBase(const PlayerInfoDisplayBase&) = default;

    void OnFirstFrame() override;
};

/// Any integer value as text, after `BeforeText`.
class PlayerIntInfoDisplay final : public PlayerInfoDisplayBase {
public:
    Character::PlayerInfoType InfoType = Character::PlayerInfoType::Money;
    Ref<Label> TextLink;
    std::string BeforeText;

    Character::PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

/// Shown exactly while the player has upgrade points to spend.
class LevelUpedButton final : public Component {
private:
    void OnCreate() override;
    void Show(int upgradePoints);
};

}  // namespace Game::UI
