#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/character/damage/DamageType.h"

namespace Engine {
class Animator;
class Image;
class Label;
}  // namespace Engine

namespace Game {

class MenuPanelManager;
class Player;

/// What follows the player's death: the death panel over a darkening screen with a typed message, the enemies
/// around the body cleared away, and then a respawn at a hospital, the police station or a port for a fee in free
/// play, or a reload of the gameplay scene in story mode. It also names a special ragdoll for the killing blow.
class PlayerDieManager final : public Component {
public:
    static constexpr float DeadEventDelay = 2;  ///< Seconds of game time between the screen clearing and the respawn.
    static constexpr float ClearAroundRadius = 160;  ///< Metres round the body within which enemies are cleared.
    static constexpr float StoryReloadWait = 0.25f;  ///< Seconds of game time either side of the loading panel.

    /// The ragdoll the player leaves after a killing blow of this kind.
    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        Ref<const SceneObject> ChangedRagdoll;
    };

    struct UILinks {
        Ref<Game::MenuPanelManager> MenuManager;
        Ref<Animator> DeadPanel;
        Ref<Image> BlackScreen;
        Ref<Label> DeadMessageText;
    };

    UILinks Links;
    float BlackScreenLevel = 0.85f;  ///< The opacity the black screen fades up to.
    float FadeSpeed = 0.1f;          ///< Opacity a frame while fading in; twice that while fading out.
    std::string DeadMessage;         ///< Typed on the death panel.
    float TextTypingDelay = 0.2f;    ///< Real-time seconds a typed character; half that an erased one.
    float WaitingTime = 1;           ///< Real-time seconds the full message stays.
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;
    Ref<SceneObject> HospitalRessurectPoint;
    int PoliceRessurectCost = 1000;
    Ref<SceneObject> PoliceRessurectPoint;
    std::vector<Ref<SceneObject>> Ports;
    bool dieInCar = false;  ///< The death came at the wheel, and is reported as a car accident.
    std::vector<RagdolChanger> RagdolChangers;

    Signal<float> PlayerDiedEvent;         ///< With the game time of the death.
    Callback<float> PlayerResurrectEvent;  ///< A single handler, with the game time of the respawn.

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<PlayerDieManager> Instance();

    /// Starts the death sequence; a death while one is handled is ignored.
    void OnPlayerDie();
    /// None when no special ragdoll is configured for that kind.
    Ref<const SceneObject> GetSpecificRagdoll(DamageType lastDamageType) const;
    /// Brings the player back at the point the death calls for, and takes the fee when the money covers it.
    void RessurectPlayer();
    void RestartSceneForLevels();
    /// The black screen clear and the message empty.
    void ResetPanel();
    bool DeadEventTriggered() const { return deadEventTriggered; }

private:
    void OnCreate() override { instance = this; }

    static void ForgiveByThePolice();
    Routine FreePlayDeath();
    Routine StoryDeath();
    Routine ShowDeathPanel(bool rememberPanel);
    Routine TypeMessage();
    Routine FadeOut();
    void ReportDeath(const Player& player);
    /// The point and fee of the respawn, by how the player died.
    std::pair<Ref<SceneObject>, int> RespawnPoint(Player& player) const;
    Ref<SceneObject> NearestPort(Vec3 from) const;
    static void MovePlayerTo(Player& player, const SceneObject& point);
    void ChargeFee(int fee) const;
    float BlackScreenAlpha() const;
    void SetBlackScreenAlpha(float alpha) const;

    static inline Ref<PlayerDieManager> instance;

    bool deadEventTriggered = false;
    Ref<Animator> rememberedPanel;  ///< The interface panel open before the death panel.
};

}  // namespace Game
