/*
 * Plays all stations through one audio source, so only the tuned station really runs. For the
 * others, leaving a station notes the time and clip position, and tuning back in works out from
 * them where it would be now. While the radio is on, the physics step starts a new clip whenever
 * the source falls silent, and the frame callback turns releases of the control into station
 * changes.
 */
#include "game/core/sound/radio/RadioManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/camera/input/panels/Controls.h"

namespace Game {

void RadioManager::OnCreate() {
    instance = this;
    GetAudioSource();
}

AudioSource& RadioManager::GetAudioSource() {
    if (!audioSource) audioSource = Find<AudioSource>();
    if (!audioSource) audioSource = GetObject().Add<AudioSource>();
    return *audioSource;
}

// Without stations there is nothing to tune to, so the radio stays off rather than show an empty panel.
void RadioManager::EnableRadio() {
    if (BlockRadio || Stations.empty()) return;
    if (RadioPanel) RadioPanel->SetActive(true);
    isPlay = true;
    currentRadioIndex = Random().Range(0, static_cast<int>(Stations.size()));
    EnableStation();
}

void RadioManager::DisableRadio() {
    if (!isPlay) return;
    if (RadioPanel) RadioPanel->SetActive(false);
    // Cleared along with stopping the source; otherwise the next physics step would take the
    // silence for a finished clip and start another.
    isPlay = false;
    if (GetAudioSource().IsPlaying()) audioSource->Stop();
}

void RadioManager::NextStation() {
    if (Stations.empty()) return;
    // Must come before the index moves, since it writes the time and position into the station
    // being left.
    DisableStation();
    currentRadioIndex = (currentRadioIndex + 1) % static_cast<int>(Stations.size());
    EnableStation();
}

void RadioManager::PrevStation() {
    if (Stations.empty()) return;
    DisableStation();
    // Wraps by hand, because in C++ the remainder of -1 is negative and would not be a valid
    // index.
    currentRadioIndex = currentRadioIndex == 0 ? static_cast<int>(Stations.size()) - 1 : currentRadioIndex - 1;
    EnableStation();
}

void RadioManager::ShowStation(const RadioStation& station) {
    if (RadioLogoImage) RadioLogoImage->Sprite = station.LogoSprite;
    if (RadioNameText) RadioNameText->SetText(station.Name);
}

// A station picks up where it would be had it played on; one whose clip would have ended moves to another clip.
void RadioManager::EnableStation() {
    RadioStation& station = Stations[currentRadioIndex];
    ShowStation(station);
    AudioSource& source = GetAudioSource();
    const int clipCount = static_cast<int>(station.AudioClips.size());
    // Stops the source so that the previous station's clip does not go on under this station's
    // name.
    if (clipCount == 0) {
        if (source.IsPlaying()) source.Stop();
        return;
    }
    station.CurrentClipIndex = std::clamp(station.CurrentClipIndex, 0, clipCount - 1);
    const float elapsed = Time::Now() - station.LastTime;
    const float remaining = station.AudioClips[station.CurrentClipIndex].Length() - station.LastClipTime;
    float offset = 0;
    // Take a 180 s clip left at 60 s, with 120 s remaining. Back after 30 s, it resumes at 90 s;
    // back after 119 s, fewer than 1.5 s would be left, so another clip is drawn and the offset
    // stays 0, which means a random place.
    if (elapsed + ClipOffset < remaining) {
        offset = station.LastClipTime + elapsed;
        if (!station.StationEnabled) station.CurrentClipIndex = GetRandomIndex(0, clipCount, station.CurrentClipIndex);
    } else {
        station.CurrentClipIndex = GetRandomIndex(0, clipCount, station.CurrentClipIndex);
    }
    TurnClipFromPlace(offset, false);
    station.StationEnabled = true;
}

void RadioManager::DisableStation() {
    RadioStation& station = Stations[currentRadioIndex];
    station.LastTime = Time::Now();
    station.LastClipTime = GetAudioSource().PlayPosition();
}

// Needs a current station with clips and a valid clip index, which `EnableStation` ensures before
// calling. In a 180 s clip the start is held to 178.5 s at the latest.
void RadioManager::TurnClipFromPlace(float timeOffset, bool isStop) {
    AudioSource& source = GetAudioSource();
    if (isStop) {
        if (source.IsPlaying()) source.Stop();
        return;
    }
    const RadioStation& station = Stations[currentRadioIndex];
    const AudioClip& clip = station.AudioClips[station.CurrentClipIndex];
    // A clip shorter than the offset has no safe stretch, so it starts at its beginning.
    const float limit = std::max(0.0f, clip.Length() - ClipOffset);
    float start = 0;
    if (timeOffset == 0)
        start = Random().Range(0.0f, limit);
    else if (timeOffset > 0)
        start = std::min(timeOffset, limit);
    source.SetClip(clip);
    source.SetPlayPosition(start);
    if (!source.IsPlaying()) source.Play();
}

void RadioManager::NextClip() {
    RadioStation& station = Stations[currentRadioIndex];
    AudioSource& source = GetAudioSource();
    // Runs at every physics step but acts only when the source is silent, and then plays the new
    // clip from its beginning.
    if (source.IsPlaying() || station.AudioClips.empty()) return;
    const int clipCount = static_cast<int>(station.AudioClips.size());
    station.CurrentClipIndex = GetRandomIndex(0, clipCount, station.CurrentClipIndex);
    source.SetClip(station.AudioClips[station.CurrentClipIndex]);
    source.SetPlayPosition(0);
    source.Play();
}

void RadioManager::OnPhysicsStep() {
    if (isPlay && !Stations.empty()) NextClip();
}

// A station changes when the control is let go, once a press.
void RadioManager::OnFrame() {
    if (!isPlay || Stations.empty()) return;
    const float input = Controls::GetAxis("Radio");
    // Axis values of 0, 0.4, 1 and 0 over four frames give one step forward, in the last of them.
    if (input == 0 && prevRadioInput > 0)
        NextStation();
    else if (input == 0 && prevRadioInput < 0)
        PrevStation();
    prevRadioInput = input;
}

int RadioManager::GetRandomIndex(int start, int end, int exclusion) {
    // With a single number equal to `exclusion` the loop below would never end. A station with one
    // clip therefore repeats it.
    if (end == start + 1 || end == start) return 0;
    // Starting from the excluded number forces at least one draw: for [0, 3) without 1, it draws
    // until it gets 0 or 2.
    int index = exclusion;
    while (index == exclusion) index = Random().Range(start, end);
    return index;
}

}  // namespace Game
