/*
 * Passes a click straight on to clear the profile, without asking first.
 */
#include "game/core/startup/ClearPrefsButton.h"

#include "game/core/save/BaseProfile.h"

namespace Game {

void ClearPrefsButton::Click() {
    BaseProfile::ClearProfile();
}

}  // namespace Game
