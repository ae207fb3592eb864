/*
 * Works out where a member sits in the scene and uses that path to report failures in its code.
 */
#include "engine/scene/SceneMember.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

std::string SceneMember::Path() const {
    std::vector<const std::string*> names;
    for (const Transform* node = &GetTransform(); node; node = node->Parent().Get()) names.push_back(&node->Name());
    std::string path;
    // Names were gathered from the member upwards, so they are joined in reverse: Hand, Arm, Body
    // gives "Body/Arm/Hand".
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (name != names.rbegin()) path += '/';
        path += **name;
    }
    return path;
}

void LogFailure(const SceneMember& culprit, const std::exception& failure) {
    Log::Error("{} ({}): {}", culprit.Path(), ClassName(typeid(culprit)), failure.what());
}

}  // namespace Engine
