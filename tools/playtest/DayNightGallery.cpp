// Pictures of the city through the day, from the hero's camera, and of the look under the sea.
#include "content/Content.h"
#include "content/city/CityBuilder.h"
#include "content/city/StreetPlan.h"
#include "content/scenes/GamePlay.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/CameraManager.h"
#include "game/camera/events/UnderwaterEffect.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/core/quality/QualityManager.h"
#include "tools/harness/Picture.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

/// Runs the day quickly on to the sun angle `degrees`, then holds it there for the picture.
void RunDayTo(Harness::Stage& stage, float degrees) {
    Game::DayNightManager& day = *Game::DayNightManager::Instance();
    day.secondsInDay = 12;
    (void)stage.AdvanceUntil([&] { return std::abs(day.SunAngle - degrees) < 2; }, 30);
    day.secondsInDay = 1e9f;
}

/// The hero's camera in the street at that sun angle.
std::function<void(Harness::Stage&)> AtSunAngle(float degrees) {
    return [=](Harness::Stage& stage) { RunDayTo(stage, degrees); };
}

/// The hero's view turned up at the night sky over the street.
void LookingUp(Harness::Stage& stage) {
    Transform& camera = FindObject(Content::Scenes::MainCameraName)->GetTransform();
    Game::CameraManager::Instance()->SetEnabled(false);
    const Vec3 ahead = Normalized(Flat(camera.Forward()));
    camera.SetRotation(LookRotation(ahead + Vec3(0, 0.75f, 0)));
    stage.AdvanceFrames(1);
}

/// Back to the hero's camera.
std::function<void(Harness::Stage&)> GameCameraAt(float degrees) {
    return [=](Harness::Stage& stage) {
        Game::CameraManager::Instance()->SetEnabled(true);
        RunDayTo(stage, degrees);
    };
}

/// The camera under the harbour water, looking along the moored ship's hull towards the quay wall, with the surface
/// reported as the hero's sensor would.
void UnderTheSea(Harness::Stage& stage) {
    RunDayTo(stage, 90);
    Game::CameraManager::Instance()->SetEnabled(false);
    const Content::City::StreetPlan plan = Content::City::StreetPlan::Generate(Content::City::CitySeed);
    const float shipX = plan.Xs().back() + Content::City::Street::Margin + 9;
    float low = Infinity, high = -Infinity;
    for (int j = 0; j < plan.Rows(); ++j) {
        if (plan.CellDistrict(plan.Columns() - 1, j) != Content::City::District::Port) continue;
        low = std::min(low, plan.Zs()[j]);
        high = std::max(high, plan.Zs()[j + 1]);
    }
    const float shipZ = low < high ? (low + high) / 2 : 0;
    Transform& camera = FindObject(Content::Scenes::MainCameraName)->GetTransform();
    const Vec3 eye(shipX + 14, Content::City::WaterLevel - 1.8f, shipZ - 48);
    camera.SetPose(eye, LookRotation(Vec3(shipX - 4, Content::City::WaterLevel - 1.5f, shipZ - 10) - eye));
    Game::UnderwaterEffect& look = *Game::UnderwaterEffect::Instance();
    for (int frame = 0; frame < 3; ++frame) {
        look.SetDepth(Content::City::WaterLevel);
        stage.AdvanceFrames(1);
    }
    look.SetDepth(Content::City::WaterLevel);
}

/// One run of the scene through a day, a picture at each moment, as the gallery draws its scenes.
void DrawDay(const std::filesystem::path& folder) {
    Harness::Stage stage;
    Content::RegisterScenes();
    Game::QualityManager::ChangeQuality(Game::QualityManager::UltraQualityLevelIndex, false);
    stage.EnterScene("GamePlay");
    stage.AdvanceFrames(30);
    const std::pair<const char*, std::function<void(Harness::Stage&)>> moments[] = {
        {"daynight-day", AtSunAngle(70)},  {"daynight-dusk", AtSunAngle(168)},  {"daynight-night", AtSunAngle(250)},
        {"daynight-night-sky", LookingUp}, {"daynight-dawn", GameCameraAt(12)}, {"daynight-underwater", UnderTheSea},
    };
    for (const auto& [name, arrange] : moments) {
        arrange(stage);
        stage.AdvanceFrames(1);
        const std::filesystem::path file = folder / (std::string(name) + ".png");
        Harness::DrawToPng(file, 1280, 720);
        const Engine::FrameStats& drawn = World::Get<RenderSystem>().LastFrame();
        std::printf("%s: %d draws, %d shadow casters, %d triangles\n", file.c_str(), drawn.Drawn, drawn.ShadowCasters,
                    drawn.Triangles);
    }
}

const bool added = AddToGallery("daynight", DrawDay);

}  // namespace
}  // namespace Playtest
