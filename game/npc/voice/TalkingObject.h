#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/npc/voice/PhraseType.h"

namespace Engine {
class AudioSource;
}

namespace Game::Enemy {

class BaseNPC;

/// An NPC's voice: phrases by kind, each said with a chance, and a pause after each phrase or missed chance.
class TalkingObject final : public Component {
public:
    static constexpr float SuccessfulPhraseCooldownCounter = 2;  ///< A phrase said blocks talk for twice its length.

    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        std::vector<AudioClip> Clips;
        float ChanceToProc = 1;  ///< 0..1.
    };

    std::vector<Phrase> Phrases;

    void TalkPhraseOfType(PhraseType type);
    /// Only a quiet NPC greets.
    bool IsGreetingAvaible();
    float NextAvaibleTalkTime() const { return nextAvaibleTalkTime; }

private:
    void OnCreate() override;

    float nextAvaibleTalkTime = 0;  ///< Game time.
    Ref<AudioSource> audioSource;
    Ref<BaseNPC> parentNPC;
};

}  // namespace Game::Enemy
