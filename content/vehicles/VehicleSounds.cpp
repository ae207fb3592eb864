#include "content/vehicles/VehicleSounds.h"

#include "content/sounds/Synth.h"

namespace Content::Vehicles {

namespace {

/// Half a second on each note; both notes fit whole cycles into their half, so the loop never clicks.
Engine::AudioClip TwoToneSiren() {
    Synth::Buffer siren(1.0f);
    for (const auto& [hz, start] : {std::pair{660.0f, 0.0f}, std::pair{880.0f, 0.5f}}) {
        siren.AddTone(hz, hz, 0.45f, start, 0.5f, 1000);
        siren.AddTone(2 * hz, 2 * hz, 0.12f, start, 0.5f, 1000);
    }
    return siren.Finish("PoliceSiren", 0.6f);
}

}  // namespace

const HornSounds& Horns() {
    static const HornSounds sounds{TwoToneSiren()};
    return sounds;
}

}  // namespace Content::Vehicles
