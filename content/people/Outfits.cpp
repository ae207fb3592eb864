/*
 * Describes the looks of the city's people as Outfit values, colour by colour. The functions for
 * the hero, the police and the gangs build a new value on each call, which the caller may alter
 * freely, as the hero's costumes do; the townspeople sit in one constant list that is shared by
 * reference. A field that is not named keeps the default of Outfit, so leaving out a build, a
 * jacket or a cap is also a choice. The named fields have to stay in the order of their
 * declaration.
 */
#include "content/people/Outfits.h"

namespace Content::People {

// Also the base of the hero's other costumes, which replace the clothes but not the skin, the hair
// or its style: a change to those three shows in every costume.
Outfit HeroOutfit() {
    return {.Skin = Color::Hex(0xc58c66),
            .Hair = Color::Hex(0x24170f),
            .Style = HairStyle::Short,
            .Shirt = Color::Hex(0xf2efe8),
            .Jacket = Color::Hex(0xd2442a),
            .Trousers = Color::Hex(0x2d3d63),
            .Shoes = Color::Hex(0xf1efe9),
            .Soles = Color::Hex(0xc9473a)};
}

// The uniform is a long-sleeved shirt without a jacket, so the navy comes from Shirt, and the cap
// repeats it in a darker shade.
Outfit PoliceOutfit() {
    return {.Skin = Color::Hex(0xe0b393),
            .Hair = Color::Hex(0x5a3f2a),
            .Shirt = Color::Hex(0x2b3f73),
            .LongSleeves = true,
            .Trousers = Color::Hex(0x1d2538),
            .Shoes = Color::Hex(0x141414),
            .Soles = Color::Hex(0x2a2a2a),
            .Cap = Color::Hex(0x1f2c52)};
}

// Jacket and shoes share one green, so a change of the gang's colour has to be made in both. The
// stout build and shaved head set this gang apart from the purple one by outline as well.
Outfit GreenGangOutfit() {
    return {.Figure = Build::Stout,
            .Skin = Color::Hex(0x8d5a3b),
            .Hair = Color::Hex(0x111111),
            .Style = HairStyle::Shaved,
            .Shirt = Color::Hex(0x2f2f2f),
            .Jacket = Color::Hex(0x3f9b4a),
            .Trousers = Color::Hex(0x3b3b36),
            .Shoes = Color::Hex(0x3f9b4a),
            .Soles = Color::Hex(0xeeeeee)};
}

// The gang's purple is in three places, shirt, soles and cap, which have to change together. No
// jacket is given, as it would hide the shirt that carries the colour.
Outfit PurpleGangOutfit() {
    return {.Skin = Color::Hex(0xd9a07a),
            .Hair = Color::Hex(0xe6d27a),
            .Style = HairStyle::Long,
            .Shirt = Color::Hex(0x6c3a8f),
            .LongSleeves = true,
            .Trousers = Color::Hex(0x1c1c22),
            .Shoes = Color::Hex(0x1c1c22),
            .Soles = Color::Hex(0x6c3a8f),
            .Cap = Color::Hex(0x6c3a8f)};
}

// Builds, hair, sleeves and colours are mixed so that neighbours in the list differ at a glance;
// two of the eight wear shorts and one has a cap. New people are best added at the end, since code
// that picks by index would otherwise dress someone differently.
const std::vector<Outfit>& CivilianOutfits() {
    static const std::vector<Outfit> outfits = {
        {.Figure = Build::Curvy,
         .Skin = Color::Hex(0xf0c8a8),
         .Hair = Color::Hex(0xb0672e),
         .Style = HairStyle::Long,
         .Shirt = Color::Hex(0xf2b134),
         .Trousers = Color::Hex(0x40566b),
         .Shoes = Color::Hex(0x7a4b2a),
         .Soles = Color::Hex(0x3b2a1d)},
        {.Skin = Color::Hex(0x6b4430),
         .Hair = Color::Hex(0x16100c),
         .Shirt = Color::Hex(0x58a4b0),
         .Trousers = Color::Hex(0xd8cfb8),
         .Shorts = true,
         .Shoes = Color::Hex(0xf5f5f0)},
        {.Figure = Build::Stout,
         .Skin = Color::Hex(0xd4a27c),
         .Hair = Color::Hex(0x8c8c8c),
         .Shirt = Color::Hex(0xe6e1d6),
         .LongSleeves = true,
         .Jacket = Color::Hex(0x6b7f5a),
         .Trousers = Color::Hex(0x5b4a3a),
         .Shoes = Color::Hex(0x3a2a20),
         .Soles = Color::Hex(0x1e1a16)},
        {.Figure = Build::Curvy,
         .Skin = Color::Hex(0xa87654),
         .Hair = Color::Hex(0x2e1c12),
         .Style = HairStyle::Long,
         .Shirt = Color::Hex(0xe3a0b4),
         .Trousers = Color::Hex(0x2f3f4f),
         .Shoes = Color::Hex(0xe9e4da)},
        {.Figure = Build::Curvy,
         .Skin = Color::Hex(0xe2b99a),
         .Hair = Color::Hex(0x9a7a4e),
         .Style = HairStyle::Long,
         .Shirt = Color::Hex(0xcfe0ee),
         .LongSleeves = true,
         .Jacket = Color::Hex(0x3a3f48),
         .Trousers = Color::Hex(0x3a3f48),
         .Shoes = Color::Hex(0x1b1715),
         .Soles = Color::Hex(0x121010)},
        {.Figure = Build::Slim,
         .Skin = Color::Hex(0x5a3725),
         .Hair = Color::Hex(0x0e0b09),
         .Style = HairStyle::Shaved,
         .Shirt = Color::Hex(0xb8d94a),
         .Trousers = Color::Hex(0x23262b),
         .Shorts = true,
         .Shoes = Color::Hex(0xf05a3c),
         .Soles = Color::Hex(0xf4f1ea)},
        {.Skin = Color::Hex(0xf3d2b8),
         .Hair = Color::Hex(0x4a2e1c),
         .Shirt = Color::Hex(0xf4f1ea),
         .Jacket = Color::Hex(0x4f77a8),
         .Trousers = Color::Hex(0x1f2024),
         .Shoes = Color::Hex(0x8a2a2a),
         .Cap = Color::Hex(0xc8372d)},
        {.Figure = Build::Slim,
         .Skin = Color::Hex(0xe8c39e),
         .Hair = Color::Hex(0x121014),
         .Style = HairStyle::Long,
         .Shirt = Color::Hex(0x8c3a5a),
         .LongSleeves = true,
         .Trousers = Color::Hex(0xd9cbb0),
         .Shoes = Color::Hex(0xa0714a),
         .Soles = Color::Hex(0x5a3d27)},
    };
    // The list is constant and lives until the program ends, so references to it or to a single
    // outfit stay valid.
    return outfits;
}

}  // namespace Content::People
