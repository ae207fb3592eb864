#pragma once

#include <vector>

#include "game/Game.h"

namespace Game {

/// An advert placed in the world, seen only from up to `maxDistance` away.
class InWorldAd : public Component {
public:
    float maxDistance = 90;  ///< Metres from the camera.

private:
    void OnEnable() override;
};

/// How far away the in-world adverts are still seen: the camera widens it outside its start mode.
class AdVisibilityManager final : public Component {
public:
    /// The stored manager, else the scene's, else a new one on an object "AdVisibilityManager"; never none.
    static AdVisibilityManager& Instance();

    void Register(InWorldAd& ad);
    /// Every registered advert that still exists is seen up to this many metres away.
    void SetDistanceFactorAdObject(float maxDistance);

private:
    void OnCreate() override { instance = this; }

    static inline Ref<AdVisibilityManager> instance;

    std::vector<Ref<InWorldAd>> ads;
};

}  // namespace Game
