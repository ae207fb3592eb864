/*
 * Gives the hero the Fire Eyes through the shop, selects them like a gun and fires at a body
 * placed on the camera's line. One short press must hurt the target with energy damage, cost the
 * hero stamina and leave two lines drawn from eye height.
 */
#include "content/ui/ControlPanels.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/core/Layers.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/model/Weapon.h"
#include "tests/scenarios/powers/AbilitiesScene.h"

namespace Game::Scenarios {
namespace {

class Target final : public HitEntity {};

using FireEyes = AbilitiesScene;

TEST_F(FireEyes, BoughtLikeAGunTheyBurnWhatTheCrosshairIsOnWithTwoLinesFromTheEyes) {
    Items::GameItem& eyes = *FindObject("Items/Weapons/Fire Eyes")->Find<Items::GameItem>();
    Shop::ShopManager::Instance()->Give(eyes, true);
    const Weapons::WeaponController& weapons = *player->WeaponHolder();
    // Tab steps through the weapons; ten taps bound the search, and the assertion after it catches
    // a weapon that never came up.
    for (int tap = 0; tap < 10 && weapons.CurrentWeapon()->WeaponName != "Fire Eyes"; ++tap) fingers.TapKey(Key::Tab);
    ASSERT_EQ(weapons.CurrentWeapon()->WeaponName, "Fire Eyes");

    const Transform& view = camera->GetTransform();
    Vec3 at = view.Position() + Normalized(view.Forward()) * 9.0f;
    // The view may slope, so the point along it is brought to the hero's height.
    at.y = HeroAt().y;
    SceneObject& body = SceneObject::Create("Target");
    body.SetLayer(Layer::Character);
    body.GetTransform().SetPosition(at);
    CapsuleCollider& capsule = body.Add<CapsuleCollider>();
    capsule.SetHeight(1.9f);
    capsule.SetRadius(0.35f);
    capsule.SetCenter({0, 0.95f, 0});
    Target& target = body.Add<Target>();
    target.Initialization();
    AdvanceSeconds(0.3);

    const float stamina = player->stats.stamina.Current;
    // Held for a quarter of a second, not tapped; the zone's centre is an offset from the right
    // edge of a 1920-wide screen.
    fingers.Touch(0, Vec2(1920, 0) + Content::Interface::FireZoneCentre);
    AdvanceSeconds(0.25);
    fingers.Release(0);
    AdvanceFrames(2);
    EXPECT_LT(target.Health.Current, 100);
    EXPECT_EQ(target.LastDamageType, DamageType::Energy);
    EXPECT_LT(player->stats.stamina.Current, stamina) << "paid from his own stamina";
    int lines = 0;
    for (const Ref<LineRenderer>& line : FindAllInScene<LineRenderer>()) {
        // The size check also keeps front() off an empty list.
        if (line->GetObject().Name() == "FireEyesLine(Clone)" && line->Positions.size() >= 2) {
            ++lines;
            EXPECT_GT(line->Positions.front().y, HeroAt().y + 1.5f) << "from the height of his eyes";
        }
    }
    EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace Game::Scenarios
