#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Keys.h"
#include "engine/scene/Scene.h"
#include "tools/harness/Fingers.h"

namespace Game {
class Player;
}

/// What the measuring commands share: the gameplay scene, the hero, what lives around him and the process's memory.
namespace Playtest {

using namespace Engine;

/// The gameplay scene at a quality level (6..9), entered on a stage that already exists.
void EnterGamePlay(Harness::Stage& stage, int qualityLevel);

/// The scene's hero; none between scenes.
Ref<Game::Player> FindHero();

/// Live traffic around the camera: vehicles are rigid bodies on the vehicles' layer, pedestrians the people other
/// than the player.
struct Traffic {
    int Vehicles = 0;
    int Pedestrians = 0;
};
Traffic CountTraffic();

/// Every object of the scene, switched off or not.
int CountSceneObjects();

/// Megabytes of memory that the process holds now, and the most it ever held.
double ResidentMegabytes();
double PeakResidentMegabytes();

/// The centre of a named interface control on the screen, where a finger goes; none when it is not there.
std::optional<Vec2> ControlCentre(std::string_view name);

/// The move stick's centre and the thumb's reach for a full run, in pixels of the current screen (the interface is
/// laid out for 1080 rows and scaled by height).
Vec2 StickCentre();
float StickReach();

/// The look pad: a finger that comes down on the right half of the screen and sweeps across it.
inline constexpr int LookFinger = 7;
Vec2 LookPadStart();

}  // namespace Playtest
