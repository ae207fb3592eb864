#include "engine/storage/Preferences.h"

#include "engine/scene/World.h"

namespace Engine {

Preferences::Preferences() : store(World::Current().Options().DataFolder) {}

// Components may still set preferences while they are destroyed, after the quit hooks.
Preferences::~Preferences() {
    store.Save();
}

PreferenceStore& Preferences::Store() {
    return World::Get<Preferences>().store;
}

void Preferences::OnPause(bool paused) {
    if (paused) store.Save();
}

void Preferences::OnQuit() {
    store.Save();
}

}  // namespace Engine
