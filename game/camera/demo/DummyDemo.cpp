#include "game/camera/demo/DummyDemo.h"

#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/demo/DemoGui.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/FireKick.h"
#include "game/camera/effects/Gestures.h"
#include "game/camera/effects/Shakes.h"
#include "game/camera/effects/SpringEffects.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/touch/MobileControls.h"
#include "game/camera/modes/CameraMode.h"
#include "game/core/camera/CursorLocking.h"

namespace Game {

namespace {

using Character::Modes::Type;

constexpr float ButtonWidth = 150;
constexpr float ButtonHeight = 34;
constexpr float ButtonStep = 40;  ///< Pixels from one button to the next.

struct ModeButton {
    const char* Name;
    Type Mode;
    InputPreset Preset;
    MobileControls::Layout Layout;
};

constexpr ModeButton ModeTable[] = {
    {"ThirdPerson", Type::ThirdPerson, InputPreset::ThirdPerson, MobileControls::Layout::ThirdPerson},
    {"RTS", Type::RTS, InputPreset::RTS, MobileControls::Layout::RTS},
    {"RPG", Type::RPG, InputPreset::RPG, MobileControls::Layout::RPG},
    {"Orbit", Type::Orbit, InputPreset::Orbit, MobileControls::Layout::Orbit},
    {"LookAt", Type::LookAt, InputPreset::ThirdPerson, MobileControls::Layout::Empty},
    {"Dead", Type::Dead, InputPreset::ThirdPerson, MobileControls::Layout::Empty},
    {"FPS", Type::FPS, InputPreset::FPS, MobileControls::Layout::FPS},
    {"Debug", Type::Debug, InputPreset::ThirdPerson, MobileControls::Layout::Empty},
    {"Shop", Type::Shop, InputPreset::ThirdPerson, MobileControls::Layout::Empty},
    {"Empty", Type::None, InputPreset::ThirdPerson, MobileControls::Layout::Empty},
};

constexpr const char* EffectNames[] = {"Earthquake", "Yes", "No", "FireKick", "Stomp", "Fall", "Explosion"};

Vec4 Slot(Vec2 origin, int index) {
    return {origin.x, origin.y + ButtonStep * float(index + 1), ButtonWidth, ButtonHeight};
}

}  // namespace

void DummyDemo::OnCreate() {
    // Shakes that pick random offsets differ from run to run, as a demonstration should.
    SeedRandom(static_cast<std::uint64_t>(WallClock::Milliseconds() % 1000));
}

void DummyDemo::OnFrame() {
    DemoGui::Toggle({effectsGUIPos.x, effectsGUIPos.y, ButtonWidth, ButtonHeight}, displayEffects, "Camera effects");
    DemoGui::Toggle({gameModesGUIPos.x, gameModesGUIPos.y, ButtonWidth, ButtonHeight}, showGameModes, "Camera modes");
    if (displayEffects) EffectButtons();
    if (showGameModes) ModeButtons();
}

void DummyDemo::ModeButtons() {
    int index = 0;
    for (const ModeButton& button : ModeTable) {
        if (DemoGui::Button(Slot(gameModesGUIPos, index++), button.Name)) SelectMode(button.Name);
    }
}

void DummyDemo::EffectButtons() {
    int index = 0;
    for (const char* name : EffectNames) {
        if (DemoGui::Button(Slot(effectsGUIPos, index++), name)) PlayEffect(name);
    }
}

void DummyDemo::SelectMode(std::string_view name) {
    for (const ModeButton& button : ModeTable) {
        if (button.Name != name) continue;
        ApplyMode(button.Mode, button.Preset);
        MobileControls::Instance().LoadLayout(button.Layout);
        return;
    }
}

void DummyDemo::ApplyMode(Type type, InputPreset preset) {
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (!manager) return;
    manager->SetCameraTarget(player);
    // A scene may leave out modes; their buttons then only switch the preset.
    if (const Ref<CameraManager::CameraMode> mode = manager->FindCameraModeByType(type)) {
        manager->SetMode(type);
        // The shop presents its item rather than the character.
        if (type == Type::Shop && showcase) mode->SetCameraTarget(showcase);
    }
    InputManager::Instance().InputPreset = preset;
    if (type == Type::ThirdPerson || type == Type::FPS) {
        CursorLocking::Lock();
    } else {
        CursorLocking::Unlock();
    }
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->StopAll();
}

void DummyDemo::PlayEffect(std::string_view name) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    if (name == "Earthquake") effects->Create<Earthquake>().Play();
    if (name == "Yes") effects->Create<Yes>().Play();
    if (name == "No") effects->Create<No>().Play();
    if (name == "FireKick") effects->Create<FireKick>().Play();
    if (name == "Stomp") effects->Create<Stomp>().Play();
    if (name == "Fall") {
        Fall& fall = effects->Create<Fall>();
        fall.ImpactVelocity = 10;
        fall.Play();
    }
    if (name == "Explosion") {
        ExplosionCFX& explosion = effects->Create<ExplosionCFX>();
        const Ref<Camera> camera = Camera::Main();
        const Vec3 at = camera ? camera->GetTransform().Position() : Vec3(0);
        explosion.position = at + Random().InsideSphere();
        explosion.Play();
    }
}

}  // namespace Game
