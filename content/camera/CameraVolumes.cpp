/*
 * Builds a box-shaped trigger whose event component changes one float parameter of the camera's
 * configuration.
 */
#include "content/camera/CameraVolumes.h"

#include "engine/physics/Collider.h"
#include "game/camera/events/CameraEvent.h"
#include "game/core/Layers.h"

namespace Content::Camera {

Game::Character::Events::CameraEvent& MakeCameraVolume(std::string name, const Bounds& box, std::string key,
                                                       float value, float seconds) {
    using namespace Game::Character::Events;
    SceneObject& volume = SceneObject::Create(std::move(name));
    // A sensor layer, so that the camera's own casts pass through it.
    volume.SetLayer(Game::Layer::CollisionSensor);
    // The object itself carries the box's centre, which leaves the collider only the size to set.
    volume.GetTransform().SetPosition(box.Center());
    auto& trigger = volume.Add<Engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize(box.Size());
    auto& event = volume.Add<CameraEvent>();
    event.Type = EventType::ConfigParam;
    event.ConfigParamValueType = Game::Character::Config::ConfigValue::Range;
    event.StringParam0 = std::move(key);
    event.ConfigParamFloat = value;
    // Zero or negative seconds switch the easing off; 0.5 switches it on with a timeout of 0.5.
    event.SmoothFloatParams = seconds > 0;
    event.SmoothTimeout = seconds;
    event.RestoreOnExit = true;
    // The caller may adjust the event further, while the volume's object keeps holding it.
    return event;
}

}  // namespace Content::Camera
