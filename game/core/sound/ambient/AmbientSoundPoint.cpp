/*
 * Runs a zone in two rhythms: a detection routine decides twice a second whether the player is in
 * reach and whether the loops should be low, and the frame callback fades them toward that choice.
 * A sphere starts and stops by distance alone, while a box uses distance only to wake its trigger
 * and lets the trigger events start and stop it. `IsPlaing` links the two rhythms and is also what
 * the other zones of the tree read. The loudness of a source is its point's faded level times the
 * game-sound volume.
 */
#include "game/core/sound/ambient/AmbientSoundPoint.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/timing/MainThreadDispatcher.h"

namespace Game {

namespace {

/// The current player's transform, from the interactions manager or else the player manager; none before there is one.
Ref<Transform> CurrentPlayer() {
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        interactions && interactions->Player)
        return interactions->Player->GetTransform();
    if (const Ref<PlayerManager> players = PlayerManager::Instance(); players && players->Player)
        return players->Player->GetTransform();
    return nullptr;
}

}  // namespace

void AmbientSoundPoint::OnCreate() {
    ambiantSoundLayer = Layer::AmbiantSound;
    CallAfter("Init", DetectTimeOut, [this] { Init(); });
    SoundManager& sounds = SoundManager::Instance();
    // The signal reports only changes, so the starting volume is read here, mute included. Changes
    // that arrive before `Init` are kept in `currentVolume` and reach the sources when they are
    // made.
    currentVolume = sounds.GameSoundMuted() ? 0 : sounds.GetSoundValue();
    sounds.GameSoundChanged.Add(this, &AmbientSoundPoint::FollowGameSound);
}

void AmbientSoundPoint::Init() {
    player = CurrentPlayer();
    pointsParent = GetTransform().Root().FindChild(PointsParetName);
    ambientSoundPoints = FindAllInChildren<AmbientSoundPoint>(Inactive::Include);
    GetObject().SetLayer(ambiantSoundLayer);
    MakeSoundObjects();
    if (CurrZoneType == ZoneType::Box) MakeBoxTrigger();
    // Set after the sources and the trigger are made, because detection works on them. Until then
    // `OnEnable` starts nothing; if the zone is off at this moment, the next `OnEnable` starts
    // detection instead.
    initialised = true;
    if (IsRunning()) detection = StartRoutine(Detect());
}

// Switching the zone off ends its detection; it takes up again when the zone comes back.
void AmbientSoundPoint::OnEnable() {
    if (initialised && !IsRoutineRunning(detection)) detection = StartRoutine(Detect());
}

void AmbientSoundPoint::MakeSoundObjects() {
    // The points then stay without a source, which the later steps check for before they use one.
    if (!AmbiantPointPrefab && !AmbientPoints.empty()) {
        Log::Error("{} has no sound object template for its loops", Path());
        return;
    }
    for (std::size_t index = 0; index < AmbientPoints.size(); ++index) {
        AmbientPoint& point = AmbientPoints[index];
        SceneObject& sound =
            PoolManager::Instance().GetFromPool(*AmbiantPointPrefab, GetTransform().Position(), NoRotation);
        if (pointsParent) sound.GetTransform().SetParent(pointsParent);
        sound.GetTransform().SetPosition(GetTransform().Position());
        sound.SetName(Name() + "_" + std::to_string(index));
        point.AudioSource = sound.Find<AudioSource>();
        if (!point.AudioSource) point.AudioSource = sound.Add<AudioSource>();
        point.AudioSource->SetClip(point.AmbientSound);
        // Starting at the low level makes the first play fade in. With `MinVolume` 0.2 and a
        // game-sound volume of 0.5, the source starts at 0.1.
        point.CurrentVolume = point.MinVolume;
        point.AudioSource->SetVolume(point.MinVolume * currentVolume);
        point.AudioSource->SetDistances(point.AudioSource->MinDistance(), SwitchingDistance);
    }
}

void AmbientSoundPoint::MakeBoxTrigger() {
    BoxTrigger = GetObject().Add<BoxCollider>();
    BoxTrigger->SetTrigger(true);
    BoxTrigger->SetSize(BoxRect);
    GetObject().FindOrAdd<ActivateOnTriggerStayHack>();
    // Replaces the configured distance. A box of 30 by 10 by 20 gives 20, so the trigger wakes
    // within 40 and the loops fade down beyond 18.
    SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
}

Routine AmbientSoundPoint::Detect() {
    const Wait& pass = MainThreadDispatcher::GetWaitForSeconds(DetectTimeOut);
    for (;;) {
        // The player may come into the scene after the zone does.
        if (!player) {
            // Without a player one turn waits here and again at its end, so the lookup repeats
            // about once a second.
            co_await pass;
            player = CurrentPlayer();
        }
        if (player) {
            const float distance = DistanceToPlayer();
            if (CurrZoneType == ZoneType::Sphere)
                DetectSphere(distance);
            else if (BoxTrigger)
                WakeBoxTrigger(distance < SwitchingDistance + SwithOfset);
        }
        muting = ChildTest();
        co_await pass;
    }
}

void AmbientSoundPoint::DetectSphere(float distance) {
    // The stop is immediate, but `ChildTest` has already asked for the low level beyond 0.9 of the
    // distance: with 10 metres, the fade begins past 9 and the loops stop past 10. At exactly 10
    // nothing changes.
    if (distance < SwitchingDistance && !IsPlaing) {
        StartPlaying();
    } else if (distance > SwitchingDistance && IsPlaing) {
        for (AmbientPoint& point : AmbientPoints)
            if (point.AudioSource) point.AudioSource->Stop();
        IsPlaing = false;
    }
}

// A trigger switched off reports no exit, so a player who was inside when it went to sleep is let go here.
void AmbientSoundPoint::WakeBoxTrigger(bool near) {
    if (near == BoxTrigger->IsEnabled()) return;
    BoxTrigger->SetEnabled(near);
    if (near || playerInside.empty()) return;
    playerInside.clear();
    if (IsPlaing) StopPlaying();
}

bool AmbientSoundPoint::ChildTest() const {
    if (!player) return false;
    if (DistanceToPlayer() > MuteLerpSensitivity * SwitchingDistance) return true;
    // The list holds this zone too; without leaving it out, a playing zone would mute itself.
    return std::ranges::any_of(ambientSoundPoints, [this](const Ref<AmbientSoundPoint>& zone) {
        return zone && zone.Get() != this && zone->IsPlaing;
    });
}

// Needs a player; callers check for one first.
float AmbientSoundPoint::DistanceToPlayer() const {
    return Distance(GetTransform().Position(), player->Position());
}

void AmbientSoundPoint::OnFrame() {
    if (IsPlaing) Mute(muting);
}

// Only the player's own colliders count: a passer-by leaving the box must not silence it around the player.
void AmbientSoundPoint::OnTriggerEnter(Collider& other) {
    if (!BoxTrigger || !other.HasTag(Tags::Player)) return;
    playerInside.insert(Ref<Collider>(other));
    if (!IsPlaing) StartPlaying();
}

void AmbientSoundPoint::OnTriggerExit(Collider& other) {
    // A collider that was never recorded erases nothing and ends here, so the tag needs no second
    // test.
    if (!BoxTrigger || !playerInside.erase(Ref<Collider>(other))) return;
    // Entries whose collider no longer exists go as well, or they would keep the set from becoming
    // empty.
    std::erase_if(playerInside, [](const Ref<Collider>& inside) { return !inside; });
    if (playerInside.empty() && IsPlaing) StopPlaying();
}

void AmbientSoundPoint::StartPlaying() {
    // Coming back during the soft stop keeps the loops going where they are.
    if (IsRoutineRunning(softStop)) StopRoutine(softStop);
    for (AmbientPoint& point : AmbientPoints)
        if (point.AudioSource && !point.AudioSource->IsPlaying()) point.AudioSource->Play();
    IsPlaing = true;
}

void AmbientSoundPoint::StopPlaying() {
    // Cleared before the fade so that `OnFrame` leaves the levels to `SoftStop` alone. An outer
    // zone also sees this one as finished at its next pass and can rise while this one sinks.
    IsPlaing = false;
    softStop = StartRoutine(SoftStop());
}

void AmbientSoundPoint::FollowGameSound(float value) {
    currentVolume = value;
    for (AmbientPoint& point : AmbientPoints)
        if (point.AudioSource) point.AudioSource->SetVolume(currentVolume * point.CurrentVolume);
}

// Every point fades in the same frame, and a point has arrived when its own faded level has, whatever the game-sound
// volume scales it by.
bool AmbientSoundPoint::Mute(bool mute) {
    // A frame of 0.02 s covers 0.01 of the remaining way, so a fade from 1 to 0 takes about 14 s
    // to come within 0.001. The clamp keeps a frame longer than 2 s from overshooting.
    const float share = std::clamp(Time::Delta() * MuteLerpSpeed, 0.0f, 1.0f);
    bool fading = false;
    for (AmbientPoint& point : AmbientPoints) {
        const float target = mute ? point.MinVolume : point.MaxVolume;
        point.CurrentVolume += (target - point.CurrentVolume) * share;
        if (point.AudioSource) point.AudioSource->SetVolume(currentVolume * point.CurrentVolume);
        // The steps shrink with the distance left, so arrival needs a tolerance; an exact
        // comparison could keep `SoftStop` waiting far longer.
        const bool arrived =
            mute ? point.CurrentVolume <= point.MinVolume + 0.001f : point.CurrentVolume >= point.MaxVolume - 0.001f;
        fading = fading || !arrived;
    }
    return fading;
}

// Fades one step a frame and stops the sources only once all points are low. `StartPlaying` may
// end it midway, and the levels then rise from where they were.
Routine AmbientSoundPoint::SoftStop() {
    while (Mute(true)) co_await NextFrame();
    for (AmbientPoint& point : AmbientPoints)
        if (point.AudioSource) point.AudioSource->Stop();
}

}  // namespace Game
