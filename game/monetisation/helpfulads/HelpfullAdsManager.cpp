#include "game/monetisation/helpfulads/HelpfullAdsManager.h"

namespace Game::GlobalComponent::HelpfulAds {

Ref<HelpfullAdsManager> HelpfullAdsManager::Instance() {
    // No search of the scene: the hero asks in every step while he is hurt, and a scene without a manager would be
    // walked whole each time.
    return instance;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType kind, ResultCallback result) {
    if (pending) return;
    if (lastAnswerTime && Time::RealNow() - *lastAnswerTime < HelpTimerLength) return;
    pending = kind;
    pendingResult = std::move(result);
    OfferShown.Raise(kind);
}

void HelpfullAdsManager::Answer(bool earned) {
    if (!pending) return;
    pending.reset();
    lastAnswerTime = Time::RealNow();
    const ResultCallback result = std::exchange(pendingResult, nullptr);
    result(earned);
}

}  // namespace Game::GlobalComponent::HelpfulAds
