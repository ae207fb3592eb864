/*
 * Keeps the quality level, far clip and traffic counts in the profile and carries them to the
 * camera, the renderer and traffic. Both `ChangeQuality` overloads end in `SetQuality`, which
 * queues the change of view, updates traffic, stores the level and distance and then signals the
 * listeners. The first frame replays the stored level through the same path. The static methods
 * share the profile values rather than the instance, so the order of storing and reading matters.
 */
#include "game/core/quality/QualityManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/quality/WaitingPanelController.h"
#include "game/core/save/BaseProfile.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "game/vehicles/traffic/TrafficSlider.h"

namespace Game {

namespace {

constexpr std::string_view QualityLevelKey = "QualityLevel";
constexpr std::string_view FarClipPlaneKey = "FarClipPlane";
constexpr std::string_view CountVehiclesKey = "MaxCountVehicles";
constexpr std::string_view CountPedestriansKey = "MaxCountPedestrians";

/// The camera that draws the game.
Ref<Camera> GameCamera() {
    return Camera::Main();
}

/// Traffic is told only when the scene has some, and a failure there never stops the settings from being kept.
template <class Change>
void TellTraffic(Change change) {
    try {
        if (const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance()) change(*traffic);
    } catch (const std::exception& error) {
        Log::Error("The traffic did not take the quality settings: {}", error.what());
    }
}

}  // namespace

QualityManager& QualityManager::Instance() {
    if (!instance) throw std::logic_error("QualityManager is not initialized");
    return *instance;
}

void QualityManager::OnCreate() {
    instance = this;
}

void QualityManager::OnDestroy() {
    // A newer manager may have registered already, and the end of an old one must not unregister
    // it.
    if (instance == this) instance = nullptr;
}

void QualityManager::OnFirstFrame() {
    // The corrected values are also written back: a stored level of 12 is replaced by 6. The
    // traffic counts are derived from the level again, which overwrites the stored ones.
    SetQuality(QualityLevel(), FarClipPlane(), true);
}

// A stored level that is none of the four is played as the low one, as choosing it would be; left as it is, a start
// would hand the traffic its own absurd densities.
int QualityManager::QualityLevel() {
    const int level = BaseProfile::LoadValue(QualityLevelKey, LowQualityLevelIndex);
    return level >= LowQualityLevelIndex && level <= UltraQualityLevelIndex ? level : LowQualityLevelIndex;
}

void QualityManager::SetQualityLevel(int level) {
    BaseProfile::StoreValue(level, QualityLevelKey);
}

// Held to the slider's range, so that an absurd stored distance cannot leave the camera drawing nothing.
int QualityManager::FarClipPlane() {
    return Clamp(BaseProfile::LoadValue(FarClipPlaneKey, 300), MinFarClipPlane, MaxFarClipPlane);
}

void QualityManager::SetFarClipPlane(int metres) {
    // Stored as given, since the range is applied on reading: 900 is kept but read back as 650.
    BaseProfile::StoreValue(metres, FarClipPlaneKey);
}

int QualityManager::CountVehicles() {
    return BaseProfile::LoadValue(CountVehiclesKey, 5);
}

void QualityManager::SetCountVehiclesStored(int count) {
    // The counts work the other way round from the distance: clamped here and read back unchecked.
    BaseProfile::StoreValue(Clamp(count, MinCountVehicles, MaxCountVehicles), CountVehiclesKey);
}

int QualityManager::CountPedestrians() {
    return BaseProfile::LoadValue(CountPedestriansKey, 5);
}

void QualityManager::SetCountPedestriansStored(int count) {
    BaseProfile::StoreValue(Clamp(count, MinCountPedestrians, MaxCountPedestrians), CountPedestriansKey);
}

int QualityManager::QualityLvl() {
    const int level = QualityLevel();
    // Level 8 gives 8 - 6 = 2, the number of `High`, so the result compares directly with the
    // enumeration.
    return level >= MidQualityLevelIndex && level <= UltraQualityLevelIndex ? level - LowQualityLevelIndex : 0;
}

void QualityManager::ChangeQuality(QualityLvls level, bool setNow) {
    switch (level) {
        case QualityLvls::Low: return SetQuality(LowQualityLevelIndex, LowQualityClipPlane, setNow);
        case QualityLvls::Mid: return SetQuality(MidQualityLevelIndex, 300, setNow);
        case QualityLvls::High: return SetQuality(HighQualityLevelIndex, 400, setNow);
        case QualityLvls::Ultra: return SetQuality(UltraQualityLevelIndex, 500, setNow);
    }
}

void QualityManager::ChangeQuality(int level, bool setNow) {
    if (level >= MidQualityLevelIndex && level <= UltraQualityLevelIndex) {
        // Matches the fixed distances of the other overload: level 9 gives (9 - 7) * 100 + 300 =
        // 500.
        SetQuality(level, (level - MidQualityLevelIndex) * 100 + 300, setNow);
    } else {
        SetQuality(LowQualityLevelIndex, LowQualityClipPlane, setNow);
    }
}

void QualityManager::SetQuality(int level, int farClip, bool change) {
    if (change) {
        if (const Ref<WaitingPanelController> waiting = WaitingPanelController::Instance()) {
            // The distance is copied because the callback runs after this call has returned.
            // Without a controller in the scene the view is left as it is, and the steps below
            // still happen.
            waiting->StartWaiting([farClip] { ApplyToView(farClip); });
        }
    }
    ChangeTrafficDensity(level);
    SetQualityLevel(level);
    SetFarClipPlane(farClip);
    // Raised last, because the listeners read the level and distance back from the profile.
    if (updateQuality.HasHandlers()) updateQuality.Raise();
}

void QualityManager::ChangeTrafficDensity(int qualityLevel) {
    // Level 8 asks for 15 pedestrians and 8 vehicles, the low level for 7 and 5.
    SetCountPedestrians(qualityLevel == LowQualityLevelIndex ? 7 : qualityLevel + 7);
    SetCountVehicles(qualityLevel == LowQualityLevelIndex ? 5 : qualityLevel);
}

void QualityManager::SetCountPedestrians(int value) {
    // Only the stored count is clamped: 15 is stored as 10, while traffic is given 15 + 5 = 20.
    SetCountPedestriansStored(value);
    Traffic::TrafficSlider::UpdteValue();
    TellTraffic(
        [value](Traffic::TrafficManager& traffic) { traffic.MaxCountPedestrians = value > 6 ? value + 5 : value; });
}

void QualityManager::SetCountVehicles(int value) {
    SetCountVehiclesStored(value);
    Traffic::TrafficSlider::UpdteValue();
    TellTraffic([value](Traffic::TrafficManager& traffic) { traffic.MaxCountVehicles = value; });
}

// The stored level is read when the view changes, which may be a few frames after the level was stored.
void QualityManager::ApplyToView(int farClip) {
    const int level = QualityLevel();
    ChangeFog(false);
    World::Get<RenderSystem>().SetQuality(level);
    if (const Ref<Camera> camera = GameCamera()) camera->FarClip = static_cast<float>(farClip);
}

void QualityManager::ChangeCameraCliping(float farClip) {
    // The camera and the profile get the same whole metres: 349.9 becomes 349 in both.
    const int metres = TruncateToInt(farClip);
    if (const Ref<Camera> camera = GameCamera()) camera->FarClip = static_cast<float>(metres);
    SetFarClipPlane(metres);
    ChangeFog(false);
}

void QualityManager::ChangeFog(bool disable) {
    // Only ever clears the flag, so passing false does not turn fog on.
    if (QualityLevel() == LowQualityLevelIndex || disable) World::Get<RenderSystem>().Environment.FogEnabled = false;
}

}  // namespace Game
