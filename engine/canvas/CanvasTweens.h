#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {
class CanvasGroup;
class CanvasRect;
class Graphic;
class Image;
}  // namespace Engine

/// Tweens of interface properties. Like all tweens they count game time unless set to real time, which interface
/// animation usually wants so that it moves in a paused game.
namespace Engine::Tweens {

TweenHandle Fade(Graphic& graphic, float alpha, float seconds);
TweenHandle Fade(CanvasGroup& group, float alpha, float seconds);
TweenHandle Tint(Graphic& graphic, Engine::Color color, float seconds);
TweenHandle MoveAnchored(CanvasRect& rect, Vec2 to, float seconds);
TweenHandle Resize(CanvasRect& rect, Vec2 size, float seconds);
TweenHandle Fill(Image& image, float amount, float seconds);

}  // namespace Engine::Tweens
