/*
 * Runs test actions by hand: damage to one entity, its change to a ragdoll, and a zeroed help
 * timer in the ads manager. An entity set beforehand is kept; otherwise creation takes the player,
 * if there is one by then.
 */
#include "game/core/debug/tools/TestsHelper.h"

#include <stdexcept>

#include "game/character/body/Human.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/monetisation/helpfulads/HelpfullAdsManager.h"

namespace Game::Tools {

void TestsHelper::OnCreate() {
    if (CurrentHitEntity) return;
    if (const Ref<PlayerManager> players = PlayerManager::Instance(); players && players->Player)
        CurrentHitEntity = players->Player;
}

void TestsHelper::SetDamage() {
    if (!CurrentHitEntity) throw std::logic_error("Don't have hit entity for set damage");
    CurrentHitEntity->OnHit(DamageType::Instant, nullptr, dmg, Vec3(0), Vec3(0), 0, true);
}

void TestsHelper::ChangeOnRagdoll() {
    if (!CurrentHitEntity) throw std::logic_error("Don't have hit entity for change on ragdoll");
    // The cast gives null for an entity that is not a human, so the error comes before anything
    // has changed.
    Human* human = dynamic_cast<Human*>(CurrentHitEntity.Get());
    if (!human) throw std::logic_error("Can't change on ragdoll");
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

void TestsHelper::HelpfulAds() {
    if (const auto ads = GlobalComponent::HelpfulAds::HelpfullAdsManager::Instance()) ads->HelpTimerLength = 0;
}

}  // namespace Game::Tools
