/*
 * Supplies the parameters that the camera's collision algorithms look up by name.
 */
#include "game/camera/config/CollisionConfig.h"

#include "game/camera/config/ConfigTables.h"

namespace Game::Character::Config {

using namespace Tables;

void CollisionConfig::LoadDefault() {
    // Key and kind must both match the reader: `Walk` gets `MinDistance` through `GetFloat`, which
    // needs a `Range`, and the tags through `GetString`, which needs a `Text`. A missing key or
    // another kind throws at the read, not here.
    const Table defaults = Make({
        {"MinDistance", Range(0.5f, 0, 10)},
        {"ReturnSpeed", Range(0.4f, 0, 1)},
        {"ClipSpeed", Range(0.05f, 0, 1)},
        {"IgnoreCollisionTag", Text("Player")},
        {"TransparentCollisionTag", Text("CameraTransparent")},
        {"TargetSphereRadius", Range(0.5f, 0, 1)},
        {"RaycastTolerance", Range(0.5f, 0, 1)},
        {"TargetClipSpeed", Range(0.1f, 0, 1)},
        {"ReturnTargetSpeed", Range(0.1f, 0, 1)},
        {"SphereCastRadius", Range(0.1f, 0, 1)},
        {"SphereCastTolerance", Range(0.5f, 0, 1)},
        {"CollisionAlgorithm", Choice(0, {"Simple", "Spherical", "Volumetric"})},
        {"ConeRadius", Vector2(0.5f, 1)},
        {"ConeSegments", Range(3, 3, 10)},
        {"HeadOffset", Range(1.6f, 0, 10)},
        {"NearClipPlane", Range(0.01f, 0, 1)},
    });
    LoadTables(Alike({"Default", "Transformer"}, defaults));
}

}  // namespace Game::Character::Config
