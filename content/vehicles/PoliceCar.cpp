/*
 * Fits a siren to a finished car. One component on the car's root is given references to two halo
 * objects, an optional beacon mark and a positional sound source, all hung under the "Lights"
 * child. Both halos are left inactive and the source does not play on enable, so nothing glows or
 * wails until something drives them.
 */
#include "content/vehicles/PoliceCar.h"

#include "content/vehicles/CarMeshes.h"
#include "content/vehicles/CarModels.h"
#include "content/vehicles/VehicleSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/police/PoliceSiren.h"

namespace Content::Vehicles {

namespace {

/// A soft halo over one half of the light bar, seen from every side.
SceneObject& Glow(SceneObject& parent, std::string name, Vec3 at, Color colour) {
    SceneObject& glow = parent.AddChild(std::move(name), at);
    ParticleSystem& halo = glow.Add<ParticleSystem>();
    halo.Lifetime = {0.08f, 0.08f};
    // No speed and local space keep the halo fixed to the bar instead of trailing behind a moving
    // car.
    halo.Speed = {0, 0};
    halo.Size = {1.1f, 1.3f};
    halo.Rate = 50;
    halo.ConeAngle = 0;
    halo.StartColor = colour;
    halo.Space = ParticleSpace::Local;
    glow.SetActive(false);
    return glow;
}

}  // namespace

void AddSiren(SceneObject& root, const CarModel& model, const CarLayout& layout) {
    // Midway along the roof, nudged by 0.05: a screen edge at 0.4 and a rear edge at -0.8 give
    // -0.15.
    const float barZ = (layout.ScreenAt(model.Roof) + layout.RearAt(model.Roof)) / 2 + 0.05f;
    const float barY = model.Roof + 0.16f;
    // "Lights" must already exist under the root; "Beacons" below may be absent.
    SceneObject& lights = root.GetTransform().FindChild("Lights")->GetObject();
    Game::Vehicle::PoliceSiren& siren = root.Add<Game::Vehicle::PoliceSiren>();
    siren.RedLight = Glow(lights, "RedLight", {-0.3f, barY, barZ}, Color{1, 0.2f, 0.2f, 0.8f});
    siren.BlueLight = Glow(lights, "BlueLight", {0.3f, barY, barZ}, Color{0.3f, 0.45f, 1, 0.8f});
    // The light bar itself blinks while the siren works, and is dark when it stops.
    if (const Ref<Transform> beacons = lights.GetTransform().FindChild("Beacons")) siren.RedMark = beacons->GetObject();
    AudioSource& wail = lights.AddChild("Siren", {0, barY, barZ}).Add<AudioSource>();
    wail.SetPositional(true);
    wail.SetDistances(10, 160);
    wail.SetPlaysOnEnable(false);
    siren.SirenAudioSource = wail;
    siren.SirenSound = Horns().Siren;
}

}  // namespace Content::Vehicles
