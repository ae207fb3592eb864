/*
 * Turns trigger entries into camera changes and takes them back later. An entry by a marked
 * collider stores it in cameraTrigger and runs Act, which records the old state in the oldParam
 * fields and changedSet before changing anything. Leaving the volume or the countdown in OnFrame
 * calls Restore, which decides whether Undo may run and frees the trigger for the next entry.
 * Smooth changes of ranges go through the tweens list, which OnFrame advances whether or not the
 * event is active, so an undo can ease back after the trigger is freed.
 */
#include "game/camera/events/CameraEvent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/camera/CameraManager.h"
#include "game/camera/config/Config.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/events/CameraTrigger.h"
#include "game/camera/events/MessageReceiver.h"
#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Events {

namespace {

using Config::ConfigValue;

Modes::CameraMode* CurrentMode() {
    const Ref<CameraManager> manager = CameraManager::Instance();
    return manager ? manager->GetCurrentCameraMode().Get() : nullptr;
}

Config::Config* CurrentConfig() {
    Modes::CameraMode* mode = CurrentMode();
    return mode ? mode->Configuration() : nullptr;
}

// The pointer form of any_cast gives null for an empty value or another type instead of throwing,
// so an undo with nothing suitable remembered does nothing. The match is exact: a value stored as
// a double would not be found as a float.
template <class T>
const T* Held(const std::any& value) {
    return std::any_cast<T>(&value);
}

bool HoldsText(const std::any& value) {
    const std::string* text = Held<std::string>(value);
    return text && !text->empty();
}

}  // namespace

void CameraEvent::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Find<CameraTrigger>()) {
        // While one marked collider is held, another entry by a marked collider neither acts again
        // nor restarts the countdown. Acting twice would overwrite the remembered values with the
        // already changed ones.
        if (cameraTrigger) return;
        cameraTrigger = other;
        Act();
    }
    if (RestoreOnTimeout) restorationTimeout = RestoreTimeout;
}

// Runs the action chosen by Type. A look-at event changes nothing on entry; it just remembers the
// mode's type for Undo.
void CameraEvent::Act() {
    switch (Type) {
        case EventType::Effect:
            if (const Ref<EffectManager> effects = EffectManager::Instance()) {
                if (const Ref<Game::CameraEffect> effect = effects->Create(CameraEffect)) effect->Play();
            } else {
                Log::Error("Camera event {}: there is no camera effect manager", GetObject().Name());
            }
            break;
        case EventType::ConfigParam: ChangeParam(); break;
        case EventType::ConfigMode: SwitchConfigMode(); break;
        case EventType::LookAt: RememberLookAt(); break;
        case EventType::CustomMessage:
            if (CustomObject && !StringParam0.empty()) Send(StringParam0);
            break;
    }
}

void CameraEvent::ChangeParam() {
    Config::Config* config = CurrentConfig();
    if (!config) {
        Log::Warning("Camera event {}: the current camera mode has no parameter set to change", GetObject().Name());
        return;
    }
    const std::string mode = config->GetCurrentMode();
    oldParam2 = mode;
    // Has to be set before the switch below, because EasingTowards looks for changes on
    // changedSet.
    changedSet = *config;
    if (StringParam0.empty()) return;
    const std::string& key = StringParam0;
    oldParam0 = key;
    switch (ConfigParamValueType) {
        case ConfigValue::Bool:
            oldParam1 = config->GetBool(mode, key);
            config->SetBool(mode, key, ConfigParamBool);
            break;
        case ConfigValue::Range: {
            // Suppose an undo is easing from 40 back to 60 and stands at 52 on re-entry: the new
            // change starts at 52, while 60 is remembered. The lookup must come before
            // SmoothParam, which drops the running change that holds the 60.
            const float now = config->GetFloat(mode, key);
            // Back in while the value still eases back, the value to give back is the one it is heading for.
            const float old = EasingTowards(mode, key).value_or(now);
            oldParam1 = old;
            if (SmoothFloatParams) {
                SmoothParam(*config, mode, key, now, ConfigParamFloat, SmoothTimeout);
            } else {
                config->SetFloat(mode, key, ConfigParamFloat);
            }
            break;
        }
        case ConfigValue::Vector3:
            oldParam1 = config->GetVector3(mode, key);
            // With smoothing on, a vector keeps its value; RestoreParam tests the same flag, so
            // the undo leaves it alone too.
            if (!SmoothFloatParams) {
                config->SetVector3(mode, key, ConfigParamVector3.x, ConfigParamVector3.y, ConfigParamVector3.z);
            }
            break;
        case ConfigValue::Vector2:
            oldParam1 = config->GetVector2(mode, key);
            if (!SmoothFloatParams) config->SetVector2(mode, key, ConfigParamVector2.x, ConfigParamVector2.y);
            break;
        case ConfigValue::String:
            oldParam1 = config->GetString(mode, key);
            config->SetString(mode, key, StringParam1);
            break;
        case ConfigValue::Selection:
            oldParam1 = config->GetSelection(mode, key);
            config->SetSelection(mode, key, StringParam1);
            break;
    }
}

void CameraEvent::SwitchConfigMode() {
    Config::Config* config = CurrentConfig();
    if (!config || StringParam0.empty()) return;
    changedSet = *config;
    // Read before the switch, since afterwards the set would report the new mode.
    oldParam0 = config->GetCurrentMode();
    if (config->GetCurrentMode() != StringParam0) paramChanged = config->SetCameraMode(StringParam0);
}

// An object that is not required counts as ready, but at least one must be required. With only
// LookAtFrom set, LookAtFromObject must exist and LookAtToObject is ignored; with both flags off
// nothing is remembered.
void CameraEvent::RememberLookAt() {
    const bool fromReady = !LookAtFrom || LookAtFromObject;
    const bool toReady = !LookAtTo || LookAtToObject;
    if (!fromReady || !toReady || !(LookAtFrom || LookAtTo)) return;
    if (Modes::CameraMode* mode = CurrentMode()) oldParam0 = mode->Type();
}

// Every component that implements the receiver interface gets the message, not just the first.
// CustomObject is used without a test, so callers check it beforehand.
void CameraEvent::Send(const std::string& message) const {
    bool received = false;
    for (const Ref<Component>& component : CustomObject->FindAll<Component>()) {
        if (auto* receiver = dynamic_cast<IMessageReceiver*>(component.Get())) {
            receiver->ReceiveMessage(message);
            received = true;
        }
    }
    if (!received)
        Log::Error("Camera event {}: nothing on {} receives \"{}\"", GetObject().Name(), CustomObject->Name(), message);
}

// Works on the current mode's set and does nothing when there is none. The private overload takes
// the set explicitly, so that an undo can reach changedSet after a mode change.
void CameraEvent::SmoothParam(const std::string& mode, const std::string& key, float t0, float t1, float time) {
    if (Config::Config* config = CurrentConfig()) SmoothParam(*config, mode, key, t0, t1, time);
}

void CameraEvent::SmoothParam(Config::Config& set, const std::string& mode, const std::string& key, float t0, float t1,
                              float time) {
    // Two changes of one parameter would both write it each frame and the later in the list would
    // win, so the earlier one goes first. The set is part of the match because different sets may
    // use the same mode and key names.
    std::erase_if(tweens, [&](const std::shared_ptr<ITween>& tween) {
        return tween->set == Ref<Config::Config>(set) && tween->mode == mode && tween->key == key;
    });
    auto tween = std::make_shared<FloatTween>();
    tween->set = set;
    tween->mode = mode;
    tween->key = key;
    tween->t0 = t0;
    tween->t1 = t1;
    tween->time = time;
    tween->timeout = time;
    tweens.push_back(std::move(tween));
}

// Only float changes are considered; without a match the caller falls back to the value it has
// just read.
std::optional<float> CameraEvent::EasingTowards(const std::string& mode, const std::string& key) const {
    for (const std::shared_ptr<ITween>& tween : tweens) {
        const auto* change = dynamic_cast<const FloatTween*>(tween.get());
        if (change && change->set == changedSet && change->mode == mode && change->key == key) return change->t1;
    }
    return std::nullopt;
}

void CameraEvent::OnFrame() {
    AdvanceTweens();
    // The countdown runs only while a trigger is held. Restore clears the trigger when it undoes,
    // which also stops the countdown, so the undo happens once per entry.
    if (cameraTrigger && RestoreOnTimeout) {
        restorationTimeout -= Time::Delta();
        if (restorationTimeout < 0) Restore(true, cameraTrigger.Get());
    }
}

/// Each change writes its eased value; the first to run out lands on its target and is dropped, one a frame.
void CameraEvent::AdvanceTweens() {
    for (auto it = tweens.begin(); it != tweens.end(); ++it) {
        ITween& tween = **it;
        tween.timeout -= Time::Delta();
        // With a time of 2 and 0.5 left, progress is 1 - 0.5 / 2 = 0.75. A time of zero goes
        // straight to 1, which avoids the division and reaches the target on the first step.
        tween.Interpolate(tween.time > 0 ? 1 - tween.timeout / tween.time : 1);
        if (tween.timeout < 0) {
            // Erasing invalidates the iterator, so the loop has to end here; changes further back
            // take their next step on the following frame.
            tweens.erase(it);
            return;
        }
    }
}

void CameraEvent::Restore(bool onTimeout, const Collider* collider) {
    // On exit, only the collider that set the event off may undo it; on a time-out the collider is
    // not compared.
    const bool allowed = onTimeout ? RestoreOnTimeout : RestoreOnExit && collider && cameraTrigger.Get() == collider;
    // With neither flag set the change is permanent, and freeing the trigger merely lets a later
    // entry act again.
    if (!RestoreOnExit && !RestoreOnTimeout) {
        cameraTrigger = {};
        return;
    }
    // With only RestoreOnTimeout set, leaving ends here and the trigger stays held until the
    // countdown runs out, so coming back before then does not act again.
    if (!allowed) return;
    cameraTrigger = {};
    Undo();
}

void CameraEvent::Undo() {
    switch (Type) {
        case EventType::Effect: break;
        case EventType::ConfigParam: RestoreParam(); break;
        case EventType::ConfigMode: {
            Config::Config* config = changedSet.Get();
            const std::string* old = Held<std::string>(oldParam0);
            // Switches back only if the entry's switch succeeded and the set is not already in the
            // old mode.
            if (paramChanged && config && old && !old->empty() && *old != config->GetCurrentMode()) {
                config->SetCameraMode(*old);
            }
            break;
        }
        case EventType::LookAt: {
            const Modes::Type* type = Held<Modes::Type>(oldParam0);
            const Ref<CameraManager> manager = CameraManager::Instance();
            // Without a type remembered on entry there is no mode to give the configuration to, so
            // nothing is set.
            if (type && manager && RestoreConfiguration && !RestoreConfigurationName.empty()) {
                manager->SetDefaultConfiguration(*type, RestoreConfigurationName);
            }
            break;
        }
        case EventType::CustomMessage:
            if (CustomObject && !StringParam1.empty()) Send(StringParam1);
            break;
    }
}

/// Writes back what the entry replaced; the remembered values stay, so a later undo writes them again.
void CameraEvent::RestoreParam() {
    Config::Config* config = changedSet.Get();
    // All three values must be present; an entry that found no set or had an empty key may have
    // left some unset, and then nothing is written.
    if (!config || !HoldsText(oldParam0) || !HoldsText(oldParam2) || !oldParam1.has_value()) return;
    const std::string& key = *Held<std::string>(oldParam0);
    const std::string& mode = *Held<std::string>(oldParam2);
    switch (ConfigParamValueType) {
        case ConfigValue::Bool:
            if (const bool* old = Held<bool>(oldParam1)) config->SetBool(mode, key, *old);
            break;
        case ConfigValue::Range:
            if (const float* old = Held<float>(oldParam1)) {
                if (SmoothFloatParams) {
                    // Starts from the present value, not from the entry's target, so leaving
                    // midway causes no jump: on the way from 60 to 40, an exit at 50 eases from 50
                    // back to 60, over the full SmoothTimeout. Queuing it also drops the
                    // unfinished entry change.
                    SmoothParam(*config, mode, key, config->GetFloat(mode, key), *old, SmoothTimeout);
                } else {
                    config->SetFloat(mode, key, *old);
                }
            }
            break;
        case ConfigValue::Vector3:
            if (const Vec3* old = Held<Vec3>(oldParam1); old && !SmoothFloatParams) {
                config->SetVector3(mode, key, old->x, old->y, old->z);
            }
            break;
        case ConfigValue::Vector2:
            if (const Vec2* old = Held<Vec2>(oldParam1); old && !SmoothFloatParams) {
                config->SetVector2(mode, key, old->x, old->y);
            }
            break;
        case ConfigValue::String:
            if (const std::string* old = Held<std::string>(oldParam1)) config->SetString(mode, key, *old);
            break;
        case ConfigValue::Selection:
            if (const std::string* old = Held<std::string>(oldParam1)) config->SetSelection(mode, key, *old);
            break;
    }
}

}  // namespace Game::Character::Events
