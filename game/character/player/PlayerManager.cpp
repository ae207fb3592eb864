#include "game/character/player/PlayerManager.h"

#include "engine/physics/Physics.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/setup/PlayerInitializer.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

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
    Player = defaultPlayer = FindInScene<Game::Player>(Inactive::Include);
    if (!Player) return;
    AnimationController = Player->Find<Game::AnimationController>();
    WeaponController = Player->Find<Weapons::WeaponController>();
    defaultPlayerInstance = currPlayerInstance = Player->GetObject();
    if (!playerRagdollInstance) PlayerRagdoll();
    defaultRagdollInstance = playerRagdollInstance;
    if (playerRagdollInstance) playerRagdollInstance->SetActive(false);
    if (const Ref<PlayerInitializer> initializer = Player->FindInChildren<PlayerInitializer>()) {
        initializer->Initialaize();
    }
}

SceneObject* PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance && Player && Player->Ragdoll) {
        playerRagdollInstance = Instantiate(*Player->Ragdoll);
        playerRagdollInstance->SetActive(false);
    }
    return playerRagdollInstance.Get();
}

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

Vec3 PlayerManager::AimPoint(const HitEntity& entity) {
    const Transform& pose = entity.GetTransform();
    const Vec3 offset = entity.NPCShootVectorOffset();
    return pose.Position() + pose.Up() * offset.y + pose.Right() * offset.x + pose.Forward() * offset.z;
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    if (!Player) return false;
    const Vec3 from = AimPoint(*Player);
    const Vec3 to = AimPoint(target);
    const float length = std::min(Distance(from, to), maxDistance);
    return !Physics::Raycast(from, Normalized(to - from), length, PlayerSignlineMask);
}

bool PlayerManager::OnPlayerSignline(const Transform& target) const {
    if (!Player) return false;
    return !Physics::Linecast(Player->GetTransform().Position(), target.Position(), PlayerSignlineMask);
}

}  // namespace Game
