#include "content/people/PlayerBody.h"

#include "content/people/HeroRagdoll.h"
#include "content/people/HeroStats.h"
#include "content/powers/HeroPowers.h"
#include "content/sounds/OneShotSounds.h"
#include "content/vehicles/CarDrivers.h"
#include "content/weapons/Arsenal.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/camera/events/CameraTrigger.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/character/sensors/PlayerSurfaceSensor.h"
#include "game/character/sensors/VehicleSensor.h"
#include "game/character/setup/PlayerInitializer.h"
#include "game/character/setup/PlayerSetuperHelper.h"
#include "game/core/Layers.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/weapons/controller/WeaponController.h"

namespace Content::People {

namespace {

/// The player's surface sensor probes as the hero's did, and also drowns him in a sunk vehicle.
void UsePlayerSurfaceSensor(SceneObject& hero, Player& player) {
    AnimationController& motor = *hero.Find<AnimationController>();
    const Ref<SurfaceSensor> old = motor.SurfaceSensor;
    if (!old || old.As<PlayerSurfaceSensor>()) return;
    SceneObject& holder = old->GetObject();
    const LayerMask probed = old->SurfaceLayerMask;
    const Vec3 offset = old->TransformPositionOffset;
    const float length = old->CheckingRayLenght;
    DestroyNow(old);
    PlayerSurfaceSensor& sensor = holder.Add<PlayerSurfaceSensor>();
    sensor.SurfaceLayerMask = probed;
    sensor.TransformPositionOffset = offset;
    sensor.CheckingRayLenght = length;
    sensor.player = player;
    motor.SurfaceSensor = sensor;
}

/// The trigger that pick-ups, metro stations and gems recognise the player by, round his waist.
void AddCharacterSensor(SceneObject& hero, Player& player) {
    SceneObject& holder = hero.AddChild("CharacterSensor");
    holder.SetLayer(Layer::CollisionSensor);
    holder.SetTag(Tags::Player);
    SphereCollider& trigger = holder.Add<SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(0.45f);
    trigger.SetCenter({0, 1, 0});
    player.CharacterSensor = holder.Add<CharacterSensor>();
}

/// His steps on land, and the splashes that take their place while he swims, on a source that follows the game-sound
/// volume (which pausing mutes).
void GiveFootsteps(SceneObject& hero, Player& player) {
    if (!hero.Find<AudioSource>()) hero.Add<AudioSource>();
    hero.Add<BaseSoundController>().IsInGameSound = true;
    player.footsteps = Sounds::Footsteps();
    player.SwimSplashes.clear();
    for (const PointSoundManager::AudioClipConfig& sound : Sounds::OneShotClips()) {
        if (sound.name == "Splash") player.SwimSplashes.push_back(sound.clip);
    }
}

}  // namespace

namespace {

/// A wider ball than the character sensor's, that notices the vehicles within a step or two of him.
void AddVehicleSensor(SceneObject& hero) {
    SceneObject& sensor = hero.AddChild("VehicleSensor");
    sensor.SetLayer(Layer::CollisionSensor);
    SphereCollider& trigger = sensor.Add<SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(1.5f);
    trigger.SetCenter({0, 1, 0});
    sensor.Add<Game::VehicleSensor>();
}

}  // namespace

void MakePlayer(SceneObject& hero) {
    Player& player = hero.Add<Player>();
    player.Faction = Factions::Faction::Player;
    player.SetNPCShootVectorOffset({0, 1.3f, 0});  // enemies aim at his chest and see him by it
    // Camera volumes in the level answer the player's capsule.
    hero.FindOrAdd<Game::Character::Events::CameraTrigger>();
    player.stats.upgradeValues = HeroUpgrades();
    player.rootModel = hero.GetTransform().Child(0).GetObject();
    player.Ragdoll = &HeroRagdollTemplate();
    player.RagdollWakeUper = &RagdollWakeUperTemplate();
    player.DriverStatusPrefab = &Vehicles::DriverStatusTemplate();
    GiveFootsteps(hero, player);

    Game::Weapons::WeaponController& weapons = Content::Weapons::ArmPlayer(hero);

    UsePlayerSurfaceSensor(hero, player);
    AddCharacterSensor(hero, player);
    AddVehicleSensor(hero);
    Content::Powers::EquipHero(hero, player);

    PlayerInitializer& initializer = hero.Add<PlayerInitializer>();
    PlayerSetuperHelper& setUp = hero.Add<PlayerSetuperHelper>();
    setUp.PlayerScript = player;
    setUp.WeaponController = weapons;
    setUp.Initializer = initializer;
}

}  // namespace Content::People
