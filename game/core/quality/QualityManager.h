#pragma once

#include "game/Game.h"
#include "game/core/quality/QualityLvls.h"

namespace Game {

/// The graphics quality: four levels, 6 (low) to 9 (ultra), each of which sets the camera's far clipping distance,
/// the renderer's preset of the same number and the traffic densities. The level and its settings are stored and
/// applied at every start of the gameplay scene; fog is off at the low level.
class QualityManager final : public Component {
public:
    using UpdateQuality = Callback<>;

    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;
    static constexpr int LowQualityClipPlane = 200;  ///< Metres.
    static constexpr int MinFarClipPlane = 100;      ///< Metres; the far-clip slider's range.
    static constexpr int MaxFarClipPlane = 650;
    static constexpr int MinCountVehicles = 3;
    static constexpr int MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3;
    static constexpr int MaxCountPedestrians = 10;

    /// Raised after every level change.
    static inline Signal<> updateQuality;

    /// The registered manager; throws "QualityManager is not initialized" without one.
    static QualityManager& Instance();

    // The stored settings.
    static int QualityLevel();
    static void SetQualityLevel(int level);
    /// Metres.
    static int FarClipPlane();
    static void SetFarClipPlane(int metres);
    static int CountVehicles();
    /// Stored within 3..10.
    static void SetCountVehiclesStored(int count);
    static int CountPedestrians();
    static void SetCountPedestriansStored(int count);
    /// 1..3 for levels 7..9; 0 for any other stored level.
    static int QualityLvl();

    /// `Low` to `Ultra` select levels 6 to 9 with far clips of 200 to 500 m; other values do nothing.
    static void ChangeQuality(QualityLvls level, bool setNow);
    /// Levels 7 to 9 with far clips of 300 to 500 m; any other level is 6 with 200 m.
    static void ChangeQuality(int level, bool setNow);
    /// Stores the level and far clip and sends the level's densities to traffic. With `change`, the camera and the
    /// renderer follow behind the waiting panel; otherwise they do at the next start of the gameplay scene.
    static void SetQuality(int level, int farClip, bool change);

    /// Stores the count within 3..10 and gives traffic the count, raised by 5 above 6.
    static void SetCountPedestrians(int value);
    static void SetCountVehicles(int value);
    /// The density half of `SetQuality`.
    static void ChangeTrafficDensity(int qualityLevel);

    /// Sets the game camera's far clip now and stores it; fog goes off at the low level.
    void ChangeCameraCliping(float farClip);
    /// Fog goes off at the low level or when asked; otherwise it is left as it is.
    static void ChangeFog(bool disable);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;

    /// What a level shows, applied to the game camera and the renderer.
    static void ApplyToView(int farClip);

    static inline Ref<QualityManager> instance;
};

}  // namespace Game
