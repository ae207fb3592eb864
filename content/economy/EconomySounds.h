#pragma once

#include "content/Content.h"
#include "engine/audio/AudioClip.h"

namespace Content::Economy {

/// The take sounds of the pick-ups: a bright jingle of coins, a soft rising chime, a metal clack, a gun's click.
AudioClip CashSound();
AudioClip HealthSound();
AudioClip AmmoSound();
AudioClip WeaponSound();

}  // namespace Content::Economy
