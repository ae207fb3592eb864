#pragma once

namespace Game {

/// How strongly a humanoid turns towards what it looks at; handed to the animator's look-at as they stand.
struct LookAtWeights {
    float weight = 1;
    float bodyWeight = 0.2f;
    float headWeight = 2.5f;
    float eyesWeight = 0;
    float clampWeight = 0.5f;
};

}  // namespace Game
