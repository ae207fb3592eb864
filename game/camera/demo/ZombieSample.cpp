/*
 * Draws the zombie sample's health bar and kill tally, and creates its enemies from templates.
 * Positions and sizes given as fractions are multiplied by the screen size each frame, so the
 * layout follows a resized window.
 */
#include "game/camera/demo/ZombieSample.h"

#include <fmt/format.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/camera/demo/DemoGui.h"

namespace Game {

namespace {

constexpr Vec2 BarSize{50, 200};  ///< Pixels.
constexpr float BarTaper = 5;     ///< Pixels the full bar loses as it empties.

Vec2 ScreenSize() {
    const auto size = World::Get<RenderSystem>().ScreenSize();
    return {float(size.Width), float(size.Height)};
}

}  // namespace

void HealthBar::OnFrame() {
    const Vec2 screen = ScreenSize();
    const Vec2 at{PosX * screen.x, PosY * screen.y};
    DemoGui::Picture({at.x, at.y, BarSize.x, BarSize.y}, HealthBarEmpty);
    if (health <= 0.1f) return;
    // Two pixels stand for each point of health. At 75 the drop is 200 - 150 = 50 and the taper
    // 0.25 * 5 = 1.25, which leaves a bar 148.75 high.
    const float drop = BarSize.y - 2 * health;
    const float taper = std::min(std::max(1 - health / 100, 0.0f), 1.0f) * BarTaper;
    DemoGui::Picture({at.x, at.y + drop, BarSize.x, BarSize.y - drop - taper}, HealthBarFull);
}

void ZombieHUD::OnFrame() {
    const Vec2 screen = ScreenSize();
    Vec2 size = Size * screen;
    if (HUD && HUD->Width() > 0 && HUD->Height() > 0) {
        const float aspect = float(HUD->Width()) / float(HUD->Height());
        // The side that is too long gives way: a 160 by 280 box and a picture of aspect 0.5 give
        // 140 by 280.
        size = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
    }
    DemoGui::Picture({Position.x * screen.x, Position.y * screen.y, size.x, size.y}, HUD);
    Text = fmt::format("{}\n\n{}", worms, zombies);
    DemoGui::Text({Pos2.x * screen.x, Pos2.y * screen.y, size.x, size.y}, Text, Size2 * screen.y);
}

Ref<SceneObject> ZombieSpawner::SpawnZombieAt(Vec3 point) {
    if (!ZombiePrefab) return nullptr;
    return &Instantiate(*ZombiePrefab, {.Position = point, .Rotation = NoRotation});
}

Ref<SceneObject> ZombieSpawner::SpawnWormAt(Vec3 point) {
    if (!WormPrefab) return nullptr;
    return &Instantiate(*WormPrefab, {.Position = point, .Rotation = NoRotation});
}

void ZombieSpawner::SpawnHell() {
    // A missing template skips only its own kind, since each spawn checks for it separately.
    for (int i = 0; i < HellCount; ++i) {
        SpawnZombie();
        SpawnWorm();
    }
}

void ZombieSpawner::SpawnHellOnce() {
    if (spawnHell) return;
    // Only this path sets the flag; calling SpawnHell directly neither checks nor uses up the one
    // time.
    spawnHell = true;
    SpawnHell();
}

}  // namespace Game
