#pragma once

#include <filesystem>

#include "engine/scene/System.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine {

/// The world's preferences, kept in its data folder (the user's data folder when the world names none) and saved
/// whenever the program goes to the background, quits or ends.
class Preferences final : public System {
public:
    Preferences();
    ~Preferences() override;

    /// The current world's store.
    static PreferenceStore& Store();

    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    PreferenceStore store;
};

/// Where a user's own files for this game go: under the XDG data home, else under ~/.local/share, else in the
/// working folder.
std::filesystem::path UserDataFolder();

}  // namespace Engine
