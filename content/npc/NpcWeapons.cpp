#include "content/npc/NpcWeapons.h"

#include "content/sounds/Synth.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/npc/combat/WeaponForSmartHumanoidNPC.h"
#include "game/weapons/model/Weapon.h"

namespace Content::Npc {
namespace {

/// A sharp crack with a short tail.
AudioClip PistolShot() {
    Synth::Buffer shot(0.35f);
    RandomStream noise(71);
    shot.AddNoise(noise, 1.0f, 0, 0.05f, 0.02f, 7000, 300);
    shot.AddNoise(noise, 0.5f, 0.01f, 0.3f, 0.08f, 1800);
    shot.AddTone(180, 60, 0.6f, 0, 0.12f, 0.04f);
    return shot.Finish("npc-pistol", 0.85f);
}

/// A compact black pistol held in the right hand: slide, frame, grip and trigger guard, muzzle along the hand's z.
void PistolModel(SceneObject& gun) {
    static const auto steel = Material::Make(Color::Hex(0x26282c), "NpcPistol");
    static const auto grip = Material::Make(Color::Hex(0x3b342e), "NpcPistolGrip");
    const auto part = [&](const char* name, Vec3 at, Vec3 size, const std::shared_ptr<Material>& material) {
        SceneObject& piece = gun.AddChild(name, at);
        piece.Add<MeshRenderer>(Mesh::Box(size), material);
    };
    part("Slide", {0, 0.035f, 0.05f}, {0.03f, 0.03f, 0.17f}, steel);
    part("Frame", {0, 0.012f, 0.04f}, {0.028f, 0.018f, 0.13f}, steel);
    part("Grip", {0, -0.03f, -0.005f}, {0.028f, 0.085f, 0.035f}, grip);
    part("Guard", {0, -0.005f, 0.035f}, {0.01f, 0.02f, 0.04f}, steel);
}

void AddFists(SceneObject& set) {
    Weapons::MeleeWeapon& fists = set.AddChild("Fists").Add<Weapons::MeleeWeapon>();
    fists.AttackDelay = 1.1f;
}

}  // namespace

const SceneObject& GunmanWeaponsTemplate() {
    return Template("GunmanWeapons", [](SceneObject& root) {
        Enemy::WeaponForSmartHumanoidNPC& set = root.Add<Enemy::WeaponForSmartHumanoidNPC>();
        SceneObject& hand = root.AddChild("RightHandPlaceholder");
        set.RightHandWeaponPlaceholder = hand;
        // In the palm, the barrel along the fingers.
        SceneObject& pistol = hand.AddChild("Pistol", {0, -0.06f, 0.03f}, FromEuler(90, 0, 0));
        PistolModel(pistol);
        Weapons::RangedWeapon& gun = pistol.Add<Weapons::RangedWeapon>();
        gun.AttackDelay = 0.7f;
        gun.CartridgeSize = gun.Ammo = 8;
        AudioSource& bang = pistol.Add<AudioSource>();
        bang.SetClip(PistolShot());
        bang.SetPositional(true);
        bang.SetDistances(3, 60);
        AddFists(root);
    });
}

const SceneObject& FistsWeaponsTemplate() {
    return Template("FistsWeapons", [](SceneObject& root) {
        root.Add<Enemy::WeaponForSmartHumanoidNPC>();
        AddFists(root);
    });
}

}  // namespace Content::Npc
