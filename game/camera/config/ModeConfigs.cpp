/*
 * Builds the default parameter tables of the camera sets. Each LoadDefault makes one table,
 * repeats it for its config modes and hands the result to LoadTables. "Default" stands first in
 * each set, which matters because reading a text checks kinds against the first mode and fills
 * gaps from it. The order of the entries is also the order of the rows in the tuning window and of
 * the members in the written text.
 */
#include "game/camera/config/ModeConfigs.h"

#include "game/camera/config/ConfigTables.h"

namespace Game::Character::Config {

using namespace Tables;

void FPSConfig::LoadDefault() {
    // The numbers of a Range are value, lower bound and upper bound, so FOV starts at 60 on a
    // slider from 20 to 100. RotationYMax and RotationYMin start at the outer ends of their
    // sliders, 80 and -80, so dragging can only narrow the span between them.
    const Table defaults = Make({
        {"FOV", Range(60, 20, 100)},
        {"RotationSpeedX", Range(8, 0, 10)},
        {"RotationSpeedY", Range(5, 0, 10)},
        {"RotationYMax", Range(80, 0, 80)},
        {"RotationYMin", Range(-80, -80, 0)},
        {"TargetOffset", Vector3(0, 0, 0)},
        {"Orthographic", Flag(false)},
        {"HideTarget", Flag(true)},
    });
    // Both modes start equal, but each gets its own copies of the parameters, so tuning "Crouch"
    // does not touch "Default".
    LoadTables(Alike({"Default", "Crouch"}, defaults));
}

// RotationSpeed has a slider from -10 to 10 around its 0.5, unlike the rotation speeds of the
// other sets here, which start at 0, so its sign can be turned as well.
void DeadConfig::LoadDefault() {
    LoadTables(Alike({"Default"}, Make({
                                      {"FOV", Range(60, 20, 100)},
                                      {"Distance", Range(2, 0, 10)},
                                      {"RotationSpeed", Range(0.5f, -10, 10)},
                                      {"Angle", Range(50, 0, 80)},
                                      {"TargetOffset", Vector3(0, 0, 0)},
                                      {"Collision", Flag(true)},
                                      {"Orthographic", Flag(false)},
                                  })));
}

// The three drag limits are vectors, not ranges: each holds the pair -10 and 10 as plain numbers
// and carries no slider bounds of its own. The flags that begin with Disable start false, so a
// true value there takes something away instead of adding it.
void OrbitConfig::LoadDefault() {
    LoadTables(Alike({"Default"}, Make({
                                      {"FOV", Range(60, 20, 100)},
                                      {"ZoomSpeed", Range(2, 0, 10)},
                                      {"RotationSpeedX", Range(8, 0, 10)},
                                      {"RotationSpeedY", Range(5, 0, 10)},
                                      {"PanSpeed", Range(1, 0, 10)},
                                      {"RotationYMax", Range(90, 0, 90)},
                                      {"RotationYMin", Range(-90, -90, 0)},
                                      {"DragLimits", Flag(false)},
                                      {"DragLimitX", Vector2(-10, 10)},
                                      {"DragLimitY", Vector2(-10, 10)},
                                      {"DragLimitZ", Vector2(-10, 10)},
                                      {"DisablePan", Flag(false)},
                                      {"DisableZoom", Flag(false)},
                                      {"DisableRotation", Flag(false)},
                                      {"TargetInterpolation", Range(0.5f, 0, 1)},
                                      {"Orthographic", Flag(false)},
                                  })));
}

void RPGConfig::LoadDefault() {
    // Distance, DistanceMin and DistanceMax share one slider span of 0 to 100, and only their
    // values order them: 2, then 10, then 50. The table does not tie them together, so a new
    // default for one has to be weighed against the other two. OrthoMin and OrthoMax, at 1 and 50,
    // form a similar pair.
    const Table defaults = Make({
        {"FOV", Range(60, 20, 100)},
        {"Distance", Range(10, 0, 100)},
        {"DistanceMin", Range(2, 0, 100)},
        {"DistanceMax", Range(50, 0, 100)},
        {"ZoomSpeed", Range(0.5f, 0, 10)},
        {"EnableZoom", Flag(true)},
        {"DefaultAngleX", Range(45, -180, 180)},
        {"EnableRotation", Flag(true)},
        {"RotationSpeed", Range(8, 0, 10)},
        {"AngleY", Range(50, 0, 85)},
        {"AngleZoomMin", Range(50, 0, 85)},
        {"TargetOffset", Vector3(0, 0, 0)},
        {"Spring", Range(0, 0, 1)},
        {"DeadZone", Vector2(0, 0)},
        {"Orthographic", Flag(false)},
        {"OrthoMin", Range(1, 0, 100)},
        {"OrthoMax", Range(50, 0, 100)},
    });
    // "Interior" has its own copy of each entry from the start. A text read over these tables that
    // sets Distance to 15 in "Default" alone therefore leaves "Interior" at 10, because
    // CompleteModes fills only keys that are absent.
    LoadTables(Alike({"Default", "Interior"}, defaults));
}

// Flags of both senses stand side by side: those that begin with Enable start true and those that
// begin with Disable start false. GroundOffset can be dragged either way from 0, while the slider
// of ScreenBorderOffset begins at 1 and so cannot reach 0.
void RTSConfig::LoadDefault() {
    LoadTables(Alike({"Default"}, Make({
                                      {"FOV", Range(60, 20, 100)},
                                      {"Distance", Range(10, 0, 100)},
                                      {"DistanceMin", Range(2, 0, 100)},
                                      {"DistanceMax", Range(50, 0, 100)},
                                      {"ZoomSpeed", Range(0.5f, 0, 10)},
                                      {"EnableZoom", Flag(true)},
                                      {"EnableRotation", Flag(true)},
                                      {"DefaultAngleX", Range(45, -180, 180)},
                                      {"RotationSpeed", Range(8, 0, 10)},
                                      {"GroundOffset", Range(0, -100, 100)},
                                      {"AngleY", Range(50, 0, 85)},
                                      {"AngleZoomMin", Range(50, 0, 85)},
                                      {"FollowTargetY", Flag(true)},
                                      {"DraggingMove", Flag(true)},
                                      {"ScreenBorderMove", Flag(true)},
                                      {"ScreenBorderOffset", Range(10, 1, 500)},
                                      {"ScreenBorderSpeed", Range(1, 0, 10)},
                                      {"KeyMove", Flag(true)},
                                      {"MoveSpeed", Range(1, 0, 10)},
                                      {"MapCenter", Vector2(0, 0)},
                                      {"MapSize", Vector2(100, 100)},
                                      {"SoftBorder", Range(5, 0, 20)},
                                      {"DisableHorizontal", Flag(false)},
                                      {"DisableVertical", Flag(false)},
                                      {"DragMomentum", Range(1, 0, 3)},
                                      {"Orthographic", Flag(false)},
                                      {"OrthoMin", Range(1, 0, 100)},
                                      {"OrthoMax", Range(50, 0, 100)},
                                  })));
}

// A text may add keys beyond these three. They are taken with any kind, since there is no default
// to compare them with, but FOV has to stay a Range and the two flags Bool.
void LookAtConfig::LoadDefault() {
    LoadTables(Alike({"Default"}, Make({
                                      {"FOV", Range(60, 20, 100)},
                                      {"InterpolateTarget", Flag(true)},
                                      {"Orthographic", Flag(false)},
                                  })));
}

// Bounds belong to the parameter and not to its key: MoveSpeed runs from 0 to 1 here but from 0 to
// 10 in RTSConfig.
void DebugConfig::LoadDefault() {
    LoadTables(Alike({"Default"}, Make({
                                      {"FOV", Range(60, 20, 100)},
                                      {"Orthographic", Flag(false)},
                                      {"RotationSpeedX", Range(8, 0, 10)},
                                      {"RotationSpeedY", Range(5, 0, 10)},
                                      {"MoveSpeed", Range(0.5f, 0, 1)},
                                  })));
}

// Even a single flag gives the set a first mode, so kinds can be checked and new modes filled. The
// inner braces are the one entry, the outer ones the list of entries.
void EmptyConfig::LoadDefault() {
    LoadTables(Alike({"Default"}, Make({{"Orthographic", Flag(false)}})));
}

}  // namespace Game::Character::Config
