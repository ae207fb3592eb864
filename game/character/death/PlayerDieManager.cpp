#include "game/character/death/PlayerDieManager.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/input/panels/ControlsPanelManager.h"
#include "game/camera/input/panels/ControlsType.h"
#include "game/character/CameraLink.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/timing/MainThreadDispatcher.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/missions/story/StoryModeController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/registry/EntityManager.h"
#include "game/ui/feed/InGameLogManager.h"
#include "game/ui/panels/MenuPanelManager.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Game {

namespace {

DethType DeathKind(DamageType lastDamage) {
    switch (lastDamage) {
        case DamageType::Water: return DethType::Drowing;
        case DamageType::Explosion: return DethType::Explosion;
        case DamageType::Collision: return DethType::Falling;
        case DamageType::Bullet: return DethType::Shooting;
        default: return DethType::None;
    }
}

Player* ThePlayer() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

/// The game's own typing: one character of UTF-8 at a time, never half of one.
std::size_t NextCharacterEnd(const std::string& text, std::size_t from) {
    std::size_t end = from + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end;
}

std::size_t PreviousCharacterStart(const std::string& text, std::size_t end) {
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return start;
}

}  // namespace

Ref<PlayerDieManager> PlayerDieManager::Instance() {
    if (!instance) instance = FindInScene<PlayerDieManager>();
    return instance;
}

// ---- The death

void PlayerDieManager::OnPlayerDie() {
    if (deadEventTriggered) return;
    deadEventTriggered = true;
    ResetPanel();
    PlayerDiedEvent.Raise(Time::Now());
    // A hero who died at a car door or at the wheel leaves no way into or out of it behind.
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        interactions->SwitchInOutVehicleButtons(false, false, false);
    }
    ForgiveByThePolice();
    StartRoutine(StoryModeController::isStoryMode ? StoryDeath() : FreePlayDeath());
}

// The police and their friends stand neutral again, whatever the player did before he died.
void PlayerDieManager::ForgiveByThePolice() {
    if (!Factions::FactionsManager::Exists()) return;
    Factions::FactionsManager& factions = Factions::FactionsManager::Instance();
    factions.ChangePlayerRelations(Factions::Faction::Police, Factions::Relations::Neutral);
    factions.ChangeFriendlyFactionsRelation(Factions::Faction::Police, Factions::Relations::Neutral);
}

void PlayerDieManager::ResetPanel() {
    if (Links.BlackScreen) Links.BlackScreen->SetColor(Color(0, 0, 0, 0));
    if (Links.DeadMessageText) Links.DeadMessageText->SetText("");
}

float PlayerDieManager::BlackScreenAlpha() const {
    return Links.BlackScreen ? Links.BlackScreen->Alpha() : 0;
}

void PlayerDieManager::SetBlackScreenAlpha(float alpha) const {
    if (Links.BlackScreen) Links.BlackScreen->SetAlpha(alpha);
}

// The panel opens, the screen darkens a step a frame, and the message is typed and erased again in real time, so
// a paused game still shows it.
Routine PlayerDieManager::ShowDeathPanel(bool rememberPanel) {
    if (Links.MenuManager) {
        if (rememberPanel) rememberedPanel = Links.MenuManager->GetCurrentPanel();
        if (Links.DeadPanel) Links.MenuManager->OpenPanel(Links.DeadPanel);
    }
    while (Links.BlackScreen && BlackScreenAlpha() < BlackScreenLevel) {
        SetBlackScreenAlpha(BlackScreenAlpha() + FadeSpeed);
        co_await EndOfFrame();
    }
    if (Player* player = ThePlayer()) {
        EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(player->GetTransform().Position(),
                                                                    ClearAroundRadius);
    }
    co_await TypeMessage();
}

Routine PlayerDieManager::TypeMessage() {
    for (std::size_t end = 0; end < DeadMessage.size();) {
        end = NextCharacterEnd(DeadMessage, end);
        if (Links.DeadMessageText) Links.DeadMessageText->SetText(DeadMessage.substr(0, end));
        co_await MainThreadDispatcher::GetWaitForRealTimeSeconds(TextTypingDelay);
    }
    co_await MainThreadDispatcher::GetWaitForRealTimeSeconds(WaitingTime);
    for (std::size_t end = DeadMessage.size(); end > 0;) {
        end = PreviousCharacterStart(DeadMessage, end);
        if (Links.DeadMessageText) Links.DeadMessageText->SetText(DeadMessage.substr(0, end));
        co_await MainThreadDispatcher::GetWaitForRealTimeSeconds(TextTypingDelay / 2);
    }
}

Routine PlayerDieManager::FadeOut() {
    while (Links.BlackScreen && BlackScreenAlpha() > 0) {
        SetBlackScreenAlpha(std::max(0.0f, BlackScreenAlpha() - 2 * FadeSpeed));
        co_await EndOfFrame();
    }
}

Routine PlayerDieManager::FreePlayDeath() {
    co_await ShowDeathPanel(true);
    deadEventTriggered = false;
    co_await FadeOut();
    if (Links.MenuManager && rememberedPanel) Links.MenuManager->OpenPanel(rememberedPanel);
    // A scene without touch controls, such as a test bench, has no panel to go back to.
    if (GlobalComponent::ControlsPanelManager::Existing()) Controls::SetControlsSubPanel(ControlsType::Character, 0);
    co_await MainThreadDispatcher::GetWaitForSeconds(DeadEventDelay);
    if (Player* player = ThePlayer()) ReportDeath(*player);
    RessurectPlayer();
}

// The stored mission stays, so the same mission starts again in the reloaded scene.
Routine PlayerDieManager::StoryDeath() {
    co_await ShowDeathPanel(false);
    co_await MainThreadDispatcher::GetWaitForSeconds(StoryReloadWait);
    co_await MainThreadDispatcher::GetWaitForSeconds(StoryReloadWait);
    RestartSceneForLevels();
}

void PlayerDieManager::RestartSceneForLevels() {
    Scenes::Load("Gameplay");
}

void PlayerDieManager::ReportDeath(const Player& player) {
    const DethType kind = dieInCar ? DethType::CarAccident : DeathKind(player.LastDamageType);
    dieInCar = false;
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) events->Event(PlayerDeadEvent(kind));
}

// ---- The respawn

void PlayerDieManager::RessurectPlayer() {
    Player* player = ThePlayer();
    if (!player) return;
    const auto [point, fee] = RespawnPoint(*player);
    if (point) MovePlayerTo(*player, *point);
    player->Resurrect();
    // Back on his feet, he gets a whole cooldown before the next transforming car comes for him.
    if (const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance()) {
        traffic->ResetTransformersSpawnTime();
    }
    if (!player->IsTransformer) ChargeFee(fee);
    if (PlayerResurrectEvent) PlayerResurrectEvent(Time::Now());
}

// He is moved before he rises, because rising gives the camera back to him and its mode starts from where he stands
// then. The camera moves with him, so that it does not sweep across the city to find him.
void PlayerDieManager::MovePlayerTo(Player& player, const SceneObject& point) {
    const Vec3 to = point.GetTransform().Position();
    if (const Ref<Transform> camera = CameraLink::CameraTransform()) {
        camera->SetPosition(camera->Position() + to - player.GetTransform().Position());
    }
    player.GetTransform().SetPose(to, point.GetTransform().Rotation());
}

// A drowned player wakes at the nearest port, or at the hospital when the scene has no port.
std::pair<Ref<SceneObject>, int> PlayerDieManager::RespawnPoint(Player& player) const {
    if (player.LastDamageType == DamageType::Water) {
        if (LostWeaponAfterDead) player.LostCurrentWeapon();
        const Ref<SceneObject> port = NearestPort(player.GetTransform().Position());
        return {port ? port : HospitalRessurectPoint, HospitalRessurectCost};
    }
    if (player.LastHitOwner && player.LastHitOwner->Faction == Factions::Faction::Police) {
        if (LostWeaponAfterDead) player.LostCurrentWeapon();
        return {PoliceRessurectPoint, PoliceRessurectCost};
    }
    return {HospitalRessurectPoint, HospitalRessurectCost};
}

// A later port replaces an earlier one only when strictly nearer.
Ref<SceneObject> PlayerDieManager::NearestPort(Vec3 from) const {
    Ref<SceneObject> nearest;
    for (const Ref<SceneObject>& port : Ports) {
        if (!port) continue;
        if (!nearest ||
            Distance(port->GetTransform().Position(), from) < Distance(nearest->GetTransform().Position(), from)) {
            nearest = port;
        }
    }
    return nearest;
}

// Less money than the fee makes the respawn free.
void PlayerDieManager::ChargeFee(int fee) const {
    using Character::PlayerInfoManager;
    const int money = PlayerInfoManager::Money();
    if (money <= 0 || money < fee) return;
    if (const Ref<GlobalComponent::InGameLogManager> feed = FindInScene<GlobalComponent::InGameLogManager>()) {
        feed->RegisterNewMessage(GlobalComponent::MessageType::NegativeMoney, "-" + std::to_string(fee));
    }
    PlayerInfoManager::SetMoney(money - fee);
    Preferences::Store().SetInt("Money", PlayerInfoManager::Money());
}

Ref<const SceneObject> PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    const bool debug = EnableDisableDebugsLogs::EnableDebugLogs();
    for (const RagdolChanger& changer : RagdolChangers) {
        if (debug) {
            Log::Info("GetSpecificRagdoll :: {} {}", NameOf(lastDamageType), NameOf(changer.LastHitDamageType));
        }
        if (changer.LastHitDamageType != lastDamageType) continue;
        if (debug) Log::Info("Coming Here to Change ragdoll");
        return changer.ChangedRagdoll;
    }
    return nullptr;
}

}  // namespace Game
