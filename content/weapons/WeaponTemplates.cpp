/*
 * Assembles the weapons as scene templates and fits fists and a grip to a character's body.
 * WeaponTemplate gives Template a builder that runs Build, which goes through MakeGun for firearms
 * and MakeMelee for blades and bats. MakeGun adds the child objects first, then the weapon
 * component, then the common tuning, and Build changes what is special to a gun last, since the
 * tuning would overwrite it. The looks come from ModelOf and the clips from Sounds. AddFists and
 * RightHandGrip work on a body whose hand bones are already in place.
 */
#include "content/weapons/WeaponTemplates.h"

#include "content/people/Rig.h"
#include "content/weapons/CombatClips.h"
#include "content/weapons/Rockets.h"
#include "content/weapons/WeaponSounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/attack/ShootinIKHandler.h"
#include "game/core/Layers.h"
#include "game/weapons/effects/LaserTracer.h"
#include "game/weapons/melee/MeleeDamageTrigger.h"
#include "game/weapons/melee/MeleeWeapon.h"
#include "game/weapons/projectiles/RangeWeaponProjectile.h"
#include "game/weapons/ranged/RangedWeaponVariants.h"

namespace Content::Weapons {
namespace {

using namespace Game::Weapons;
using Shop::WeaponNameList;

// RightHandGrip both creates and finds the grip by this name, which is how it avoids making a
// second one.
constexpr const char* GripName = "RightHandGrip";

// Declared ahead because Build takes its address before the definition further down.
const SceneObject& LaserLine();

const std::shared_ptr<Material>& WeaponMaterial() {
    static const auto material = Material::Make(Colors::White, "Weapon");
    return material;
}

/// The drawn model and the muzzle of a weapon.
void Dress(SceneObject& root, const WeaponModel& model) {
    // The child names are relied on elsewhere: Tune looks up ForeGrip, and Build looks up Barrels
    // for the minigun. Barrels exists only when the model has a spinning mesh.
    SceneObject& drawn = root.AddChild("Model");
    drawn.Add<MeshRenderer>(model.Mesh, WeaponMaterial());
    if (model.Spinning) root.AddChild("Barrels").Add<MeshRenderer>(model.Spinning, WeaponMaterial());
    root.AddChild(RangedWeapon::MuzzleName, model.Muzzle);
    root.AddChild("ForeGrip", model.ForeGrip);
}

// Filled by position in Build, so the order of the fields is part of its meaning.
struct GunTuning {
    WeaponTypes Type;
    WeaponNameList NameInList;
    RangedWeaponType Kind;
    AmmoTypes Ammo;
    // Six neighbours of one type: swapping two values in a list still compiles. The pistol's 25,
    // 0.25, 120, 1.5, 1.5, 1.1 reads as damage 25, a delay of 0.25 between attacks, range 120,
    // scatter 1.5, kick 1.5 and a recharge of 1.1.
    float Damage, AttackDelay, Range, Scatter, Kick, RechargeDelay;
    int Cartridge;
    AudioClip Sound;
    // Left out of most lists; the pistol alone passes false.
    bool TwoHanded = true;
};

// Sets what all firearms have in common. Dress must have run on the same object, because the fore
// grip is looked up here and used without a check.
void Tune(RangedWeapon& gun, const GunTuning& t, const WeaponModel& model) {
    gun.Type = t.Type;
    gun.WeaponNameInList = t.NameInList;
    gun.RangedWeaponType = t.Kind;
    gun.AmmoType = t.Ammo;
    gun.Damage = t.Damage;
    gun.AttackDelay = t.AttackDelay;
    gun.AttackDistance = t.Range;
    gun.ScatterAngle = t.Scatter;
    gun.FireKickPower = t.Kick;
    gun.RechargeDelay = t.RechargeDelay;
    gun.AmmoCartridgeCapacity = t.Cartridge;
    gun.SoundAttack = t.Sound;
    gun.SoundHit = Sounds().BulletHit;
    gun.RechargeSound = Sounds().Reload;
    gun.holdingAnim = t.TwoHanded;
    gun.image = model.Icon;
    // By default a gun's tracer is its own object. The energy gun and the rocket launcher clear it
    // after MakeGun returns, as this line would undo an earlier change.
    gun.Tracer = &gun.GetObject();
    // Only a two-handed gun gets a point for the second hand to reach for; the pistol has the
    // child object but not the component.
    if (t.TwoHanded) gun.GetTransform().FindChild("ForeGrip")->GetObject().Add<IKanimations::IKPointOnGun>();
}

// `Gun` is the weapon class to add. The reference returned lets Build set fields that only that
// class has, such as the minigun's spin or the launcher's projectile.
template <class Gun>
Gun& MakeGun(SceneObject& root, Model model, const GunTuning& tuning) {
    const WeaponModel& look = ModelOf(model);
    Dress(root, look);
    Gun& gun = root.Add<Gun>();
    gun.WeaponName = root.Name();
    Tune(gun, tuning, look);
    return gun;
}

// The volume is a child, so `centre` is measured from the weapon's grip along its own axes. The
// bat's centre of 0.55 and length of 0.45 span 0.325 to 0.775, the thick end up to the tip; the
// machete's 0.32 and 0.5 span 0.07 to 0.57, nearly the whole blade.
MeleeDamageTrigger& BladeTrigger(SceneObject& root, Vec3 centre, Vec3 size) {
    SceneObject& volume = root.AddChild("DamageTrigger", centre);
    volume.SetLayer(Layer::CollisionSensor);
    BoxCollider& box = volume.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(size);
    return volume.Add<MeleeDamageTrigger>();
}

// `length` is used twice, as the delay between attacks and as the duration of the blow's entry, so
// the two cannot drift apart. Dress is not used here, hence a melee weapon has neither a muzzle
// nor a fore grip child.
void MakeMelee(SceneObject& root, Model model, WeaponNameList name, MeleeWeaponType kind, MeleeAttackState blow,
               float length, float damage, Vec3 bladeCentre, Vec3 bladeSize) {
    const WeaponModel& look = ModelOf(model);
    root.AddChild("Model").Add<MeshRenderer>(look.Mesh, WeaponMaterial());
    MeleeWeapon& weapon = root.Add<MeleeWeapon>();
    weapon.WeaponName = root.Name();
    weapon.Type = WeaponTypes::Melee;
    weapon.WeaponNameInList = name;
    weapon.MeleeType = kind;
    weapon.WeaponDamageType = DamageType::MeleeHit;
    weapon.Damage = damage;
    weapon.AttackDelay = length;
    weapon.SoundAttack = Sounds().Swing;
    weapon.SoundHit = Sounds().Punch;
    weapon.image = look.Icon;
    // A single blow, tied to the trigger volume that is created in the same expression.
    weapon.MeleeAnimations = {{blow, BladeTrigger(root, bladeCentre, bladeSize), length}};
}

void Build(SceneObject& root, Model model) {
    const float reload = 1.4f;
    switch (model) {
        case Model::Pistol:
            MakeGun<RangedWeapon>(root, model,
                                  {WeaponTypes::Pistol, WeaponNameList::Glock, RangedWeaponType::Pistol, AmmoTypes::mm9,
                                   25, 0.25f, 120, 1.5f, 1.5f, 1.1f, 12, Sounds().PistolShot, false});
            break;
        case Model::Rifle:
            MakeGun<RangedWeapon>(root, model,
                                  {WeaponTypes::Rifle, WeaponNameList::Ak74, RangedWeaponType::AssaultRifle,
                                   AmmoTypes::mm762, 30, 0.12f, 200, 2.5f, 1, reload, 30, Sounds().RifleShot});
            break;
        case Model::Shotgun: {
            RangedWeapon& gun =
                MakeGun<RangedWeapon>(root, model,
                                      {WeaponTypes::Shotgun, WeaponNameList::Shotgun, RangedWeaponType::Shotgun,
                                       AmmoTypes::cal12, 14, 0.8f, 40, 6, 4, 1.8f, 6, Sounds().ShotgunBlast});
            gun.ShotgunBulletsCount = 8;
            break;
        }
        case Model::Minigun: {
            MinigunRangedWeapon& gun = MakeGun<MinigunRangedWeapon>(
                root, model,
                {WeaponTypes::Heavy, WeaponNameList::Minigun, RangedWeaponType::Minigun, AmmoTypes::NATO556mm, 18,
                 0.07f, 150, 4, 0.6f, 2.5f, 100, Sounds().MinigunShot});
            gun.BigGun = true;
            // Found because the minigun's model fills Spinning, which makes Dress add this child.
            gun.RotatedObject = root.GetTransform().FindChild("Barrels");
            // The barrels turn about the gun's length: an axis whose up is the gun's forward.
            gun.RotationAxisY = root.AddChild("SpinAxis", {}, FromEuler(90, 0, 0)).GetTransform();
            gun.RotateToShooting = 10;
            gun.CrankingCounter = 25;  // about half a second of spinning up
            break;
        }
        case Model::EnergyGun: {
            EnergyAmmoRangedWeapon& gun = MakeGun<EnergyAmmoRangedWeapon>(
                root, model,
                {WeaponTypes::Rifle, WeaponNameList::Lasergun, RangedWeaponType::Lasergun, AmmoTypes::Battery, 40,
                 0.35f, 160, 0, 1.2f, 1, 1, Sounds().EnergyShot});
            gun.ShotSfx = ShotSFXType::Laser;
            gun.EnergyPerShot = 8;
            gun.IsFiniteAmmo = false;
            gun.Tracer = nullptr;  // the beam is its trace
            // The beam is held by pointer to the shared template, not built into the gun.
            root.Add<LaserTracer>().LaserPrefab = &LaserLine();
            break;
        }
        case Model::RocketLauncher: {
            RangeWeaponProjectile& launcher = MakeGun<RangeWeaponProjectile>(
                root, model,
                {WeaponTypes::Heavy, WeaponNameList::RPG, RangedWeaponType::RocketLauncher, AmmoTypes::Rocket, 60, 1.2f,
                 200, 0.5f, 5, 2.2f, 1, Sounds().RocketLaunch});
            launcher.BigGun = true;
            launcher.Tracer = nullptr;  // the rocket is its own trace
            launcher.Projectile = &RocketTemplate();
            launcher.ProjectileSpeedRate = 45;
            break;
        }
        case Model::Bat:
            MakeMelee(root, model, WeaponNameList::Bat, MeleeWeaponType::DoubleHand, MeleeAttackState::DoubleArmHit1,
                      BlowLength::BatSwing, 35, {0, 0, 0.55f}, {0.09f, 0.09f, 0.45f});
            break;
        case Model::Machete:
            MakeMelee(root, model, WeaponNameList::Knife, MeleeWeaponType::Knife, MeleeAttackState::StabRight1,
                      BlowLength::BladeStab, 30, {0, 0, 0.32f}, {0.05f, 0.08f, 0.5f});
            break;
        // Nothing is built: fists belong to the body and come from AddFists.
        case Model::Fists: break;
    }
}

/// The energy gun's beam: a thin bright line, pooled.
const SceneObject& LaserLine() {
    return Template("LaserLine", [](SceneObject& root) {
        LineRenderer& line = root.Add<LineRenderer>();
        line.StartWidth = 0.1f;
        line.EndWidth = 0.07f;
        line.StartColor = Color::Hex(0xbffcff);
        line.EndColor = Color::Hex(0x42e8ff, 0.6f);
    });
}

// A new model needs its own name here as well as a case in Build; the last return covers values
// outside the enumeration.
const char* TemplateName(Model model) {
    switch (model) {
        case Model::Fists: return "Fists";
        case Model::Bat: return "Bat";
        case Model::Machete: return "Machete";
        case Model::Pistol: return "Pistol";
        case Model::Rifle: return "Rifle";
        case Model::Shotgun: return "Shotgun";
        case Model::Minigun: return "Minigun";
        case Model::EnergyGun: return "EnergyGun";
        case Model::RocketLauncher: return "RocketLauncher";
    }
    return "Weapon";
}

/// A ball on the hand that hurts while its punch is armed.
MeleeDamageTrigger& FistTrigger(SceneObject& body, const char* hand) {
    // The bone is used without a check, so `hand` must name one that the body has.
    const Ref<Transform> bone = body.GetTransform().FindDescendant(hand);
    // The bone's name goes into the child's, which keeps the left and right volumes apart. The
    // offset along -y moves the ball from the joint down towards the fingers.
    SceneObject& volume = bone->GetObject().AddChild(std::string(hand) + "Punch", {0, -0.08f, 0.02f});
    volume.SetLayer(Layer::CollisionSensor);
    SphereCollider& ball = volume.Add<SphereCollider>();
    ball.SetTrigger(true);
    ball.SetRadius(0.16f);
    return volume.Add<MeleeDamageTrigger>();
}

}  // namespace

const SceneObject& WeaponTemplate(Model model) {
    const char* name = TemplateName(model);
    // The model is captured by value, so the builder does not depend on this call's parameter
    // staying alive.
    return Template(name, [model](SceneObject& root) { Build(root, model); });
}

// Adds the weapon as a child of the body but hangs its two trigger volumes on the hand bones, so
// they move with the punches. Nothing looks for fists added earlier: a second call would add
// another weapon and another pair of volumes.
MeleeWeapon& AddFists(SceneObject& body) {
    MeleeWeapon& fists = body.AddChild("Fists").Add<MeleeWeapon>();
    fists.WeaponName = "Fists";
    fists.Type = WeaponTypes::None;
    fists.WeaponNameInList = WeaponNameList::Fists;
    fists.WeaponDamageType = DamageType::MeleeHit;
    fists.Damage = 15;
    fists.AttackDelay = 0.45f;
    fists.SoundAttack = Sounds().Swing;
    fists.SoundHit = Sounds().Punch;
    // Only the icon is taken from the fist model; its mesh is not added to the body.
    fists.image = ModelOf(Model::Fists).Icon;
    fists.MeleeAnimations = {
        {MeleeAttackState::PunchLeft1, FistTrigger(body, People::Bone::LeftHand), BlowLength::Punch},
        {MeleeAttackState::PunchRight1, FistTrigger(body, People::Bone::RightHand), BlowLength::Punch},
    };
    return fists;
}

// Finds or creates the point a weapon is held at, so repeated calls on one body return the same
// transform. The body must have the right hand bone.
Transform& RightHandGrip(SceneObject& body) {
    const Ref<Transform> hand = body.GetTransform().FindDescendant(People::Bone::RightHand);
    if (const Ref<Transform> grip = hand->FindChild(GripName)) return *grip;
    // The barrel runs down the hand, along the fingers, with the gun's top on the thumb's side.
    SceneObject& grip = hand->GetObject().AddChild(GripName, {0, -0.09f, 0.03f});
    // A quarter turn about x takes the weapon's +z to the bone's -y and its +y to the bone's +z.
    grip.GetTransform().SetLocalRotation(FromEuler(90, 0, 0));
    return grip.GetTransform();
}

}  // namespace Content::Weapons
