/*
 * Turns the name of a menu button into a change of camera mode or a camera effect. SelectMode
 * finds the name in ModeTable and lets Apply push that row into the camera manager, the input
 * manager and the touch controls, in that order. PlayEffect compares the name with each effect it
 * knows and creates the match. The layout helpers place the buttons, so that menus share one grid.
 */
#include "game/camera/demo/DemoActions.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/FireKick.h"
#include "game/camera/effects/Gestures.h"
#include "game/camera/effects/Shakes.h"
#include "game/camera/effects/SpringEffects.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/touch/MobileControls.h"
#include "game/camera/modes/CameraMode.h"
#include "game/core/camera/CursorLocking.h"

namespace Game::DemoActions {

namespace {

using Character::Modes::Type;

constexpr float ButtonWidth = 150;
constexpr float ButtonHeight = 34;
constexpr float ButtonStep = 40;  ///< Pixels from one button to the next.
constexpr float FallImpact = 10;  ///< Metres a second of the landing that the fall button plays.

struct ModeButton {
    const char* Name;
    Type Mode;
    InputPreset Preset;
    MobileControls::Layout Layout;
};

// SelectMode compares these names by their full text, case included, so a menu must spell them
// exactly this way. Modes without a preset of their own borrow the third-person one.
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

// Without a camera manager nothing changes at all, not even the preset. The target is set before
// the mode is looked up, so it changes even when the scene lacks that mode.
void Apply(const ModeButton& button, Ref<Transform> target, Ref<Transform> showcase, ModeStyle style) {
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (!manager) return;
    manager->SetCameraTarget(std::move(target));
    if (const Ref<CameraManager::CameraMode> mode = manager->FindCameraModeByType(button.Mode)) {
        manager->SetMode(button.Mode);
        // The shop presents its item rather than the character.
        if (button.Mode == Type::Shop && showcase) mode->SetCameraTarget(std::move(showcase));
    }
    // Outside the lookup above on purpose of order: the preset, the layout, the cursor and the
    // effects follow the button whether or not the mode was found.
    InputManager::Instance().InputPreset = button.Preset;
    MobileControls::Instance().LoadLayout(button.Layout);
    if (style.LockCursor) {
        if (button.Mode == Type::ThirdPerson || button.Mode == Type::FPS) {
            CursorLocking::Lock();
        } else {
            CursorLocking::Unlock();
        }
    }
    if (style.StopEffects) {
        if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->StopAll();
    }
}

}  // namespace

void SelectMode(std::string_view name, Ref<Transform> target, Ref<Transform> showcase, ModeStyle style) {
    for (const ModeButton& button : ModeTable) {
        // The references are moved into the call and the loop runs on, so names in ModeTable must
        // stay unique: a second match would receive emptied references.
        if (button.Name == name) Apply(button, std::move(target), std::move(showcase), style);
    }
}

void PlayEffect(std::string_view name) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    if (name == "Earthquake") effects->Create<Earthquake>().Play();
    if (name == "Yes") effects->Create<Yes>().Play();
    if (name == "No") effects->Create<No>().Play();
    if (name == "FireKick") effects->Create<FireKick>().Play();
    if (name == "Stomp") effects->Create<Stomp>().Play();
    if (name == "Sprint") effects->Create<SprintShake>().Play();
    if (name == "Fall") {
        Fall& fall = effects->Create<Fall>();
        // Set before Play, so that the effect starts with this landing speed.
        fall.ImpactVelocity = FallImpact;
        fall.Play();
    }
    if (name == "Explosion") {
        ExplosionCFX& explosion = effects->Create<ExplosionCFX>();
        const Ref<Camera> camera = Camera::Main();
        const Vec3 at = camera ? camera->GetTransform().Position() : Vec3(0);
        // A random offset moves each blast a little way from the camera. Without a main camera the
        // blast is placed round the world origin.
        explosion.position = at + Random().InsideSphere();
        explosion.Play();
    }
}

Vec4 Slot(Vec2 origin, int index) {
    // The added one leaves the first place to the toggle: with origin.y at 10, index 0 lies at 50
    // and index 1 at 90, with 6 pixels between buttons.
    return {origin.x, origin.y + ButtonStep * float(index + 1), ButtonWidth, ButtonHeight};
}

Vec4 Head(Vec2 origin) {
    return {origin.x, origin.y, ButtonWidth, ButtonHeight};
}

}  // namespace Game::DemoActions
