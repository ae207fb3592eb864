#include "engine/storage/Preferences.h"

#include <cstdlib>

#include "engine/scene/World.h"

namespace Engine {

namespace {

std::filesystem::path DataFolderOfWorld() {
    const std::filesystem::path& chosen = World::Current().Options().DataFolder;
    return chosen.empty() ? UserDataFolder() : chosen;
}

}  // namespace

Preferences::Preferences() : store(DataFolderOfWorld()) {}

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

std::filesystem::path UserDataFolder() {
    constexpr const char* folder = "merrovan";
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / folder;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / folder;
    }
    return folder;
}

}  // namespace Engine
