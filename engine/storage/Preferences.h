#pragma once

#include "engine/scene/System.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine {

/// The world's preferences, kept in its data folder. A change that was not saved at once, such as a plain key set by
/// itself, is saved at the end of the frame that made it, so what a frame showed survives the program being killed
/// after it; the store is also saved whenever the program goes to the background, quits or ends. A world without a
/// data folder keeps them in memory.
class Preferences final : public System {
public:
    Preferences();
    ~Preferences() override;

    /// The current world's store.
    static PreferenceStore& Store();

    void EndFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    PreferenceStore store;
};

}  // namespace Engine
