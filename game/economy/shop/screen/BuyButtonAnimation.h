#pragma once

#include "game/Game.h"

namespace Engine {
class AudioSource;
class Image;
}  // namespace Engine

namespace Game::Shop {

/// The flash over the buy button after a purchase: a sound, a glow that fades and a spark that stretches out, in
/// real time so that it plays in the stopped game of the shop. Its object switches itself off when done.
class BuyButtonAnimation final : public Component {
public:
    Ref<AudioSource> Sound;
    Ref<Image> BackGLow;
    Ref<Image> Spark;

private:
    void OnEnable() override;
};

}  // namespace Game::Shop
