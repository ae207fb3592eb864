#pragma once

#include <string_view>

namespace Game {

namespace Layer {
inline constexpr int Default = 0;
inline constexpr int Water = 4;
inline constexpr int Interface = 5;
inline constexpr int Terrain = 8;               ///< All ground and roads.
inline constexpr int SimpleStaticObject = 9;    ///< Buildings and walls.
inline constexpr int ComplexStaticObject = 10;  ///< Trees, poles and street furniture.
inline constexpr int CollisionSensor = 11;
inline constexpr int SmallDynamic = 12;  ///< Ragdolls and loose props.
inline constexpr int Character = 13;
inline constexpr int BigDynamic = 14;    ///< Vehicles.
inline constexpr int ThrownPowers = 15;  ///< The net, balloon and bubble in flight.
inline constexpr int TrafficPseudoObstacles = 16;
inline constexpr int AmbiantSound = 17;
inline constexpr int DroppingProp = 18;  ///< A loose prop just let go, which passes through people for a moment.
inline constexpr int MiniMap = 21;
}  // namespace Layer

namespace Tags {
inline constexpr std::string_view Player = "Player";  ///< Every collider of the player, the ragdoll's too.
inline constexpr std::string_view Model = "Model";    ///< The model of a non-player character.
inline constexpr std::string_view Robot = "Robot";
inline constexpr std::string_view Booster = "Booster";
inline constexpr std::string_view GoldGem = "GoldGem";
inline constexpr std::string_view CameraTransparent = "CameraTransparent";  ///< Fades instead of blocking the view.
inline constexpr std::string_view Zombie = "zombie_NPC";
inline constexpr std::string_view Untweakable = "Untweakable";
}  // namespace Tags

}  // namespace Game
