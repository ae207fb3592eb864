#pragma once

#include <memory>

#include "content/Content.h"
#include "engine/render/Material.h"

namespace Content::City {

/// The city's one palette.
namespace Palette {
inline constexpr Color Asphalt = Color::Hex(0x555a63);
inline constexpr Color Paint = Color::Hex(0xf4f2ea);
inline constexpr Color Pavement = Color::Hex(0xbdb4a3);
inline constexpr Color Kerb = Color::Hex(0x9d968a);
inline constexpr Color Grass = Color::Hex(0x78ac55);
inline constexpr Color Sand = Color::Hex(0xe6cc94);
inline constexpr Color Yard = Color::Hex(0xa39e92);
inline constexpr Color Quay = Color::Hex(0x948d80);
inline constexpr Color Water = Color::Hex(0x1f7fa3);
inline constexpr Color Trunk = Color::Hex(0x7a5236);
inline constexpr Color Leaves[] = {Color::Hex(0x5fa84a), Color::Hex(0x79c25f), Color::Hex(0x4a9450)};
inline constexpr Color Walls[] = {Color::Hex(0xf3e6cf), Color::Hex(0xe8896b), Color::Hex(0x8fbc9f),
                                  Color::Hex(0xf2cc8f), Color::Hex(0x9fd0e6), Color::Hex(0xf4a261),
                                  Color::Hex(0xc3b1e1), Color::Hex(0xf7f3ea), Color::Hex(0xe9c46a)};
inline constexpr Color Towers[] = {Color::Hex(0x7fb8c9), Color::Hex(0x9fb4d6), Color::Hex(0xcfd8df),
                                   Color::Hex(0x8fc1b5), Color::Hex(0xe3d5b8)};
inline constexpr Color Roofs[] = {Color::Hex(0xc8553d), Color::Hex(0x6b7a86), Color::Hex(0xa85d45)};
inline constexpr Color FlatRoof = Color::Hex(0xa8a398);
inline constexpr Color Metal = Color::Hex(0x6f7780);
inline constexpr Color Crane = Color::Hex(0xf0b429);
inline constexpr Color Awnings[] = {Color::Hex(0xd1495b), Color::Hex(0x2e86ab), Color::Hex(0x3bb273),
                                    Color::Hex(0xf08a24), Color::Hex(0x7c5fa8), Color::Hex(0x264653)};
inline constexpr Color Containers[] = {Color::Hex(0xd1495b), Color::Hex(0x2e86ab), Color::Hex(0xf6ae2d),
                                       Color::Hex(0x3bb273), Color::Hex(0xe4572e), Color::Hex(0x7c5fa8)};
}  // namespace Palette

/// The materials of the city, painted once for each build of it.
struct CityLook {
    std::shared_ptr<Engine::Material> Road, Junction, Pavement, Kerb, Grass, Sand, Yard, Quay, Paint;
    std::shared_ptr<Engine::Material> Office, Homes, Shops, Warehouse, RoofTiles, FlatRoof;
    std::shared_ptr<Engine::Material> Plain;  ///< Vertex colours over white: props, metal, foliage.
    std::shared_ptr<Engine::Material> Glow;   ///< Lamps, signs and lit glass that light themselves.
    std::shared_ptr<Engine::Material> Water;
    /// The light that street lamps throw on the ground: it adds nothing until the night gives it an emission.
    std::shared_ptr<Engine::Material> LampPool;
    /// The street lamps' glass: pale by day, lit by the night's emission.
    std::shared_ptr<Engine::Material> LampGlass;
    /// Light added over what lies behind in its vertex colours: the halo round a bright lamp.
    std::shared_ptr<Engine::Material> Flare;

    static CityLook Make();
};

/// Metres that one repeat of each texture covers.
namespace Repeat {
inline constexpr float RoadAlong = 12;
inline constexpr float Paving = 3;
inline constexpr float Ground = 6;
inline constexpr float Bay = 3;        ///< A window bay of a facade.
inline constexpr float Storey = 3.5f;  ///< A floor of a facade.
inline constexpr int FacadeBays = 4;   ///< Bays and storeys that one facade texture holds.
inline constexpr int FacadeStoreys = 4;
inline constexpr float ShopStorey = 4.5f;
}  // namespace Repeat

}  // namespace Content::City
