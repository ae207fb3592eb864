// Pictures of the island city: from the air, and each district from the street.
#include "content/city/Buildings.h"
#include "content/city/CityBuilder.h"
#include "content/scenes/GamePlay.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/CameraManager.h"
#include "game/core/daynight/DayNightManager.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;
using Content::City::StreetPlan;

const StreetPlan& Plan() {
    static const StreetPlan plan = StreetPlan::Generate(Content::City::CitySeed);
    return plan;
}

constexpr double StreetLife = 60;  ///< Seconds of play before a street picture.

/// A point of the plan at eye height: a node's position plus an offset in metres.
Vec3 Eye(int i, int j, Vec2 offset, float height = 1.7f) {
    const Vec2 p = Plan().NodePosition(i, j) + offset;
    return {p.x, height, p.y};
}

/// Lets the city run for a minute of play at the time of day it had, so that every street is seen in daylight.
void LiveHoldingTheDay(Harness::Stage& stage) {
    const Ref<Game::DayNightManager> day = Game::DayNightManager::Instance();
    const float length = day ? day->secondsInDay : 0;
    if (day) day->secondsInDay = 1e9f;
    stage.AdvanceSeconds(StreetLife);
    if (day) day->secondsInDay = length;
}

/// A point of the ground at `height`: a place in the plan plus an offset in metres.
Vec3 Ground(Vec2 place, Vec2 offset, float height = 1.7f) {
    return {place.x + offset.x, height, place.y + offset.y};
}

/// Puts the main camera at `from`, looking at `at`; a far view sees further through a thinner haze. A street view
/// then lets the city live around the camera for a while, as it does around a player, so that its people are out.
std::function<void(Harness::Stage&)> Look(Vec3 from, Vec3 at, float fieldOfView = 60, bool far = false) {
    return [=](Harness::Stage& stage) {
        const Ref<SceneObject> camera = FindObject(Content::Scenes::MainCameraName);
        Game::CameraManager::Instance()->SetEnabled(false);  // these views are set by hand, away from the hero
        camera->GetTransform().SetPose(from, LookRotation(at - from));
        Engine::Camera& view = *camera->Find<Engine::Camera>();
        view.FieldOfView = fieldOfView;
        view.FarClip = far ? 4000 : 600;
        Environment& environment = World::Get<RenderSystem>().Environment;
        environment.FogStart = far ? 700 : 120;
        environment.FogEnd = far ? 3000 : 560;
        if (!far) LiveHoldingTheDay(stage);
    };
}

GallerySet Pictures() {
    const StreetPlan& plan = Plan();
    const int n = plan.Columns(), m = plan.Rows();
    const int ci = n / 2, cj = m / 2;
    return {
        "GamePlay",
        {
            {"city-aerial", Look({-560, 380, -640}, {20, 0, 40}, 45, true)},
            {"city-downtown", Look(Eye(ci - 1, cj - 1, {-9, -9}), Eye(ci, cj, {0, 0}, 25))},
            {"city-housing", Look(Eye(1, m - 2, {9, -10}), Eye(3, m - 2, {0, -14}, 3))},
            {"city-port", Look(Eye(n, 1, {-14, -4}), Eye(n, 2, {20, 0}, 6))},
            {"city-park", Look(Eye(ci - 2, cj, {9, 9}), Eye(ci - 1, cj + 1, {-20, -15}, 4))},
            // Up the path to the fountain, where the walks through the park meet.
            {"city-park-fountain", Look(Ground(Content::City::BuildableArea(plan, ci - 2, cj).Center(), {-2, -24}),
                                        Ground(Content::City::BuildableArea(plan, ci - 2, cj).Center(), {0, 0}, 1))},
            // From the promenade between two palms, along the sand.
            {"city-beach", Look(Eye(1, 0, {11, -22}, 2.2f), Eye(5, 0, {0, -52}, 0))},
        }};
}

const bool added = AddToGallery(Pictures());

}  // namespace
}  // namespace Playtest
