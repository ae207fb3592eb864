/*
 * Binds the named keyboard and mouse axes by asking the world for a private system whose
 * constructor does the work. Since the world keeps that system, asking again binds nothing more,
 * and a new world gets its own bindings.
 */
#include "game/camera/input/PlatformBindings.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "game/Game.h"

namespace Game::PlatformBindings {
namespace {

/// Made once per world, when the bindings are first wanted; the bindings last as long as the world's input.
class Bound final : public System {
public:
    // Binding belongs in the constructor because it runs only when the system is made; the input
    // system is fetched here, through the same world.
    Bound() {
        InputBindings& bindings = World::Get<InputSystem>().Bindings();
        bindings.Bind(AxisBinding{.Name = "Horizontal",
                                  .Negative = Key::A,
                                  .Positive = Key::D,
                                  .AltNegative = Key::LeftArrow,
                                  .AltPositive = Key::RightArrow});
        bindings.Bind(AxisBinding{.Name = "Vertical",
                                  .Negative = Key::S,
                                  .Positive = Key::W,
                                  .AltNegative = Key::DownArrow,
                                  .AltPositive = Key::UpArrow});
        bindings.Bind(AxisBinding{.Name = "Mouse X", .Source = AxisSource::MouseX, .Sensitivity = 0.1f});
        bindings.Bind(AxisBinding{.Name = "Mouse Y", .Source = AxisSource::MouseY, .Sensitivity = 0.1f});
        bindings.Bind(AxisBinding{.Name = "Mouse ScrollWheel", .Source = AxisSource::MouseWheel, .Sensitivity = 0.1f});
    }
};

}  // namespace

void BindOnce() {
    // The returned system is not needed: the request itself creates it the first time.
    World::Get<Bound>();
}

}  // namespace Game::PlatformBindings
