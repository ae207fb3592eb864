#pragma once

#include "game/Game.h"

namespace Game::Ads {

/// The one door through which the game asks for a rewarded video. No video service is linked in yet, so a request
/// is kept but never answered, as when no video is ready: whoever asks gets nothing and loses nothing.
class Controller final : public Component {
public:
    using VideoCallback = Callback<bool>;

    /// The one in the scene, else a new one on an object of its own that survives scene loads.
    static Controller& Instance();

    /// Shows a rewarded video; the callback hears true once the reward is earned, and nothing otherwise.
    static void RewardedVideo(VideoCallback callback);

    /// Whether a request is waiting for its video.
    bool HasPendingRequest() const { return static_cast<bool>(_customActionVideo); }

private:
    void OnCreate() override;

    static inline Ref<Controller> instance;
    VideoCallback _customActionVideo;
};

}  // namespace Game::Ads
