#pragma once

#include <vector>

#include "content/Content.h"
#include "game/npc/voice/TalkingObject.h"

namespace Content::Npc {

/// Short synthesised utterances, a set for each kind of phrase, in a voice of the given pitch (Hz): a hello, a cry of
/// alarm, a scream of flight and a shout of attack. Made once per pitch.
std::vector<Enemy::TalkingObject::Phrase> VoicePhrases(float pitch);

}  // namespace Content::Npc
