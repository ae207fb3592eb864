// Pictures of the city's moving dressing (the ship's radar, the revolving can, the fountain's water, the lamps'
// halos) and of the damage-measuring bag on the cheats plaza, each caught at two moments to show it move.
#include "content/scenes/GamePlay.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/weapons/explosions/DPSMeter.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

/// Takes the camera from the game and points it at the object `name` from `offset` away.
void LookAt(Harness::Stage& stage, const char* name, Vec3 offset) {
    const Ref<SceneObject> target = FindObject(name);
    if (!target) return;
    if (const Ref<Game::CameraManager> cameras = Game::CameraManager::Instance()) cameras->SetEnabled(false);
    Transform& camera = FindObject(Content::Scenes::MainCameraName)->GetTransform();
    const Vec3 at = target->GetTransform().Position();
    camera.SetPose(at + offset, LookRotation(-offset));
    stage.AdvanceFrames(1);
}

void Night(Harness::Stage& stage) {
    Game::DayNightManager& day = *Game::DayNightManager::Instance();
    day.secondsInDay = 12;
    (void)stage.AdvanceUntil([&] { return std::abs(day.SunAngle - 250) < 2; }, 30);
    day.secondsInDay = 1e9f;
}

GalleryPicture Near(std::string picture, const char* name, Vec3 offset, double wait = 0, bool atNight = false) {
    return {std::move(picture), [=](Harness::Stage& stage) {
                stage.AdvanceFrames(10);
                if (atNight) Night(stage);
                LookAt(stage, name, offset);
                stage.AdvanceSeconds(wait);
            }};
}

/// The bag struck: a push that swings it, and blows that the meter counts.
void StrikeTheBag(Harness::Stage& stage) {
    stage.AdvanceFrames(10);
    const Ref<Game::Weapons::DPSMeter> meter = FindInScene<Game::Weapons::DPSMeter>();
    if (!meter) return;
    meter->Find<RigidBody>()->AddForce({60, 0, 40}, ForceMode::Impulse);
    for (int blow = 0; blow < 6; ++blow) {
        meter->OnHit(Game::DamageType::Bullet, nullptr, 35, meter->GetTransform().Position(), Vec3(1, 0, 0));
    }
    stage.AdvanceSeconds(0.4);
}

const bool added =
    AddToGallery({"GamePlay",
                  {Near("dressing-ship-radar", "ShipRadar", {-9, 3, 12}),
                   Near("dressing-ship-radar-later", "ShipRadar", {-9, 3, 12}, 0.5),
                   Near("dressing-revolving-can", "RevolvingCan", {-5, 1.5f, -12}),
                   Near("dressing-revolving-can-later", "RevolvingCan", {-5, 1.5f, -12}, 1),
                   Near("dressing-fountain-water", "FountainWater", {0, 4, -9}),
                   Near("dressing-hospital-cross-by-day", "HospitalCrossFlare", {10, -6, -30}),
                   Near("dressing-police-lamps-at-night", "PoliceLampFlare", {6, 1, -14}, 0, true),
                   Near("dressing-hospital-cross-at-night", "HospitalCrossFlare", {10, -6, -30}, 0, true)}});

const bool addedBag = AddToGallery({"Cheats", {{"cheats-damage-bag", StrikeTheBag}}});

}  // namespace
}  // namespace Playtest
