/*
 * Turns the speed of the player's body into the local depth of the line tunnel every frame, then
 * adds a fresh random roll and jitter; at or below the threshold only the depth is reset.
 */
#include "game/weapons/effects/SpeedEffect.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"

namespace Game::Weapons {

Ref<RigidBody> SpeedEffect::curRbody() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players && players->Player ? players->Player->MainRigidbody() : nullptr;
}

// The roll is about the camera's own axis: a roll in world terms would swing the lines away from the view whenever
// the camera looks anywhere but north.
void SpeedEffect::OnFrame() {
    const Ref<RigidBody> body = curRbody();
    // A missing or inactive body counts as standing still and so leads to Rest.
    const float speed = body && body->GetObject().IsActive() ? Length(body->Velocity()) : 0;
    if (speed <= velocityForEnableEffect) {
        Rest();
        return;
    }
    const float span = velocityForMaxEffect - velocityForEnableEffect;
    const float clamped = std::clamp(speed, velocityForEnableEffect, velocityForMaxEffect);
    // With the defaults, 12.5 m/s gives t = 7.5 / 15 = 0.5 and a depth of -6. Equal thresholds
    // make the span 0; t is then 1 at once, which avoids the division.
    const float t = span > 0 ? std::clamp((clamped - velocityForEnableEffect) / span, 0.0f, 1.0f) : 1;
    Transform& self = GetTransform();
    Vec3 at = self.LocalPosition();
    at.z = minZPos + t * (maxZPos - minZPos);
    self.SetLocalPosition(at);
    self.SetLocalRotation(AngleAxis(Random().Range(-deltaRot, deltaRot), Axis::Forward));
    for (const Ref<Transform>& line : lines) {
        if (!line) continue;
        Vec3 place = line->LocalPosition();
        // Measured from the fixed base rather than the line's present depth, so the jitter does
        // not add up over frames.
        place.z = lineLocalZPos + Random().Range(-deltaZ, deltaZ);
        line->SetLocalPosition(place);
    }
}

void SpeedEffect::Rest() {
    Transform& self = GetTransform();
    Vec3 at = self.LocalPosition();
    at.z = minZPos;
    self.SetLocalPosition(at);
}

}  // namespace Game::Weapons
