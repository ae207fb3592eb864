/*
 * Describes the fire eyes as a weapon template with no model of its own: two muzzles, a FireEyes
 * component with its figures, and a tracer that draws the shots with the line from BeamLine. The
 * component is given the names of both eye bones, while the muzzles start as plain children of the
 * root. The panel icon is drawn from a small mesh made only for that purpose.
 */
#include "content/powers/FireEyes.h"

#include "content/makers/MeshMaker.h"
#include "content/people/Rig.h"
#include "content/powers/PowerSounds.h"
#include "content/weapons/WeaponModels.h"
#include "content/weapons/WeaponSounds.h"
#include "engine/render/LineRenderer.h"
#include "game/weapons/effects/LaserTracer.h"
#include "game/weapons/ranged/RangedWeaponVariants.h"

namespace Content::Powers {
namespace {

using namespace Game::Weapons;

constexpr Color Fire = Color::Hex(0xff4a1f);

/// Two glowing eyes, for the weapon panel.
std::shared_ptr<const Sprite> EyesIcon() {
    static const std::shared_ptr<const Sprite> icon = [] {
        Makers::MeshMaker m;
        // The quarter turn about y takes x to -z and z to x: the eye at x = 0.06 lands at z =
        // -0.06, and the red pupil's 0.02 of z becomes 0.02 of x. The pair therefore lies along z,
        // facing x.
        m.Transform = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 1, 0));
        for (const float side : {-0.06f, 0.06f}) {
            m.Blob({side, 0, 0}, 0.045f, 0.03f, Color::Hex(0xfff1d0), 10, 6);
            m.Blob({side, 0, 0.02f}, 0.022f, 0.02f, Fire, 8, 5);
        }
        const auto mesh = m.Finish("FireEyesIcon");
        return Weapons::DrawIcon({mesh.get()}, 128);
    }();
    return icon;
}

const SceneObject& BeamLine() {
    return Template("FireEyesLine", [](SceneObject& root) {
        LineRenderer& line = root.Add<LineRenderer>();
        line.StartWidth = 0.05f;
        line.EndWidth = 0.09f;
        line.StartColor = Color::Hex(0xfff1d0);
        line.EndColor = Color{Fire.R, Fire.G, Fire.B, 0.7f};
    });
}

}  // namespace

const SceneObject& FireEyesTemplate() {
    return Template("FireEyes", [](SceneObject& root) {
        root.AddChild(RangedWeapon::MuzzleName, {0, 0, 0.05f});
        SceneObject& second = root.AddChild("SecondMuzzle", {0, 0, 0.05f});
        FireEyes& eyes = root.Add<FireEyes>();
        eyes.SecondMuzzle = second.GetTransform();
        eyes.LeftEyeBone = People::Bone::LeftEye;
        eyes.RightEyeBone = People::Bone::RightEye;
        eyes.WeaponName = "Fire Eyes";
        eyes.Type = WeaponTypes::Rifle;
        eyes.WeaponNameInList = Shop::WeaponNameList::Ability;
        eyes.RangedWeaponType = RangedWeaponType::FireEyes;
        eyes.AmmoType = AmmoTypes::Battery;
        eyes.WeaponDamageType = DamageType::Energy;
        eyes.Damage = 34;
        // At 34 damage every 0.3 seconds, a steady hit deals about 113 a second, and three hits
        // make 102.
        eyes.AttackDelay = 0.3f;
        eyes.AttackDistance = 120;
        eyes.ScatterAngle = 0.3f;
        eyes.FireKickPower = 0.4f;
        eyes.AmmoCartridgeCapacity = 1;
        eyes.EnergyCost = 6;  // the wearer's own stamina
        eyes.IsFiniteAmmo = false;
        eyes.holdingAnim = false;
        eyes.ShotSfx = ShotSFXType::Laser;
        eyes.SoundAttack = Weapons::Sounds().EnergyShot;
        eyes.SoundHit = Sounds().LaserSizzle;
        eyes.image = EyesIcon();
        FireEyesTracer& tracer = root.Add<FireEyesTracer>();
        tracer.LaserPrefab = &BeamLine();
        tracer.SegmentLength = 3;
        tracer.LaserScatter = 0.08f;
        // Shorter than the AttackDelay of 0.3, so the lines of one shot are gone before the next
        // is due.
        tracer.LifeTime = 0.2f;
    });
}

}  // namespace Content::Powers
