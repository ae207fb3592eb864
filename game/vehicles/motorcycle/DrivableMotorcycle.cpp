/*
 * Lifts the freeze from the bike's main body, then has the seated driver dropped as a ragdoll that
 * can't wake up.
 */
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"

#include "engine/physics/RigidBody.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Vehicle {

void DrivableMotorcycle::ThrowOffRider(const Ref<HitEntity>& disturber) {
    if (!DummyDriver) return;
    if (const Ref<RigidBody> body = MainRigidbody()) body->SetFrozen(Freeze::None);
    DummyDriver->DropRagdoll(disturber, GetTransform().Up(), false, false, 0);
}

}  // namespace Game::Vehicle
