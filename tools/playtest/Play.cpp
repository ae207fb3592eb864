#include "tools/playtest/Play.h"

#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "content/Content.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/core/quality/QualityManager.h"
#include "game/npc/shell/BaseNPC.h"

namespace Playtest {

void EnterGamePlay(Harness::Stage& stage, int qualityLevel) {
    Content::RegisterScenes();
    // The scene's start applies the stored level: the far clip, the renderer's preset and the traffic densities.
    Game::QualityManager::ChangeQuality(qualityLevel, false);
    stage.EnterScene("GamePlay");
}

Ref<Game::Player> FindHero() {
    // The legs ask every frame, and a search of the scene walks the whole city: the hero found last is kept while he
    // lasts and is switched on, which is what a new search would find.
    static Ref<Game::Player> found;
    if (!found || !found->GetObject().IsSwitchedOn()) found = FindInScene<Game::Player>();
    return found;
}

Traffic CountTraffic() {
    Traffic traffic;
    for (const Ref<RigidBody>& body : FindAllInScene<RigidBody>()) {
        if (body->GetObject().Layer() == Game::Layer::BigDynamic) ++traffic.Vehicles;
    }
    // Everyone the traffic has spawned and the pools have not taken back: the townspeople, police and gang
    // members of the sidewalks.
    traffic.Pedestrians = static_cast<int>(FindAllInScene<Game::Enemy::BaseNPC>().size());
    return traffic;
}

int CountSceneObjects() {
    int count = 0;
    SearchScene(Inactive::Include, [&](const SceneObject&) {
        ++count;
        return false;
    });
    return count;
}

double ResidentMegabytes() {
    // The second field of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::optional<Vec2> ControlCentre(std::string_view name) {
    const Ref<SceneObject> control = FindObject(name);
    if (!control) return std::nullopt;
    const CanvasRect* rect = CanvasRect::Of(*control);
    if (!rect) return std::nullopt;
    return rect->ScreenRect().Center();
}

namespace {

float InterfaceScale() {
    return static_cast<float>(World::Get<RenderSystem>().ScreenSize().Height) / 1080.0f;
}

}  // namespace

Vec2 StickCentre() {
    return Vec2(40 + 280, 40 + 280) * InterfaceScale();
}

float StickReach() {
    return 110 * InterfaceScale();
}

Vec2 LookPadStart() {
    const PixelSize screen = World::Get<RenderSystem>().ScreenSize();
    return {static_cast<float>(screen.Width) * 0.7f, static_cast<float>(screen.Height) * 0.55f};
}

}  // namespace Playtest
