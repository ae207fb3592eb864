#pragma once

#include <span>
#include <string>

#include "content/Content.h"
#include "game/vehicles/VehicleList.h"

/// The cars of the city: a table of models, each a row of measurements and colours, and the one builder that turns a
/// row into a drivable template and its burnt wreck.
namespace Content::Vehicles {

/// Fittings that only some models carry.
enum class CarExtra : unsigned {
    None = 0,
    TaxiSign = 1 << 0,     ///< A lit sign on the roof and a chequered band along the sides.
    PoliceBar = 1 << 1,    ///< A red and blue light bar, and doors in the second colour.
    MedicBar = 1 << 2,     ///< A light bar, a red band and crosses on the sides.
    RoofRack = 1 << 3,     ///< Rails over the roof.
    SpareWheel = 1 << 4,   ///< A wheel on the tailgate.
    BullBar = 1 << 5,      ///< A guard of tubes ahead of the grille.
    Spoiler = 1 << 6,      ///< A wing over the boot lid.
    RearWindows = 1 << 7,  ///< Side windows behind the doors; a van has panels there instead.
};
constexpr CarExtra operator|(CarExtra a, CarExtra b) {
    return CarExtra(unsigned(a) | unsigned(b));
}
constexpr bool Has(CarExtra set, CarExtra one) {
    return (unsigned(set) & unsigned(one)) != 0;
}

/// One car model. Lengths are metres in the car's space: origin on the ground under the middle of the car, +z ahead,
/// +x to the right. The body is a lower tub from `Bottom` to `Belt` and a cabin from `Belt` to `Roof`.
struct CarModel {
    std::string Name;  ///< Of its template; its wreck adds "Wreck".
    Game::Vehicle::VehicleList Listing = Game::Vehicle::VehicleList::None;  ///< What quests and the feed call it.
    float Length = 4.4f;
    float Width = 1.8f;
    float Bottom = 0.3f;      ///< Underside of the body at rest.
    float Belt = 0.95f;       ///< Top of the bonnet and the doors, where the windows start.
    float Roof = 1.45f;       ///< Top of the cabin.
    float NoseDrop = 0.12f;   ///< How much lower the front edge of the bonnet is than `Belt`.
    float TailDrop = 0.05f;   ///< The same at the back.
    float ScreenFoot = 0.6f;  ///< z where the windscreen meets the bonnet.
    float ScreenRake = 0.6f;  ///< How far back the top of the windscreen leans.
    float RearFoot = -1.4f;   ///< z where the rear window meets the boot or the tail.
    float RearRake = 0.45f;   ///< How far forward the top of the rear window leans.
    float DoorLength = 1.1f;  ///< From the front edge of a door, at `ScreenFoot`, back to its hinge-less edge.
    float WheelBase = 2.6f;   ///< Between the front and rear axles, centred on the car.
    float WheelRadius = 0.35f;
    float Mass = 1500;  ///< Kilograms.
    Color Paint;        ///< The body.
    Color Second;       ///< Roof, doors or bands, as the extras use it.
    Color Rim;
    CarExtra Extras = CarExtra::RearWindows;
};

/// The models in the order they are shown: saloon, hatchback, taxi, van, off-roader, sports car, ambulance, police.
std::span<const CarModel> CarModels();
const CarModel& FindCarModel(std::string_view name);

/// The drivable car: a body on four wheels, with doors, lights, seats and the points where people get in and out.
///
/// Its tree: "Body" (and its "Glass"), "LeftDoor" and "RightDoor" (each at its front hinge; a positive turn about its
/// local y opens the left door, a negative one the right), "Wheels" with "WheelFrontLeft", "WheelFrontRight",
/// "WheelRearLeft" and "WheelRearRight" (wheel colliders at the top of their travel, whose first child "Model" is the
/// tyre), "Lights" with "HeadLights", "TailLights" and, on emergency cars, "Beacons" (switched off until wanted), and
/// "Points": "CenterOfMass", "DriverPosition", "TrafficDriverPosition", "LeftDoorEntry", "RightDoorEntry",
/// "DraggedOutDriver", "DraggingPlayer", "Corpse", "LeftHandIk", "RightHandIk".
const SceneObject& CarTemplate(const CarModel& model);

/// What is left of the car after a fire: the same shape in soot and rust on bare rims, without glass or lights.
const SceneObject& CarWreckTemplate(const CarModel& model);

/// The names of the objects under "Points", in the order above.
std::span<const std::string_view> CarPointNames();

}  // namespace Content::Vehicles
