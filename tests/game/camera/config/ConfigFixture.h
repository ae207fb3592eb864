#pragma once

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "game/camera/config/CarConfig.h"
#include "game/camera/config/CollisionConfig.h"
#include "game/camera/config/FlyConfig.h"
#include "game/camera/config/ModeConfigs.h"
#include "game/camera/config/ThirdPersonConfig.h"
#include "tests/support/WorldTest.h"

namespace Game::Character::Config {

/// Parameter sets read from a resources folder of the test's own, which starts empty, so that the code's defaults
/// show unless a test ships a resource.
class ParameterSet : public Harness::WorldTest {
protected:
    ParameterSet() { Resources::SetRoot(DataFolder() / "resources"); }
    ~ParameterSet() override { Resources::SetRoot({}); }

    void Ship(const std::string& className, std::string_view json) {
        ASSERT_TRUE(Files::WriteAll(DataFolder() / "resources/Config" / (className + ".json"), json));
    }

    /// A set on an object of its own. The sets that their mode advances are advanced here every frame.
    template <std::derived_from<Config> T>
    T& Make() {
        SceneObject& holder = SceneObject::Create(ClassName(typeid(T)));
        T& set = holder.Add<T>();
        if constexpr (std::derived_from<T, ThirdPersonConfig> || std::same_as<T, CarConfig>) {
            holder.Add<Blender>().Set = set;
        }
        return set;
    }

private:
    class Blender final : public Component {
    public:
        Ref<Config> Set;

    private:
        void OnFrame() override { Set->Update(); }
    };
};

}  // namespace Game::Character::Config
