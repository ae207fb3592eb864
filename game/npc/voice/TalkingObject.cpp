/*
 * Finds the phrase of the requested kind, picks one of its clips at random and rolls the phrase's
 * chance. All kinds share one pause, so a line of one kind also holds back the others.
 */
#include "game/npc/voice/TalkingObject.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "game/npc/shell/BaseNPC.h"

namespace Game::Enemy {

void TalkingObject::OnCreate() {
    audioSource = Find<AudioSource>();
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    if (Time::Now() < nextAvaibleTalkTime) return;
    // Only the first entry of a type counts; clips under a second entry of that type are never
    // picked.
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const AudioClip& clip = phrase->Clips[Random().Range(0, static_cast<int>(phrase->Clips.size()))];
    if (!clip) return;
    if (Random().Value() <= phrase->ChanceToProc && audioSource) {
        audioSource->SetClip(clip);
        audioSource->Play();
        // A 3 s clip said here blocks talk for 6 s from its start; a missed roll blocks for 3 s,
        // so asking every frame does not roll every frame.
        nextAvaibleTalkTime = Time::Now() + SuccessfulPhraseCooldownCounter * clip.Length();
    } else {
        nextAvaibleTalkTime = Time::Now() + clip.Length();
    }
}

bool TalkingObject::IsGreetingAvaible() {
    if (!parentNPC) parentNPC = FindInParents<BaseNPC>();
    return parentNPC && parentNPC->CurrentControllerType() == NPCControllerType::Simple;
}

}  // namespace Game::Enemy
