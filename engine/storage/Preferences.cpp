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

// A store that could not be written waits for the next save that is asked for, rather than trying again every frame.
void Preferences::EndFrame() {
    if (store.IsKept() && !store.IsFailing() && store.HasUnsavedChanges()) store.Save();
}

void Preferences::OnPause(bool paused) {
    if (paused) store.Save();
}

void Preferences::OnQuit() {
    store.Save();
}

}  // namespace Engine
