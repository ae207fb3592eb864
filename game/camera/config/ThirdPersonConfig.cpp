/*
 * Builds the on-foot camera's default tables, one for each config mode, and hands them to
 * LoadTables. The variants override a few entries of one full table, so a parameter added to that
 * table reaches them too. After that the per-frame work is only the save key and the live window.
 */
#include "game/camera/config/ThirdPersonConfig.h"

#include "game/camera/config/ConfigTables.h"

namespace Game::Character::Config {

using namespace Tables;

void ThirdPersonConfig::LoadDefault() {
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
        {"Orthographic", Flag(false)},
    });
    const Table aim = Except(defaults, {{"FOV", Range(40, 20, 100)}, {"FollowCoef", Range(0, 0, 10)}});
    const Table still = Except(defaults, {{"FollowCoef", Range(0, 0, 10)}});
    // Built on still rather than defaults, so FollowCoef stays 0 while the pitch limits narrow
    // from -80..80 to -50..50.
    const Table nearWalls = Except(still, {{"RotationYMax", Range(50, 0, 80)}, {"RotationYMin", Range(-50, -80, 0)}});
    OrderedMap<std::string, Table> tables;
    tables["Default"] = defaults;
    tables["Crouch"] = defaults;
    tables["Aim"] = aim;
    tables["Sprint"] = defaults;
    tables["Ragdoll"] = defaults;
    tables["MeleeAim"] = aim;
    for (const char* mode : {"WallClimb", "BigFoot", "MechSpider", "SuperFly", "SuperFlySprint"}) tables[mode] = still;
    tables["SuperFlyNearWalls"] = nearWalls;
    LoadTables(std::move(tables));
}

void ThirdPersonConfig::OnFrame() {
    SaveOnKey();
    ShowLiveWindow(view);
}

void ThirdPersonConfig::OnDisable() {
    // OnFrame would otherwise leave the window open once it stops running. The view flag itself is
    // kept, so the next OnFrame restores the window.
    ShowLiveWindow(false);
}

}  // namespace Game::Character::Config
