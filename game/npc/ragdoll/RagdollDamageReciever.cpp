/*
 * Turns what happens to a single ragdoll bone into damage on the shared status. Hits arrive
 * through OnHit and are scaled by the bone's multiplier; collisions are filtered by what was
 * struck and how hard, then go to the status without that multiplier. Without a status neither
 * path deals damage.
 */
#include "game/npc/ragdoll/RagdollDamageReciever.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Layers.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"

namespace Game::Enemy {

float RagdollDamageReciever::Magnitude() const {
    const Ref<RigidBody> body = Find<RigidBody>();
    return body ? Length(body->Velocity()) : 0;
}

void RagdollDamageReciever::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector, float defenceReduction, bool /*isAlertOther*/) {
    if (RdStatus)
        RdStatus->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction, true);
    SpecifficEffect(hitPos);
}

// The ground and the buildings hurt only a body that lies loose; once it is getting up they carry it. A player's
// ragdoll is not hurt by the people it runs into.
void RagdollDamageReciever::OnContactEnter(const Contact& collision) {
    if (!RdStatus || RdStatus->Dead || collision.Points.empty() || !collision.Other) return;
    const SceneObject& other = collision.Other->GetObject();
    // Contacts between parts of the same body are not blows.
    if (rootParent && other.GetTransform().IsWithin(*rootParent)) return;
    const Ref<RagdollWakeUper> wakeUper = RdStatus->wakeUper;
    const int layer = other.Layer();
    const bool still =
        layer == Layer::Terrain || layer == Layer::SimpleStaticObject || layer == Layer::ComplexStaticObject;
    if (still && wakeUper && wakeUper->CurrentState() != RagdollState::Ragdolled) return;
    const ContactPoint& first = collision.Points.front();
    // Speed along the normal is what counts: sliding at 10 while pressing in at 2 gives 2, below
    // MinImpact, and does nothing. The sign depends on which way the normal points, hence the
    // absolute value; an impact of 8 is passed on as 8 damage.
    const float impact = Dot(collision.RelativeVelocity, first.Normal);
    if (std::abs(impact) < MinImpact) return;
    if (wakeUper && wakeUper->IsPlayer() && layer == Layer::Character) return;
    RdStatus->OnHit(DamageType::Collision, nullptr, std::abs(impact), first.Point, Normalized(first.Normal), 0, true);
}

}  // namespace Game::Enemy
