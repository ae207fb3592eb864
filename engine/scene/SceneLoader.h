#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"

namespace Engine {

/// The registered scenes of a world, and the load that was asked for last.
class SceneLoader {
public:
    void Register(std::string name, std::function<void()> build);
    bool Exists(std::string_view name) const { return Find(name).has_value(); }
    void Load(std::string_view name);
    std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
    const std::string& CurrentName() const { return current; }

    /// At the end of the frame, after destruction: carries out the load that is due.
    void EndOfFrame(int frame);

    Signal<const std::string&> Unloaded;
    Signal<const std::string&> Loaded;

private:
    struct Scene {
        std::string Name;
        std::function<void()> Build;
    };

    std::optional<std::size_t> Find(std::string_view name) const;
    void Replace(Scene scene);
    static void Announce(const Signal<const std::string&>& notice, const std::string& name);

    std::vector<Scene> scenes;
    std::optional<std::size_t> requested;
    std::shared_ptr<SceneLoad> background;  ///< Set when the requested load is a background one.
    int requestedIn = 0;                    ///< The frame at whose end a plain load would have happened.
    std::string current;
};

}  // namespace Engine
