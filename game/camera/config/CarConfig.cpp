/*
 * Builds the vehicle camera's tables, each vehicle's derived from a shared one, and hands them to
 * `LoadTables`, which adds the overrides and selects "Default".
 */
#include "game/camera/config/CarConfig.h"

#include "game/camera/config/ConfigTables.h"

namespace Game::Character::Config {

using namespace Tables;

void CarConfig::LoadDefault() {
    // The acceleration of 1.1 lies below its slider's minimum of 5; 1.1 is what applies.
    const Table defaults = Make({
        {"FOV", Range(60, 20, 100)},
        {"Distance", Range(2, 0, 10)},
        {"RotationSpeedX", Range(8, 0, 10)},
        {"RotationSpeedY", Range(5, 0, 10)},
        {"RotationYMax", Range(80, 0, 80)},
        {"RotationYMin", Range(-80, -80, 0)},
        {"TargetOffset", Vector3(0, 0, 0)},
        {"FollowCoef", Range(1, 0, 10)},
        {"Spring", Range(0, 0, 1)},
        {"DefaultYRotation", Range(0, -80, 80)},
        {"AutoYRotation", Range(0, 0, 1)},
        {"DeadZone", Vector2(0, 0)},
        {"WhenRotateSpeed", Range(20, 0, 300)},
        {"SpeedRollback", Range(0.03f, 0.001f, 1)},
        {"AutoResetTimeout", Range(1, 0, 360)},
        {"AutoTurnMinSpeed", Range(1, 0.1f, 720)},
        {"AutoTurnMaxSpeed", Range(5, 1, 720)},
        {"AutoTurnAcceleration", Range(1.1f, 5, 10)},
        {"AutoReset", Flag(true)},
        {"Orthographic", Flag(false)},
    });
    // Only the turning values differ from the defaults; `AutoTurnMaxSpeed`, for one, is 180
    // instead of 5.
    const Table bike = Except(defaults, {
                                            {"AutoTurnMinSpeed", Range(5, 0.1f, 720)},
                                            {"AutoTurnMaxSpeed", Range(180, 1, 720)},
                                            {"AutoTurnAcceleration", Range(1.1f, 1, 10)},
                                        });
    OrderedMap<std::string, Table> tables;
    // "Default" has to go in first: `Update` takes its list of keys from the first table, and
    // `AddMode` copies that table.
    tables["Default"] = defaults;
    tables["Bike"] = bike;
    // Based on `bike`, not on `defaults`, so a change to the bike's values reaches the tank and
    // the helicopter as well.
    tables["Tank"] = Except(bike, {{"TargetOffset", Vector3(0, 4, -2)}});
    tables["Helicopter"] = bike;
    LoadTables(std::move(tables));
}

void CarConfig::OnFrame() {
    SaveOnKey();
    // Passed on every frame, so flipping `view` at run time is enough to show or hide the window.
    ShowLiveWindow(view);
}

}  // namespace Game::Character::Config
