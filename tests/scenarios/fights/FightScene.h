#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/ui/ControlPanels.h"
#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game::Scenarios {

/// Someone to shoot at: a standing body that only takes hits.
class Dummy final : public HitEntity {};

/// The real gameplay scene on a 1920 x 1080 screen, so that canvas units are pixels, with the hero at his start.
class FightScene : public Harness::WorldTest {
protected:
    FightScene() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        camera = &*FindInScene<Camera>();
        weapons = &*player->WeaponHolder();
        AdvanceSeconds(1.5);
    }

    /// A person-sized body on the ground, `metres` ahead of the camera along its view.
    Dummy& PlaceDummy(float metres) {
        const Transform& view = camera->GetTransform();
        return PlaceDummyAt(view.Position() + Normalized(view.Forward()) * metres);
    }

    /// The same, standing on the ground under `at`.
    Dummy& PlaceDummyAt(Vec3 at) {
        at.y = player->GetTransform().Position().y;
        SceneObject& body = SceneObject::Create("Dummy");
        body.SetLayer(Layer::Character);
        body.GetTransform().SetPosition(at);
        CapsuleCollider& capsule = body.Add<CapsuleCollider>();
        capsule.SetHeight(1.9f);
        capsule.SetRadius(0.35f);
        capsule.SetCenter({0, 0.95f, 0});
        Dummy& dummy = body.Add<Dummy>();
        dummy.NpcShootVectorOffset = {0, 1.2f, 0};
        dummy.Initialization();
        return dummy;
    }

    Weapons::RangedWeapon& Gun() const { return *weapons->CurrentWeapon().As<Weapons::RangedWeapon>(); }
    std::string AmmoText() const { return weapons->AmmoText->Text(); }

    /// One tap on the fire zone, and a moment for the shot to go.
    void TapFire(double settle = 0.3) {
        fingers.Tap(Vec2(1920, 0) + Content::Interface::FireZoneCentre);
        AdvanceSeconds(settle);
    }

    Player* player = nullptr;
    Camera* camera = nullptr;
    Weapons::WeaponController* weapons = nullptr;
    Harness::Fingers fingers{*this};
};

}  // namespace Game::Scenarios
