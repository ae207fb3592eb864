#pragma once

#include <optional>

#include "game/Game.h"
#include "game/monetisation/helpfulads/HelpfullAdsType.h"

namespace Game::GlobalComponent::HelpfulAds {

/// Offers help that a rewarded video buys (healing, stamina...), at most one offer at a time and never sooner than
/// `HelpTimerLength` after the player answered the last one.
class HelpfullAdsManager final : public Component {
public:
    using ResultCallback = Callback<bool>;

    float HelpTimerLength = 60;  ///< Seconds of real time between an answered offer and the next.
    /// Raised when an offer is put to the player; the interface shows it.
    Signal<HelpfullAdsType> OfferShown;

    /// The manager of the scene, which each one makes itself as it is created; none when the scene has none.
    static Ref<HelpfullAdsManager> Instance();

    /// Puts the offer to the player unless one is open or the last answer is too recent.
    void OfferAssistance(HelpfullAdsType kind, ResultCallback result);

    /// The offer waiting for the player's answer.
    std::optional<HelpfullAdsType> PendingOffer() const { return pending; }
    /// The player's answer to the open offer: true when the video was watched to the end.
    void Answer(bool earned);

private:
    void OnCreate() override { instance = this; }

    static inline Ref<HelpfullAdsManager> instance;

    std::optional<HelpfullAdsType> pending;
    ResultCallback pendingResult;
    std::optional<float> lastAnswerTime;  ///< Real-time seconds.
};

}  // namespace Game::GlobalComponent::HelpfulAds
