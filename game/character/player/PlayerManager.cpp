/*
 * Keeps the references through which the game reaches the current player and swaps its body for
 * another model and back. On creation it finds the scene's own player and records its body,
 * ragdoll, helper and camera mode as the defaults. A switch ends the old body's ragdoll and kick,
 * places a copy of the new model where the old one stood, and then rewires the references, ragdoll
 * and camera. The scene's own body and ragdoll are only switched off, never destroyed, so a reset
 * can bring them back. The remaining queries answer what to attack and whether a sight line is
 * clear, from whichever player is current.
 */
#include "game/character/player/PlayerManager.h"

#include "engine/physics/Physics.h"
#include "game/character/CameraLink.h"
#include "game/character/abilities/SuperKick.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/setup/PlayerInitializer.h"
#include "game/character/setup/PlayerSetuperHelper.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

// The scene search serves calls that come before `OnCreate`, which then stores this manager
// itself.
Ref<PlayerManager> PlayerManager::Instance() {
    if (!instance) instance = FindInScene<PlayerManager>();
    return instance;
}

void PlayerManager::OnCreate() {
    Time::SetScale(1);
    instance = this;
    SetDefualtPlayer();
}

void PlayerManager::SetDefualtPlayer() {
    // Inactive objects are included, so a player that is switched off in the scene is found too.
    Player = defaultPlayer = FindInScene<Game::Player>(Inactive::Include);
    if (!Player) return;
    AnimationController = Player->Find<Game::AnimationController>();
    WeaponController = Player->Find<Weapons::WeaponController>();
    defaultPlayerInstance = currPlayerInstance = Player->GetObject();
    // The ragdoll must exist before the next line records it as the default, because that record
    // decides later which ragdoll is kept and which is destroyed.
    if (!playerRagdollInstance) PlayerRagdoll();
    defaultRagdollInstance = playerRagdollInstance;
    if (playerRagdollInstance) playerRagdollInstance->SetActive(false);
    defaultHelper = Player->FindInParents<PlayerSetuperHelper>();
    if (defaultHelper) defaultHelper->FindComponents();
    const Ref<PlayerInitializer> initializer =
        defaultHelper ? defaultHelper->Initializer : Player->FindInChildren<PlayerInitializer>();
    if (initializer) initializer->Initialaize();
    KeepDefaultCameraMode();
}

// The first mode found stays; later calls change nothing.
void PlayerManager::KeepDefaultCameraMode() {
    if (!defaulCameraMode) defaulCameraMode = CameraLink::StartMode();
}

// Not a plain getter: while no helper is kept, each call runs the whole default set-up again.
Ref<PlayerSetuperHelper> PlayerManager::GetDefaultHelper() {
    if (!defaultHelper) SetDefualtPlayer();
    return defaultHelper;
}

// Must run while `Player` still points to the old body, before that body is destroyed or switched
// off.
void PlayerManager::LeaveCurrentPlayer() {
    if (!Player) return;
    Player->ResetRagdoll();
    // A kick under way ends with the body that was to make it.
    if (const Ref<Character::SuperKick> kick = Player->FindInChildren<Character::SuperKick>(Inactive::Include)) {
        kick->Reset();
    }
}

void PlayerManager::UseSetUp(PlayerSetuperHelper& helper) {
    helper.FindComponents();
    Player = helper.PlayerScript;
    WeaponController = helper.WeaponController;
    AnimationController = helper.AnimationController;
    PlayerSetuper::SetUpManagers(helper);
    if (defaultHelper) PlayerSetuper::SetUpUI(helper, *defaultHelper);
    if (helper.Initializer) helper.Initializer->Initialaize();
}

// A copy's ragdoll is destroyed, the default one only hidden. With no template the reference stays
// empty, and `PlayerRagdoll` may fill it later.
void PlayerManager::ReplaceRagdoll(const Ref<const SceneObject>& ragdollTemplate) {
    if (playerRagdollInstance && playerRagdollInstance != defaultRagdollInstance) {
        Destroy(playerRagdollInstance);
    } else if (playerRagdollInstance) {
        playerRagdollInstance->SetActive(false);
    }
    playerRagdollInstance = nullptr;
    if (!ragdollTemplate) return;
    playerRagdollInstance = Instantiate(*ragdollTemplate);
    playerRagdollInstance->SetActive(false);
}

void PlayerManager::SwitchPlayer(const SceneObject& newPlayerPrefab) {
    // Only the scene's own player may supply the default mode, and it must be read before
    // `UseStartMode` below replaces it.
    if (IsOriginalPlayer()) KeepDefaultCameraMode();
    LeaveCurrentPlayer();
    const Transform& old = currPlayerInstance->GetTransform();
    // The pose is copied by value because the old body may be destroyed before the new one is
    // placed.
    const Vec3 position = old.Position();
    const Quat rotation = old.Rotation();
    if (currPlayerInstance != defaultPlayerInstance) {
        Destroy(currPlayerInstance);
    } else {
        currPlayerInstance->SetActive(false);
    }
    currPlayerInstance = Instantiate(newPlayerPrefab, {.Position = position, .Rotation = rotation});
    const Ref<PlayerSetuperHelper> helper = currPlayerInstance->FindInChildren<PlayerSetuperHelper>();
    if (!helper) throw std::logic_error(newPlayerPrefab.Name() + " has no PlayerSetuperHelper");
    helper->FindComponents();
    // The template comes from the helper, since `Player` points to the old body until `UseSetUp`
    // runs.
    ReplaceRagdoll(helper->PlayerScript ? helper->PlayerScript->Ragdoll : nullptr);
    UseSetUp(*helper);
    CameraLink::UseStartMode(helper->CameraModeType);
    CameraLink::SetCollisionConfig(helper->CollisionConfigName);
    CameraLink::ResetCameraMode();
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) events->RefreshQwestArrow();
}

void PlayerManager::ResetPlayer() {
    if (currPlayerInstance == defaultPlayerInstance || !defaultPlayerInstance) return;
    LeaveCurrentPlayer();
    Transform& home = defaultPlayerInstance->GetTransform();
    // The default body takes over the copy's place and heading, which must be read before the copy
    // is destroyed.
    home.SetPosition(currPlayerInstance->GetTransform().Position());
    home.SetForward(currPlayerInstance->GetTransform().Forward());
    Destroy(currPlayerInstance);
    currPlayerInstance = defaultPlayerInstance;
    currPlayerInstance->SetActive(true);
    if (playerRagdollInstance && playerRagdollInstance != defaultRagdollInstance) Destroy(playerRagdollInstance);
    playerRagdollInstance = defaultRagdollInstance;
    if (playerRagdollInstance) playerRagdollInstance->SetActive(false);
    if (defaultHelper) {
        UseSetUp(*defaultHelper);
    } else {
        Player = defaultPlayer;
    }
    if (defaulCameraMode) CameraLink::SetStartMode(defaulCameraMode);
    CameraLink::ResetCameraMode();
    CameraLink::SetCollisionConfig("Default");
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) events->RefreshQwestArrow();
}

SceneObject* PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance && Player && Player->Ragdoll) {
        playerRagdollInstance = Instantiate(*Player->Ragdoll);
        playerRagdollInstance->SetActive(false);
    }
    return playerRagdollInstance.Get();
}

// A ragdoll without a `HitEntity` falls through to the player, and the result is null when there
// is no player.
Ref<HitEntity> PlayerManager::PlayerAsTarget() const {
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        interactions && interactions->inVehicle && Player && Player->InitiatedDriverStatus) {
        return Player->InitiatedDriverStatus;
    }
    if (Player) {
        if (const Ref<SceneObject> ragdoll = Player->CurrentRagdoll()) {
            if (const Ref<HitEntity> status = ragdoll->FindInChildren<HitEntity>()) return status;
        }
    }
    return Player;
}

bool PlayerManager::IsGettingInOrOut() const {
    return AnimationController && AnimationController->IsGettingInOrOut();
}

// The offset follows the body's own axes. An offset of (0, 1.5, 0) on an upright body at (10, 0,
// 5) gives (10, 1.5, 5).
Vec3 PlayerManager::AimPoint(const HitEntity& entity) {
    const Transform& pose = entity.GetTransform();
    const Vec3 offset = entity.NPCShootVectorOffset();
    return pose.Position() + pose.Up() * offset.y + pose.Right() * offset.x + pose.Forward() * offset.z;
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    if (!Player) return false;
    const Vec3 from = AimPoint(*Player);
    const Vec3 to = AimPoint(target);
    // Only the stretch up to `maxDistance` is tested: with a target 80 away and a limit of 50, an
    // obstacle at 60 does not count, and the result is true.
    const float length = std::min(Distance(from, to), maxDistance);
    return !Physics::Raycast(from, Normalized(to - from), length, PlayerSignlineMask);
}

// Tests between the two transform positions, without aim offsets or a distance limit.
bool PlayerManager::OnPlayerSignline(const Transform& target) const {
    if (!Player) return false;
    return !Physics::Linecast(Player->GetTransform().Position(), target.Position(), PlayerSignlineMask);
}

}  // namespace Game
