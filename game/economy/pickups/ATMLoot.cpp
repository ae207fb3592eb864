#include "game/economy/pickups/ATMLoot.h"

#include "engine/canvas/Image.h"
#include "engine/physics/Collider.h"

namespace Game::PickUps {

namespace {

constexpr const char* TimerName = "startTimer";

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ATMStatus::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
                      float /*defenceReduction*/, bool /*isAlertOther*/) {
    LastHitOwner = owner;
    LastHitVector = hitVector;
    LastDamage = damage;
    LastDamageType = damageType;
    OnHitEvent.Raise(owner);
    SpecifficEffect(hitPos);
}

// The repeating call would stack with every hit and drill faster; only the first hit starts it.
void ATMLoot::SHowSparks() {
    if (drilling || opened) return;
    drilling = true;
    Show(ShootATM, false);
    Show(ATMPoint, false);
    Show(DrillParticle, true);
    Show(drillingUI, true);
    CallRepeatedly(TimerName, TickSeconds, TickSeconds, [this] { startTimer(); });
}

void ATMLoot::startTimer() {
    if (!ImageSlider) {
        Open();
        return;
    }
    if (ImageSlider->FillAmount() < 1) {
        ImageSlider->SetFillAmount(ImageSlider->FillAmount() + FillPerTick);
        return;
    }
    Open();
}

void ATMLoot::Open() {
    if (ImageSlider) {
        ImageSlider->SetFillAmount(0);
        ImageSlider->GetObject().SetActive(false);
    }
    Show(collectCash, true);
    Show(AtmCash, true);
    Show(DrillParticle, false);
    if (isBottom) {
        if (const Ref<BoxCollider> box = Find<BoxCollider>()) box->SetEnabled(false);
        // The components (0, 90, 0, 0) normalised: half a turn about world up, which swings the drawer out.
        GetTransform().SetRotation(Quat(0, 0, 1, 0));
    }
    Show(drillingUI, false);
    CancelCalls(TimerName);
    drilling = false;
    opened = true;
}

}  // namespace Game::PickUps
