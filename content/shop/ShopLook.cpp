#include "content/shop/ShopLook.h"

#include "content/makers/Painter.h"
#include "content/ui/Skin.h"

namespace Content::Shop::Look {
namespace {

std::shared_ptr<const Sprite> PaintTile(std::string name, bool lit) {
    constexpr int size = 96;
    constexpr float radius = 30, rim = 5;
    const Color fill{0.07f, 0.1f, 0.16f, 0.9f};
    const Color edge = lit ? Interface::Skin::Palette::Choice : Color(1, 1, 1, 0.22f);
    const float edgeWidth = lit ? rim : 2.5f;
    Makers::Painter painter(size, size, Colors::Clear);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            const Vec2 nearest = glm::clamp(p, Vec2(radius), Vec2(size - radius));
            const float inside = radius - Length(p - nearest);
            const float cover = Clamp01(inside + 0.5f);
            const float onRim = Clamp01(edgeWidth - inside + 0.5f);
            // A lit tile glows a little inside, so the selection reads at a glance.
            const Color body = lit ? Lerp(fill, Color(0.2f, 0.15f, 0.1f, 0.92f), Clamp01(1 - inside / 24)) : fill;
            Color color = Lerp(body, edge.WithAlpha(1), onRim * edge.A);
            color.A = cover * (onRim > 0 ? std::max(body.A, edge.A) : body.A);
            painter.Set(x, y, color);
        }
    }
    return Sprite::Of(painter.ToTexture(std::move(name)), Insets::All(radius + 4));
}

/// A round shape painted from a colour for each pixel's offset from the centre, in -1..1, with a smooth edge.
template <class Shade>
std::shared_ptr<const Sprite> PaintRound(std::string name, Shade shade) {
    constexpr int size = 96;
    Makers::Painter painter(size, size, Colors::Clear);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 p = (Vec2(float(x) + 0.5f, float(y) + 0.5f) / float(size)) * 2.0f - Vec2(1);
            painter.Set(x, y, shade(p, size / 2.0f));
        }
    }
    return Sprite::Of(painter.ToTexture(std::move(name)));
}

}  // namespace

std::shared_ptr<const Sprite> Coin() {
    static const auto coin = PaintRound("ShopCoin", [](Vec2 p, float pixels) {
        const float r = Length(p);
        const Color gold = Lerp(Color::Hex(0xffd54a), Color::Hex(0xe59a1c), Clamp01(0.5f - p.y * 0.5f));
        const Color face = r > 0.72f ? gold.Shaded(0.82f) : gold;  // a raised rim
        return face.WithAlpha(Clamp01((0.96f - r) * pixels));
    });
    return coin;
}

std::shared_ptr<const Sprite> Gem() {
    static const auto gem = PaintRound("ShopGem", [](Vec2 p, float pixels) {
        // A cut stone: a flat table on top, facets narrowing to a point below.
        const float top = 0.45f, bottom = -0.85f;
        const float halfWidth = p.y > top ? 0.55f - (p.y - top) * 1.2f : 0.95f * (p.y - bottom) / (top - bottom);
        const float inside = std::min({halfWidth - std::abs(p.x), p.y - bottom, 0.75f - p.y});
        const Color light = Color::Hex(0x9fe6ff), deep = Color::Hex(0x2c7fd6);
        const Color facet = (p.x > 0) == (p.y > top) ? light : Lerp(light, deep, 0.55f);
        return Lerp(facet, deep, Clamp01(-p.y)).WithAlpha(Clamp01(inside * pixels));
    });
    return gem;
}

std::shared_ptr<const Sprite> Padlock() {
    static const auto lock = PaintRound("ShopPadlock", [](Vec2 p, float pixels) {
        // A rounded body below, a shackle ring above it.
        const Vec2 bodyHalf{0.55f, 0.38f}, bodyCentre{0, -0.3f};
        const Vec2 q = glm::abs(p - bodyCentre) - bodyHalf + Vec2(0.12f);
        const float body = 0.12f - (Length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f));
        const float ring = p.y > 0.05f ? 0.1f - std::abs(Length(p - Vec2(0, 0.12f)) - 0.34f) : -1;
        const float inside = std::max(body, ring);
        const Color metal = Lerp(Color::Hex(0xf2c14e), Color::Hex(0xc98a1b), Clamp01(0.5f - p.y * 0.5f));
        return metal.WithAlpha(Clamp01(inside * pixels));
    });
    return lock;
}

std::shared_ptr<const Sprite> Tile(bool lit) {
    static const auto plain = PaintTile("ShopTile", false);
    static const auto shining = PaintTile("ShopTileLit", true);
    return lit ? shining : plain;
}

char32_t IconOf(Items::ItemsTypes type) {
    using Items::ItemsTypes;
    switch (type) {
        case ItemsTypes::Weapon: return 0xe1b3;           // a sight
        case ItemsTypes::PatronContainer: return 0xe179;  // a box
        case ItemsTypes::Clothes: return 0xf19e;          // a hanger
        case ItemsTypes::Accessory: return 0xe87c;        // a face
        case ItemsTypes::Ability: return 0xe65f;          // sparkles
        case ItemsTypes::Pack: return 0xe8f6;             // a gift
        case ItemsTypes::Bonus: return 0xe7af;            // a rosette
        case ItemsTypes::PowerUp: return 0xea0b;          // a bolt
        case ItemsTypes::Vehicle: return 0xe531;          // a car
        case ItemsTypes::Money: return MoneyIcon;
        case ItemsTypes::None: break;
    }
    return ShopIcon;
}

char32_t GlyphOf(int itemId, Items::ItemsTypes type) {
    struct Glyph {
        int Id;
        char32_t Codepoint;
    };
    static constexpr Glyph glyphs[] = {
        {601, 0xe5db},  // Hard Landing: an arrow down
        {602, 0xe157},  // Grapple Rope: a link
        {603, 0xe539},  // Flight: a plane
        {604, 0xea2c},  // Super Kick: a fighter
        {605, 0xe564},  // Wall Climbing: a rock face
        {606, 0xe8f4},  // Laser Eyes: an eye
        {607, 0xef55},  // Flame Breath: a flame
        {608, 0xe3ec},  // Web Net: a mesh
        {609, 0xe3a2},  // Balloon: a round shape
        {610, 0xe6dd},  // Bubble: bubbles
        {804, 0xe838},  // Experience Boost: a star
        {805, 0xe854},  // Extra Weapon Slot: a trolley with a plus
    };
    for (const Glyph& glyph : glyphs) {
        if (glyph.Id == itemId) return glyph.Codepoint;
    }
    return IconOf(type);
}

}  // namespace Content::Shop::Look
