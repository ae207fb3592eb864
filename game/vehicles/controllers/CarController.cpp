/*
 * Turns the driver's throttle and steering into wheel torques, body forces, gear shifts, engine
 * pitch and brake effects for a car. Init takes the wheels, sounds and gear spacing from the
 * vehicle. From then on OnFrame steers, and each physics step measures speed first, because
 * braking, gears, sound and push all read it. DeInit closes the brakes and ends the drive, at once
 * or after the door animation has had its time. Speeds are in kilometres an hour, negative in
 * reverse.
 */
#include "game/vehicles/controllers/CarController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/camera/input/panels/Controls.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "game/weapons/effects/HitEffects.h"

namespace Game::Vehicle {

namespace {

constexpr float KmhPerMetrePerSecond = 3.6f;

// Without a player the stat is 1, so the products it enters stay unchanged.
float PlayerStat(const Ref<Player>& player, StatsList stat) {
    return player ? player->stats.GetPlayerStat(stat) : 1;
}

/// The car panel's stick and the keys that stand in for it add up, as on foot.
float DriverAxis(std::string_view name) {
    return Clamp(Controls::GetAxis(name) + PlatformInput::Axis(name), -1.0f, 1.0f);
}

}  // namespace

void CarController::Init(DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    wheels = vehicle.WheelColliders();
    steerWheels.clear();
    if (const Ref<SteeringWheels> steering = vehicle.FindInChildren<SteeringWheels>()) steerWheels = steering->Wheels;
    // Torques outlast a drive: StopVehicle leaves the brakes closed, and they would still hold the
    // wheels here.
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->BrakeTorque = 0;
        wheel->MotorTorque = 0;
    }
    carSpecific = vehicleSpecific.As<CarSpecific>();
    vehicleSound = nullptr;
    if (carSpecific && Find<VehicleSound>()) {
        vehicleSound = vehicle.SoundsPrefab;
        if (vehicleSound && !carSpecific->EngineSounds.empty()) vehicleSound->EngineSounds = carSpecific->EngineSounds;
        if (vehicleSound && carSpecific->GearShiftSound) vehicleSound->GearShiftSound = carSpecific->GearShiftSound;
        if (carSpecific->BrakeSound && BrakeAudioSource) {
            BrakeAudioSource->SetClip(carSpecific->BrakeSound);
            BrakeAudioSource->SetLoops(true);
        }
    }
    if (EngineAudioSource) EngineAudioSource->SetPitch(StartPitch);
    const float top = CalcMaxSpeed(false);
    // The speed range of one gear. With a top of 100, five gears and a last-gear share of 0.2, it
    // is (100 - 20) / 4 = 20, and the shift pause below becomes 100 / (20 * 5) = 1. A top speed of
    // zero gives no range, hence the fixed pause.
    speedToNextGear = (top - lastGearOverallPercentage * top) / (GearsCount - 1);
    shiftGearTimeOut = speedToNextGear > 0 ? top / (speedToNextGear * GearsCount) : 0.9f;
    currGear = 0;
    gearEffect = 1;
    averageSpeed = 0;
    isBraking = false;
    inited = true;
}

void CarController::DeInit(DeInitCallback callbackAfterDeInit) {
    // A second call returns here, and its callback is not run.
    if (!initialized) return;
    // Needs the wheel list, so it comes before the list is cleared.
    StopVehicle(false);
    if (EngineAudioSource) EngineAudioSource->Stop();
    if (BrakeAudioSource) BrakeAudioSource->Stop();
    // Stops OnFrame and the car's part of OnPhysicsStep, which would otherwise go on rewriting
    // steering and torques while the door animation plays.
    initialized = false;
    inited = false;
    engineEnabled = true;
    for (const Ref<SceneObject>& light : carSpecific ? carSpecific->Taillights : std::vector<Ref<SceneObject>>{}) {
        if (light) light->SetActive(false);
    }
    wheels.clear();
    steerWheels.clear();
    const bool doorAnimation =
        carSpecific && carSpecific->CarAnimator && drivableVehicle && drivableVehicle->AnimateGetInOut;
    if (!doorAnimation) {
        FinishDeInit(callbackAfterDeInit);
        return;
    }
    carSpecific->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, false);
    carSpecific->CarAnimator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
    // The callback waits in a member until the delayed call, or the DeInit without arguments,
    // hands it on.
    deInitAction = std::move(callbackAfterDeInit);
    CallAfter("DeferredDeInit", carSpecific->GetOutAnimationTime, [this] { DeferredDeInit(); });
}

// Back in its pool the controller is done at once: a door delay left running would end whatever drive takes the
// controller next.
void CarController::DeInit() {
    VehicleController::DeInit();
    if (!IsCallPending("DeferredDeInit")) return;
    CancelCalls("DeferredDeInit");
    DeferredDeInit();
}

void CarController::DeferredDeInit() {
    // The member is emptied before FinishDeInit runs, so whatever that sets off finds no old
    // callback.
    DeInitCallback action = std::move(deInitAction);
    deInitAction = nullptr;
    FinishDeInit(action);
}

// Getting in and getting out fire the same door trigger; the bool, true here and false in DeInit,
// tells them apart, so it is set first.
void CarController::Animate(DrivableVehicle& vehicle) {
    if (!carSpecific || !carSpecific->CarAnimator || !vehicle.AnimateGetInOut) return;
    carSpecific->CarAnimator->SetBool(CarSpecific::EnterInCarAnimatorBool, true);
    carSpecific->CarAnimator->SetTrigger(CarSpecific::LeftDoorOpenTrigger);
}

// A stopped car holds still: the motor lets go as the brakes close, or the wheels would drive it off empty.
void CarController::StopVehicle(bool inMoment) {
    if (inMoment && mainRigidbody) mainRigidbody->SetVelocity(Vec3(0));
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->MotorTorque = 0;
        wheel->BrakeTorque = BrakeTorque;
    }
}

void CarController::Drowning() {
    if (!inited) return;
    VehicleController::Drowning();
    if (EngineAudioSource) EngineAudioSource->Stop();
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->MotorTorque = 0;
        wheel->BrakeTorque = BrakeTorque;
    }
}

void CarController::Particles(const Contact& contact) {
    if (!ScratchParticles || contact.Points.empty()) return;
    const Vec3 normal = contact.Points.front().Normal;
    const Vec3 velocity = contact.RelativeVelocity;
    // The part of the velocity that lies along the surface, as a direction. With normal (0, 1, 0)
    // and velocity (3, -4, 0) it is (1, 0, 0), so the sliding speed tested next is 3 and the
    // cosine after it 3 / 5 = 0.6. Sparks need both a fast enough slide and a shallow enough
    // angle.
    const Vec3 sliding = Normalized(Cross(normal, Cross(velocity, normal)));
    if (std::abs(Dot(sliding, velocity)) <= minScratchVelocity) return;
    if (Dot(sliding, Normalized(velocity)) <= normalizedImpactAngle) return;
    PoolManager& pools = PoolManager::Instance();
    SceneObject& sparks =
        pools.GetFromPool(*ScratchParticles, contact.Points.front().Point, LookRotation(sliding + velocity));
    pools.ReturnToPoolWithDelay(sparks, 1);
}

void CarController::OnHit(Vec3 point) {
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Find()) sounds->PlaySoundAtPoint(point, "Hit");
    if (const Ref<Weapons::SparksHitEffect> sparks = Weapons::SparksHitEffect::Instance()) sparks->Emit(point);
}

// One wheel on the ground is enough, and a car without wheels gives false. The wheels come from
// the vehicle, as the controller's own list is empty after DeInit.
bool CarController::EnabledToExit() const {
    const std::vector<Ref<WheelCollider>> all =
        drivableVehicle ? drivableVehicle->WheelColliders() : std::vector<Ref<WheelCollider>>{};
    for (const Ref<WheelCollider>& wheel : all) {
        if (wheel->IsGrounded()) return true;
    }
    return false;
}

// Reverse has half the forward limit: a MaxSpeed of 100 with a stat of 1.2 allows 120 forwards and
// 60 backwards. Without a vehicle the limit is 0.
float CarController::CalcMaxSpeed(bool isReverse) const {
    const float base = drivableVehicle ? drivableVehicle->MaxSpeed : 0;
    return base * (isReverse ? 0.5f : 1.0f) * PlayerStat(player, StatsList::DrivingMaxSpeed);
}

// Only motion along the nose counts: 10 metres a second forwards gives 36, a pure sideways slide
// 0.
float CarController::CalcSpeedKmh() const {
    if (!mainRigidbody) return 0;
    return Dot(mainRigidbody->Velocity(), mainRigidbody->GetTransform().Forward()) * KmhPerMetrePerSecond;
}

bool CarController::OnGround() const {
    return AllWheelsGrounded();
}

// An empty wheel list counts as grounded, unlike in EnabledToExit.
bool CarController::AllWheelsGrounded() const {
    for (const Ref<WheelCollider>& wheel : wheels) {
        if (!wheel->IsGrounded()) return false;
    }
    return true;
}

void CarController::OnFrame() {
    if (!initialized) return;
    const float steer = DriverAxis(SteerAxeName) * SteerMaxAngle;
    for (const Ref<WheelCollider>& wheel : steerWheels) wheel->SteerAngle = steer;
    if (hitTimer > -1) hitTimer -= 2 * Time::Delta();
}

void CarController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (!initialized) return;
    speed = CalcSpeedKmh();
    const float throttle = DriverAxis(ThrottleAxeName);
    const float steer = DriverAxis(SteerAxeName);
    // Braking means throttle against the motion. Truncation makes speeds under 1 count as
    // standstill: at 0.9 with throttle -1 the product is 0, so the car starts to reverse instead
    // of braking for ever.
    isBraking = throttle * std::trunc(speed) < 0;
    BrakeEffect();
    // Braking was judged on the raw throttle above, so a disabled engine loses its pull but not
    // its brakes.
    const float pull = engineEnabled ? throttle : 0;
    ShiftGears(pull);
    ProceedEnginePitchSound(pull);
    if (!mainRigidbody) return;
    Push(pull);
    const float dt = Time::Delta();
    // The sign flips in reverse, so that the same stick position turns the body the other way, as
    // steered wheels do when rolling backwards.
    mainRigidbody->AddRelativeTorque(Axis::Up * (speed >= 0 ? 1.0f : -1.0f) * steer * RotateForce * dt);
    if (drivableVehicle) drivableVehicle->ApplyStabilization(dt * StabilizationForce);
}

// Torques stay on the wheels until rewritten, so a car that may not be pushed this step has its motor cleared;
// otherwise the last step's torque would carry it past its top speed.
void CarController::Push(float throttle) {
    const float top = CalcMaxSpeed(speed < 0);
    // Throttle against the motion is let through even above the limit. At 105 with a top of 100,
    // throttle 1 is refused and -1 accepted.
    const bool mayPush = std::abs(speed) < top || (throttle < 0 && speed > 0) || (throttle > 0 && speed < 0);
    if (!mayPush) {
        for (const Ref<WheelCollider>& wheel : wheels) {
            wheel->MotorTorque = 0;
            wheel->BrakeTorque = 0;
        }
        return;
    }
    const float dt = Time::Delta();
    // The body force needs every wheel on the ground; the wheel torques below are set in the air
    // too.
    if (AllWheelsGrounded()) {
        const float acceleration = drivableVehicle ? drivableVehicle->Acceleration : 1;
        mainRigidbody->AddRelativeForce(Axis::Forward * throttle * PullForce * dt * gearEffect * acceleration *
                                        PlayerStat(player, StatsList::CarAcceleration));
    }
    // The engine's torque is shared equally among the wheels; the check avoids dividing by zero
    // when there are none.
    const float perWheel = wheels.empty() ? 0 : throttle * EngineTorque / static_cast<float>(wheels.size()) * dt;
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->MotorTorque = isBraking ? 0 : perWheel;
        wheel->BrakeTorque = isBraking ? PullForce : 0;
    }
}

// Picks the gear from speed, at most one step per pause, and lets gearEffect, which scales the
// push, recover towards 1. During the pause, or with hardly any throttle or speed, neither
// changes.
void CarController::ShiftGears(float throttle) {
    const float dt = Time::Delta();
    shiftGearTimer -= dt;
    if (shiftGearTimer > 0) return;
    if (std::abs(throttle) < 0.2f || std::abs(speed) < 0.1f) return;
    const float n = speedToNextGear;
    int g = currGear;
    float rate = 1;
    if (speed <= 0 && g > 0) {
        g = 0;
        shiftGearTimer = shiftGearTimeOut;
    } else {
        // The recovery slows in higher gears and near the top of a gear. With n = 20, five gears,
        // gear 2 and speed 30 it is 1 - 0.5 * (0.4 + 0.5) = 0.55.
        rate = 1 - 0.5f * (static_cast<float>(g) / GearsCount + (speed - n * static_cast<float>(g - 1)) / n);
        if (speed > n && g <= GearsCount - 1 && speed > n * static_cast<float>(g)) {
            ++g;
            // An upshift halves the push, which then builds up again.
            gearEffect = 0.5f;
            shiftGearTimer = shiftGearTimeOut;
        } else if (g >= 2 && speed + 0.5f * n < n * static_cast<float>(g - 1)) {
            --g;
            shiftGearTimer = shiftGearTimeOut;
        }
    }
    currGear = g;
    gearEffect += (1 - gearEffect) * std::min(1.0f, std::abs(rate) * dt);
}

// Moves a share of the gap per step, capped at the whole gap so it cannot overshoot. At rate 5 and
// a step of 0.02 a tenth is covered: 1.0 towards 0.45 gives 0.945.
float CarController::PitchTowards(float pitch, float goal, float rate) const {
    return pitch + (goal - pitch) * std::min(1.0f, rate * Time::Delta());
}

void CarController::ProceedEnginePitchSound(float throttle) {
    if (!mainRigidbody || !EngineAudioSource) return;
    const float dt = Time::Delta();
    const float offset = carSpecific ? carSpecific->PitchOffset : 0;
    const float n = speedToNextGear > 0 ? speedToNextGear : 1;
    averageSpeed += (speed - averageSpeed) * std::min(1.0f, dt);
    float low, target, high;
    if (currGear > 1) {
        low = offset + 0.45f;
        // Pitch follows the smoothed speed within the gear and so falls on an upshift: with n =
        // 20, no offset and average speed 60, it is 1 in gear 3 and 0.75 in gear 4.
        target = offset + averageSpeed / (n * static_cast<float>(currGear));
        high = offset + 2;
    } else {
        low = offset + 0.4f;
        target = low + (std::abs(averageSpeed) / n + offset) * low;
        high = offset + 1.5f;
    }
    AudioSource& engine = *EngineAudioSource;
    // Coasting sinks to the idle pitch and returns before the clip is chosen, so the loop doesn't
    // change until throttle is applied again.
    if (std::abs(throttle) < 0.1f) {
        reducePitch = true;
        engine.SetPitch(PitchTowards(engine.Pitch(), low, 5));
        return;
    }
    ProceedEngineSound(currGear);
    if (isBraking) {
        reducePitch = true;
        engine.SetPitch(PitchTowards(engine.Pitch(), low, 5));
    } else if (reducePitch) {
        engine.SetPitch(std::clamp(PitchTowards(engine.Pitch(), target, 5), low, high));
        if (std::abs(engine.Pitch() - target) <= 0.01f) reducePitch = false;
    } else if (OnGround()) {
        engine.SetPitch(std::clamp(target, low, high));
    } else {
        // With a wheel off the ground, speed no longer guides the pitch, which drifts to half the
        // gear's maximum.
        engine.SetPitch(PitchTowards(engine.Pitch(), high / 2, high));
    }
}

void CarController::ProceedEngineSound(int id) {
    if (!vehicleSound || vehicleSound->EngineSounds.empty() || !EngineAudioSource) return;
    const int last = static_cast<int>(vehicleSound->EngineSounds.size()) - 1;
    // Gears beyond the last clip share it: with three clips, gear 5 plays index 2.
    const AudioClip& clip = vehicleSound->EngineSounds[static_cast<std::size_t>(std::clamp(id, 0, last))];
    AudioSource& engine = *EngineAudioSource;
    if (engine.Clip() != clip) {
        const Ref<PointSoundManager> sounds = PointSoundManager::Find();
        if (vehicleSound->GearShiftSound && sounds) {
            // The shift clicks once at the car while the new gear's loop takes over.
            sounds->PlaySoundAtPoint(GetTransform().Position(), vehicleSound->GearShiftSound, 1);
        }
        // The pitch is carried over to the new clip, so the glide goes on from where it was.
        const float pitch = engine.Pitch();
        engine.SetClip(clip);
        engine.SetPitch(pitch);
    }
    if (!engine.IsPlaying()) engine.Play();
}

void CarController::BrakeEffect() {
    if (!carSpecific || carSpecific->Taillights.empty()) return;
    if (BrakeAudioSource && BrakeAudioSource->Clip() && BrakeAudioSource->IsPlaying() != isBraking) {
        // The sound starts only above one gear range, but once playing it lasts until braking ends
        // or a wheel leaves the ground. With a range of 20, braking from 30 is still heard at 10,
        // while braking from 15 stays silent.
        if (std::abs(speed) > speedToNextGear && isBraking) {
            BrakeAudioSource->Play();
        } else {
            BrakeAudioSource->Stop();
        }
    }
    if (BrakeAudioSource && !AllWheelsGrounded()) BrakeAudioSource->Stop();
    const Ref<SceneObject>& first = carSpecific->Taillights.front();
    // The first light stands for all of them, so they are switched only when the braking state
    // changes.
    if (first && first->IsSwitchedOn() != isBraking) {
        for (const Ref<SceneObject>& light : carSpecific->Taillights) {
            if (light) light->SetActive(isBraking);
        }
    }
}

}  // namespace Game::Vehicle
