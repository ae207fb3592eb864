#include "content/Content.h"

#include "content/scenes/GamePlay.h"

namespace Content {

void RegisterScenes() {
    Scenes::RegisterGamePlay();
}

}  // namespace Content
