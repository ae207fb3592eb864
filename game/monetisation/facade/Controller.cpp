/*
 * Holds the latest video request on a controller that is found or made on demand.
 */
#include "game/monetisation/facade/Controller.h"

namespace Game::Ads {

Controller& Controller::Instance() {
    if (!instance) instance = FindInScene<Controller>();
    if (!instance) {
        SceneObject& holder = SceneObject::Create("Controller");
        holder.KeepAcrossScenes();
        // Nothing is assigned here: the return below relies on OnCreate having filled `instance`.
        holder.Add<Controller>();
    }
    return *instance;
}

void Controller::OnCreate() {
    if (!instance) instance = this;
}

void Controller::RewardedVideo(VideoCallback callback) {
    // A new request replaces the waiting one, whose callback is then dropped.
    Instance()._customActionVideo = std::move(callback);
}

}  // namespace Game::Ads
