/*
 * Keeps a list of the in-world adverts, which add themselves as they are enabled, and sets their
 * viewing distance together.
 */
#include "game/monetisation/ads/AdVisibilityManager.h"

namespace Game {

void InWorldAd::OnEnable() {
    AdVisibilityManager::Instance().Register(*this);
}

AdVisibilityManager& AdVisibilityManager::Instance() {
    if (!instance) instance = FindInScene<AdVisibilityManager>();
    if (!instance) instance = SceneObject::Create("AdVisibilityManager").Add<AdVisibilityManager>();
    return *instance;
}

void AdVisibilityManager::Register(InWorldAd& ad) {
    // Drops adverts that are gone and any earlier entry of this one, so enabling it again does not
    // list it twice.
    std::erase_if(ads, [&](const Ref<InWorldAd>& known) { return !known || known == &ad; });
    ads.emplace_back(ad);
}

void AdVisibilityManager::SetDistanceFactorAdObject(float maxDistance) {
    for (const Ref<InWorldAd>& ad : ads) {
        if (ad) ad->maxDistance = maxDistance;
    }
}

}  // namespace Game
