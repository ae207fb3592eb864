#include "content/city/CityLook.h"

#include "content/city/StreetPlan.h"
#include "content/makers/Painter.h"

namespace Content::City {

namespace {

using Engine::Material;
using Engine::Texture;
using Makers::Painter;

/// A repeatable random number in 0..1 for a cell of a painted pattern.
float CellNoise(int x, int y, std::uint32_t seed) {
    return Makers::TilingNoise(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 1 << 16, seed);
}

/// Whether the window of a cell is lit at night: an even pick of about `share` of the cells, each on its own, so that
/// lit windows scatter over a facade instead of clustering as smooth noise would.
bool WindowLit(int x, int y, std::uint32_t seed, float share) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65536.0f < share;
}

constexpr int RoadPixels = 256;
/// Pixels per metre across the road texture, which spans the street from kerb to kerb.
constexpr float AcrossPerMetre = RoadPixels / (2 * Street::HalfWidth);
constexpr float AlongPerMetre = RoadPixels / Repeat::RoadAlong;

/// Asphalt with its lines: edge lines, dashed lane lines and a double centre line; u across, v along.
std::shared_ptr<Texture> RoadTexture() {
    Painter p(RoadPixels, RoadPixels, Palette::Asphalt);
    p.Grain(5, 0.05f, 11);
    p.Grain(40, 0.05f, 12);
    auto line = [&](float offset, float width, Color color, float from, float to) {
        const float x = RoadPixels / 2.0f + offset * AcrossPerMetre;
        p.Fill(x - width * AcrossPerMetre / 2, from * AlongPerMetre, x + width * AcrossPerMetre / 2, to * AlongPerMetre,
               color);
    };
    // Wear in the wheel tracks, so the lanes read even where no line is painted.
    for (float track : {1.0f, 2.5f, 4.0f, 5.5f}) {
        for (float side : {-1.0f, 1.0f}) line(side * track, 0.7f, Colors::Black.WithAlpha(0.06f), 0, Repeat::RoadAlong);
    }
    const Color white = Palette::Paint.WithAlpha(0.92f), yellow = Color::Hex(0xf2c14e, 0.95f);
    for (float side : {-1.0f, 1.0f}) {
        line(side * 6.05f, 0.15f, white, 0, Repeat::RoadAlong);
        line(side * 0.14f, 0.1f, yellow, 0, Repeat::RoadAlong);
        line(side * (Street::Spacer + Street::LaneWidth), 0.12f, white, 1, 5);
    }
    return p.ToTexture("Road");
}

std::shared_ptr<Texture> Speckled(std::string name, Color base, float strength, std::uint32_t seed) {
    Painter p(128, 128, base);
    p.Grain(3, strength, seed);
    p.Grain(24, strength, seed + 1);
    return p.ToTexture(std::move(name));
}

/// Square slabs with joints between them, six to a repeat.
std::shared_ptr<Texture> Paving() {
    Painter p(128, 128, Palette::Pavement.Shaded(0.82f));
    constexpr int slabs = 6;
    const float slab = 128.0f / slabs;
    for (int row = 0; row < slabs; ++row) {
        for (int column = 0; column < slabs; ++column) {
            const float tone = 0.95f + 0.08f * CellNoise(column, row, 21);
            p.Fill(column * slab + 1, row * slab + 1, (column + 1) * slab, (row + 1) * slab,
                   Palette::Pavement.Shaded(tone));
        }
    }
    p.Grain(3, 0.03f, 22);
    return p.ToTexture("Paving");
}

std::shared_ptr<Texture> GrassTexture() {
    Painter p(128, 128, Palette::Grass);
    p.Grain(2, 0.08f, 31);
    p.Grain(20, 0.1f, 32);
    return p.ToTexture("Grass");
}

/// Concrete slabs with dark joints, for the port.
std::shared_ptr<Texture> YardTexture() {
    Painter p(128, 128, Palette::Yard);
    p.Grain(3, 0.05f, 41);
    p.Grain(30, 0.06f, 42);
    p.Fill(0, 0, 128, 1.5f, Palette::Yard.Shaded(0.7f));
    p.Fill(0, 0, 1.5f, 128, Palette::Yard.Shaded(0.7f));
    return p.ToTexture("Yard");
}

/// Courses of dressed stone for the quay walls.
std::shared_ptr<Texture> QuayTexture() {
    Painter p(128, 128, Palette::Quay.Shaded(0.75f));
    for (int course = 0; course < 4; ++course) {
        const float shift = course % 2 ? 16 : 0;
        for (int stone = -1; stone < 4; ++stone) {
            const float tone = 0.9f + 0.15f * CellNoise(stone, course, 51);
            p.Fill(shift + stone * 32.0f + 1, course * 32.0f + 1, shift + (stone + 1) * 32.0f - 1,
                   (course + 1) * 32.0f - 1, Palette::Quay.Shaded(tone));
        }
    }
    p.Grain(3, 0.05f, 52);
    return p.ToTexture("Quay");
}

constexpr int FacadePixels = 256;
constexpr float BayPixels = static_cast<float>(FacadePixels) / Repeat::FacadeBays;
constexpr float StoreyPixels = static_cast<float>(FacadePixels) / Repeat::FacadeStoreys;

/// A glass curtain wall: light frames, which take the building's colour, and dark panes with a sky sheen.
void PaintOffice(Painter& wall, Painter& lit) {
    for (int storey = 0; storey < Repeat::FacadeStoreys; ++storey) {
        for (int bay = 0; bay < Repeat::FacadeBays; ++bay) {
            const float x0 = bay * BayPixels, y0 = storey * StoreyPixels;
            const float x1 = x0 + BayPixels, y1 = y0 + StoreyPixels;
            // Spandrel at the floor slab, then the pane.
            wall.Fill(x0 + 3, y0 + 12, x1 - 3, y1 - 3, Color::Hex(0x2d4a5e));
            for (int band = 0; band < 8; ++band) {
                const float t = static_cast<float>(band) / 8;
                wall.Fill(x0 + 3, y0 + 12 + t * (y1 - y0 - 15), x1 - 3, y0 + 12 + (t + 0.125f) * (y1 - y0 - 15),
                          Color::Hex(0x9fc6dc, 0.05f + 0.25f * t));
            }
            wall.Fill(x0 + 8 + bay * 5, y0 + 14, x0 + 14 + bay * 5, y1 - 5, Colors::White.WithAlpha(0.12f));
            wall.Fill(x0 + BayPixels / 2 - 1, y0 + 12, x0 + BayPixels / 2 + 1, y1 - 3, Color::Hex(0xd8dde2));
            if (WindowLit(bay, storey, 61, 0.4f)) lit.Fill(x0 + 3, y0 + 12, x1 - 3, y1 - 3, Color::Hex(0xffd58a));
        }
    }
}

/// Plastered walls, which take the building's colour, with framed windows, sills and lintels.
void PaintHomes(Painter& wall, Painter& lit) {
    wall.Grain(4, 0.03f, 71);
    for (int storey = 0; storey < Repeat::FacadeStoreys; ++storey) {
        for (int bay = 0; bay < Repeat::FacadeBays; ++bay) {
            const float cx = (bay + 0.5f) * BayPixels, y0 = storey * StoreyPixels;
            const float x0 = cx - 15, x1 = cx + 15, w0 = y0 + 18, w1 = y0 + 54;
            wall.Fill(x0 - 3, w0 - 5, x1 + 3, w0 - 1, Colors::White.Shaded(0.86f));  // Sill.
            wall.Fill(x0 - 2, w1, x1 + 2, w1 + 4, Colors::White.Shaded(0.9f));       // Lintel.
            wall.Fill(x0, w0, x1, w1, Color::Hex(0xfbfbf7));                         // Frame.
            wall.Fill(x0 + 3, w0 + 3, x1 - 3, w1 - 3, Color::Hex(0x34495e));
            wall.Fill(x0 + 3, w1 - 14, x1 - 3, w1 - 3, Color::Hex(0x7d97ad, 0.6f));  // Sky in the upper panes.
            wall.Fill(cx - 1, w0 + 3, cx + 1, w1 - 3, Color::Hex(0xfbfbf7));
            wall.Inset(x0 + 3, w0 + 3, x1 - 3, w1 - 3, 3, 0.25f);
            if (WindowLit(bay, storey, 72, 0.4f)) lit.Fill(x0 + 3, w0 + 3, x1 - 3, w1 - 3, Color::Hex(0xffcf7a));
        }
        wall.Fill(0, storey * StoreyPixels, FacadePixels, storey * StoreyPixels + 2, Colors::Black.WithAlpha(0.05f));
    }
}

/// Shop windows with the light of the shop inside, a door to each, and a sign board above; the awnings over them
/// are solids of their own.
std::shared_ptr<Texture> ShopsTexture() {
    Painter p(FacadePixels, 64, Color::Hex(0x4a4f57));
    const Color inside[] = {Color::Hex(0xf3d9a4), Color::Hex(0xd8ecf0), Color::Hex(0xf5c9b8), Color::Hex(0xe6e0c8)};
    const Color boards[] = {Color::Hex(0xd1495b), Color::Hex(0x2e86ab), Color::Hex(0x3bb273), Color::Hex(0xf6ae2d)};
    for (int bay = 0; bay < Repeat::FacadeBays; ++bay) {
        const float x0 = bay * BayPixels;
        p.Fill(x0 + 4, 3, x0 + 44, 38, Color::Hex(0x2b3038));             // Window frame.
        p.Fill(x0 + 6, 5, x0 + 42, 36, inside[bay]);                      // The lit shop.
        p.Fill(x0 + 6, 5, x0 + 42, 12, inside[bay].Shaded(0.6f));         // Counters and goods.
        p.Fill(x0 + 6, 28, x0 + 42, 36, Colors::White.WithAlpha(0.25f));  // Sky in the glass.
        p.Fill(x0 + 23, 5, x0 + 25, 36, Color::Hex(0x2b3038));
        p.Fill(x0 + 48, 3, x0 + 60, 36, Color::Hex(0x6b4f3a));  // Door.
        p.Fill(x0 + 50, 18, x0 + 58, 34, Color::Hex(0x9fc3d4));
        p.Fill(x0 + 4, 44, x0 + BayPixels - 4, 58, boards[(bay + 1) % 4]);  // Sign board.
        p.Fill(x0 + 10, 49, x0 + BayPixels - 10, 53, Colors::White.WithAlpha(0.8f));
    }
    p.Grain(20, 0.04f, 83);
    return p.ToTexture("Shops");
}

/// Corrugated cladding with a row of high windows.
std::shared_ptr<Texture> WarehouseTexture() {
    Painter p(FacadePixels, FacadePixels, Colors::White);
    for (int rib = 0; rib < FacadePixels; rib += 8)
        p.Fill(rib, 0, rib + 3, FacadePixels, Colors::Black.WithAlpha(0.12f));
    for (int bay = 0; bay < Repeat::FacadeBays; ++bay) {
        p.Fill(bay * BayPixels + 8, 200, bay * BayPixels + 56, 230, Color::Hex(0x44576b));
    }
    p.Grain(30, 0.05f, 81);
    return p.ToTexture("Warehouse");
}

std::shared_ptr<Texture> RoofTilesTexture() {
    Painter p(64, 64, Colors::White);
    for (int row = 0; row < 8; ++row) {
        p.Fill(0, row * 8.0f, 64, row * 8.0f + 2, Colors::Black.WithAlpha(0.28f));
        for (int tile = 0; tile < 8; ++tile) {
            const float x = tile * 8.0f + (row % 2 ? 4 : 0);
            p.Fill(x, row * 8.0f + 2, x + 1, row * 8.0f + 8, Colors::Black.WithAlpha(0.12f));
        }
    }
    return p.ToTexture("RoofTiles");
}

std::shared_ptr<Texture> WaterTexture() {
    Painter p(128, 128, Colors::White);
    p.Grain(8, 0.08f, 91);
    p.Grain(32, 0.06f, 92);
    return p.ToTexture("Water");
}

std::shared_ptr<Material> Textured(std::string name, std::shared_ptr<Texture> texture, Color color = Colors::White) {
    auto material = Material::Make(color, std::move(name));
    material->MainTexture = std::move(texture);
    return material;
}

/// A facade and the lit windows that show at night.
std::shared_ptr<Material> Facade(std::string name, void (*paint)(Painter&, Painter&)) {
    Painter wall(FacadePixels, FacadePixels, Colors::White), lit(FacadePixels, FacadePixels, Colors::Black);
    paint(wall, lit);
    auto material = Textured(name, wall.ToTexture(name));
    material->EmissionTexture = lit.ToTexture(name + " lit");
    return material;
}

/// A soft round falloff, bright in the middle and gone at the rim.
std::shared_ptr<Texture> PoolTexture() {
    constexpr int size = 64;
    Painter p(size, size, Colors::Black);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = Length(Vec2(x + 0.5f, y + 0.5f) / (size / 2.0f) - Vec2(1));
            const float falloff = Clamp01(1 - d);
            p.Set(x, y, Colors::White.Shaded(falloff * falloff * 0.55f));
        }
    }
    return p.ToTexture("Lamp pool");
}

/// Black and additive, so that it adds nothing by day; its emission lights the pool at night.
std::shared_ptr<Material> LampPoolMaterial() {
    auto material = Material::Make(Colors::Black, "LampPool");
    material->Blend = Engine::BlendMode::Additive;
    material->Shade = Engine::Shading::Unlit;
    material->CastsShadows = false;
    material->ReceivesShadows = false;
    material->DoubleSided = true;
    material->EmissionTexture = PoolTexture();
    return material;
}

std::shared_ptr<Material> FlareMaterial() {
    auto material = Material::Make(Colors::White, "Flare");
    material->Blend = Engine::BlendMode::Additive;
    material->Shade = Engine::Shading::Unlit;
    material->CastsShadows = false;
    material->ReceivesShadows = false;
    material->DoubleSided = true;
    return material;
}

}  // namespace

CityLook CityLook::Make() {
    CityLook look;
    look.Road = Textured("Road", RoadTexture());
    look.Junction = Textured("Junction", Speckled("Asphalt", Palette::Asphalt, 0.05f, 13));
    look.Pavement = Textured("Pavement", Paving());
    look.Kerb = Textured("Kerb", Speckled("Kerb", Palette::Kerb, 0.06f, 14));
    look.Grass = Textured("Grass", GrassTexture());
    look.Sand = Textured("Sand", Speckled("Sand", Palette::Sand, 0.05f, 15));
    look.Yard = Textured("Yard", YardTexture());
    look.Quay = Textured("Quay", QuayTexture());
    look.Paint = Material::Make(Palette::Paint, "Paint");
    look.Office = Facade("Office", PaintOffice);
    look.Homes = Facade("Homes", PaintHomes);
    look.Shops = Textured("Shops", ShopsTexture());
    look.Warehouse = Textured("Warehouse", WarehouseTexture());
    look.RoofTiles = Textured("RoofTiles", RoofTilesTexture());
    look.FlatRoof = Textured("FlatRoof", Speckled("Gravel", Colors::White, 0.08f, 16));
    look.Plain = Material::Make(Colors::White, "Plain");
    look.Glow = Material::Make(Colors::White, "Glow");
    look.Glow->Shade = Engine::Shading::Unlit;
    look.Water = Textured("Water", WaterTexture(), Palette::Water.WithAlpha(0.88f));
    look.Water->Blend = Engine::BlendMode::Transparent;
    look.Water->CastsShadows = false;
    look.LampPool = LampPoolMaterial();
    look.LampGlass = Material::Make(Color::Hex(0xc9cfd4), "LampGlass");
    look.LampGlass->CastsShadows = false;
    look.Flare = FlareMaterial();
    // The ground lies flat under everything: its shadows would fall on nothing, yet the shadow pass would pay for
    // every street of the view again.
    for (const auto& ground : {look.Road, look.Junction, look.Pavement, look.Kerb, look.Grass, look.Sand, look.Yard,
                               look.Quay, look.Paint}) {
        ground->CastsShadows = false;
    }
    return look;
}

}  // namespace Content::City
