// The five superpowers: the laser beam and the flame jet, and the thrown web, balloon and bubble with their
// 30-second cooldowns counted down on the game screen.

#include "engine/canvas/Label.h"
#include "engine/canvas/Selectable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/ui/hud/UIGame.h"
#include "game/weapons/powers/PowerGuidedMove.h"

namespace Game {
namespace {

// Starts the powers from the step's input, keeps them from overlapping and runs the cooldowns of
// the three throws. Each start passes PowerRefused, raises its own busy flag, turns the body to
// the aim and schedules the call that lowers the flag. Beams spawn their effect at once, while
// throws only trigger the hand animation and leave the spawning to WebSpawn, which picks the
// effect by the flag that is up. Separately, a timer that re-arms itself every second counts the
// cooldowns down, gives back the ready flags and updates the player's buttons. These values index
// Effects and SpawnPoints, so their order must match those lists.
enum Power { Laser = 0, Flame = 1, Web = 2, Balloon = 3, Bubble = 4 };

// Used both for the life of the beam's effect and for its busy flag, so the two end together.
constexpr float BeamSeconds = 4.5f;
constexpr float ThrowSeconds = 1.5f;  ///< Of the throw's action; the hand lets go before its end.
constexpr float Cooldown = 30;
constexpr float TargetSearchRadius = 30;
constexpr Color ReadyColor{0, 1, 0, 1};
// One trigger serves all three throws; the busy flags tell them apart.
constexpr AnimatorKey WebThrowHash{"IsWebThrow"};

// These indices run 0 web, 1 balloon, 2 bubble and are not the Power values. The result is null
// without a game screen.
Ref<Label> TimerText(int text) {
    const Ref<UI::UIGame> screen = UI::UIGame::Instance();
    if (!screen) return nullptr;
    switch (text) {
        case 0: return screen->netTimerText;
        case 1: return screen->ballonTimerText;
        default: return screen->bubbleTimerText;
    }
}

}  // namespace

// The first look at the game screen waits a second; Delay then starts the repeating timer.
void AnimationController::OnEnable() {
    CallAfter("Delay", 1, [this] { Delay(); });
}

void AnimationController::OnDisable() {
    // The countdown stops with the body: a new one starts when it comes back, so two never run at once.
    CancelCalls("Delay");
    CancelCalls("Timer");
}

// Shooting cuts a running beam short by destroying the effect and lowering both beam flags. The
// inputs are then tried in a fixed order, and each power that starts raises its flag at once: with
// laser and flame asked for in the same step, the laser starts and the flame is refused.
void AnimationController::HandlePowers() {
    if (particle && player && player->IsShooting()) {
        Destroy(particle);
        particle = nullptr;
        isLaser = isFlame = false;
    }
    if (input.laser) LaserEffectThrow();
    if (input.flame) FlameEffectThrow();
    if (isNetReady && input.webthrow) WebthrowEffectThrow();
    if (isBallonReady && input.ballonthrow) BallonthrowEffectThrow();
    if (isBubbleReady && input.bubblethrow) BubblethrowEffectThrow();
}

// This handler and the four after it each repeat one branch of HandlePowers. Calling one in the
// same step as HandlePowers does not start the power twice, because the busy flag refuses the
// second start.
void AnimationController::OnLaserHandle() {
    if (input.laser) LaserEffectThrow();
}
void AnimationController::OnFlameHandle() {
    if (input.flame) FlameEffectThrow();
}
void AnimationController::OnWebthrowHandle() {
    if (isNetReady && input.webthrow) WebthrowEffectThrow();
}
void AnimationController::OnBallonthrowHandle() {
    if (isBallonReady && input.ballonthrow) BallonthrowEffectThrow();
}
void AnimationController::OnBubblethrowHandle() {
    if (isBubbleReady && input.bubblethrow) BubblethrowEffectThrow();
}

// Powers need the body on the ground, off the wall, not shooting and with no rope action running.
// A bubble throw in progress counts as busy only for the throws; the flame tests it separately.
bool AnimationController::PowerRefused(bool throwing) const {
    const bool busy = isLaser || isFlame || isWebthrow || isBallonthrow || (throwing && isBubblethrow);
    const bool shooting = player && player->IsShooting();
    return busy || _hasWall || shooting || ropeIsActive || !AnimOnGround;
}

// Only the horizontal part of the aim turns the body, so it stays upright. Aimed straight up or
// down, that part is zero and the body keeps its facing.
void AnimationController::FaceTheAim() {
    const Vec3 flat = Flat(RopeAimRay().Direction);
    if (LengthSquared(flat) > 0) GetTransform().SetRotation(LookRotation(Normalized(flat)));
}

// The turn comes before the spawn point is read, so a point attached to the body is already in its
// new place. With a parent the beam follows it. Without an effect or a spawn point nothing
// appears, yet the power still takes its full time.
void AnimationController::StartBeam(int index) {
    SetCrosshairHidden(true);
    FaceTheAim();
    if (const Ref<const SceneObject>& effect = Effects[index]; effect && SpawnPoints[index]) {
        const Transform& at = *SpawnPoints[index];
        particle = Instantiate(*effect, {.Position = at.Position(), .Rotation = at.Rotation()});
        if (Parents[index]) particle->GetTransform().SetParent(Parents[index]);
        Destroy(particle, BeamSeconds);
    }
}

void AnimationController::LaserEffectThrow() {
    if (PowerRefused(false)) return;
    isLaser = true;
    StartBeam(Laser);
    CallAfter("LaserActiveFlase", BeamSeconds, [this] { LaserActiveFlase(); });
}

void AnimationController::FlameEffectThrow() {
    if (PowerRefused(false) || isBubblethrow) return;
    isFlame = true;
    StartBeam(Flame);
    CallAfter("FlameActiveFlase", BeamSeconds, [this] { FlameActiveFlase(); });
}

void AnimationController::StartThrow() {
    SetCrosshairHidden(true);
    FaceTheAim();
    MainAnimator->SetTrigger(WebThrowHash);
}

// The ready flag and the countdown are set together: with the flag cleared alone and the time
// still at zero, the next tick would make the web ready again. A refused throw leaves both
// untouched and so costs no cooldown.
void AnimationController::WebthrowEffectThrow() {
    if (PowerRefused(true)) return;
    isNetReady = false;
    netTime = Cooldown;
    isWebthrow = true;
    StartThrow();
    CallAfter("WebThrowActiveFlase", ThrowSeconds, [this] { WebThrowActiveFlase(); });
}

void AnimationController::BallonthrowEffectThrow() {
    if (PowerRefused(true)) return;
    isBallonReady = false;
    ballonTime = Cooldown;
    isBallonthrow = true;
    StartThrow();
    CallAfter("BallonthrowActiveFlase", ThrowSeconds, [this] { BallonthrowActiveFlase(); });
}

void AnimationController::BubblethrowEffectThrow() {
    if (PowerRefused(true)) return;
    isBubbleReady = false;
    bubbleTime = Cooldown;
    isBubblethrow = true;
    StartThrow();
    CallAfter("BubblethrowActiveFlase", ThrowSeconds, [this] { BubblethrowActiveFlase(); });
}

// Has to run while the throw's busy flag is up, within 1.5 seconds of the start, or no effect is
// chosen. The effect faces where the camera looks, or where the body faces if there is no camera.
void AnimationController::WebSpawn() {
    const int index = isWebthrow ? Web : isBallonthrow ? Balloon : isBubblethrow ? Bubble : -1;
    if (index >= 0 && Effects[index] && SpawnPoints[index]) {
        const Ref<Transform> camera = cameraTransform;
        const Quat facing = camera ? camera->Rotation() : GetTransform().Rotation();
        particle = Instantiate(*Effects[index], {.Position = SpawnPoints[index]->Position(), .Rotation = facing});
        if (const Ref<Weapons::PowerGuidedMove> mover = particle->Find<Weapons::PowerGuidedMove>()) {
            mover->spawnPoint = SpawnPoints[index];
        }
    }
    const Vec3 centre = overlapSpherePoint ? overlapSpherePoint->Position() : GetTransform().Position();
    hitColliders = Physics::OverlapSphere(centre, TargetSearchRadius);
    const Ref<Weapons::PowerGuidedMove> mover = particle ? particle->Find<Weapons::PowerGuidedMove>() : nullptr;
    if (!mover) return;
    // The first collider with the Model tag becomes the target, in the order the overlap returns
    // them and not by distance. Without one, the mover's target is left as it was.
    for (const Ref<Collider>& collider : hitColliders) {
        if (!collider || !collider->GetObject().HasTag(Tags::Model)) continue;
        mover->target = collider->GetTransform();
        break;
    }
}

void AnimationController::LaserActiveFlase() {
    isLaser = false;
    SetCrosshairHidden(false);
}
void AnimationController::FlameActiveFlase() {
    isFlame = false;
    SetCrosshairHidden(false);
}
void AnimationController::WebThrowActiveFlase() {
    isWebthrow = false;
    SetCrosshairHidden(false);
}
void AnimationController::BallonthrowActiveFlase() {
    isBallonthrow = false;
    SetCrosshairHidden(false);
}
void AnimationController::BubblethrowActiveFlase() {
    isBubblethrow = false;
    SetCrosshairHidden(false);
}

// Looks up the button and animator of each label that already exists, then starts the ticking.
// SetTimerText searches again for those still missing.
void AnimationController::Delay() {
    for (int text = 0; text < 3; ++text) {
        if (const Ref<Label> label = TimerText(text)) FindTimerHolder(*label, TimerButton(text), TimerAnimator(text));
    }
    Timer();
}

// The text may sit in a box of its own on the button; the animator is the button's own, never a panel's above it.
void AnimationController::FindTimerHolder(const Label& label, Ref<Selectable>& button, Ref<Animator>& animator) {
    const Ref<Transform> holder = label.GetTransform().Parent();
    if (!holder) return;
    button = holder->FindInParents<Selectable>();
    animator = button ? button->Find<Animator>() : holder->Find<Animator>();
}

void AnimationController::Timer() {
    TickCountdown(netTime, isNetReady, 0);
    TickCountdown(ballonTime, isBallonReady, 1);
    TickCountdown(bubbleTime, isBubbleReady, 2);
    CallAfter("Timer", 1, [this] { Timer(); });
}

// Takes one second off per tick. A throw sets 30, the next tick shows "0:29", and the tick that
// reaches zero shows "0:0"; only the tick after that makes the power ready. Once ready with no
// time left, neither branch runs and the label is left alone.
void AnimationController::TickCountdown(float& time, bool& ready, int text) {
    if (time <= 0 && !ready) {
        ready = true;
        SetTimerText(text, "Ready", ReadyColor, true);
    } else if (time > 0) {
        time -= 1;
        const int left = RoundToInt(time);
        // Seconds are not padded: nine seconds left reads "0:9".
        SetTimerText(text, std::to_string(left / 60) + ":" + std::to_string(left % 60), color, false);
    }
}

// Only the display is limited to the player. The caller has already changed the time and the ready
// flag, so the cooldowns of other bodies run the same way.
void AnimationController::SetTimerText(int text, const std::string& value, Color tint, bool ready) {
    // The game screen counts down the player's throws, not those of any other body the motor drives.
    const Ref<Label> label = isPlayer ? TimerText(text) : nullptr;
    if (!label) return;
    label->SetText(value);
    label->SetColor(tint);
    Ref<Selectable>& button = TimerButton(text);
    Ref<Animator>& animator = TimerAnimator(text);
    if (!button || !animator) {
        Ref<Selectable> foundButton;
        Ref<Animator> foundAnimator;
        FindTimerHolder(*label, foundButton, foundAnimator);
        // Only the missing reference is filled in, so one that is already set is kept.
        if (!button) button = foundButton;
        if (!animator) animator = foundAnimator;
    }
    if (button) button->SetInteractable(ready);
    if (animator) animator->SetEnabled(ready);
}

Ref<Selectable>& AnimationController::TimerButton(int text) {
    return text == 0 ? netTimerBtn : text == 1 ? baloonTimerBtn : bubbleTimerBtn;
}

Ref<Animator>& AnimationController::TimerAnimator(int text) {
    return text == 0 ? netTimerAnim : text == 1 ? baloonTimerAnim : bubbleTimerAnim;
}

}  // namespace Game
