/*
 * Finds or creates the switch when none is stored, so the returned reference has an object behind
 * it.
 */
#include "game/core/debug/EnableDisableDebugsLogs.h"

namespace Game {

EnableDisableDebugsLogs& EnableDisableDebugsLogs::Instance() {
    if (!instance) instance = FindInScene<EnableDisableDebugsLogs>();
    if (!instance) instance = SceneObject::Create("EnableDisableDebugsLogs").Add<EnableDisableDebugsLogs>();
    return *instance;
}

}  // namespace Game
