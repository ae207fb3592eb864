#pragma once

#include <memory>

#include "content/Content.h"
#include "engine/render/Mesh.h"

namespace Content::People {

enum class HairStyle { Short, Long, Shaved };

/// The shape of the trunk and the thickness of the limbs; the bones, and so the height and the gait, are the same.
enum class Build { Regular, Slim, Stout, Curvy };

/// What a person wears and looks like. Colours multiply a white material, so one material serves every person.
struct Outfit {
    Build Figure = Build::Regular;
    Color Skin = Color::Hex(0xc68e6b);
    Color Hair = Color::Hex(0x2b1d14);
    HairStyle Style = HairStyle::Short;
    Color Shirt = Color::Hex(0xe9e3d5);
    bool LongSleeves = false;
    Color Jacket = Color::Hex(0x000000, 0);  ///< Over the shirt when its alpha is 1, with its own sleeves.
    Color Trousers = Color::Hex(0x34404f);
    bool Shorts = false;
    Color Shoes = Color::Hex(0x2a2a2a);
    Color Soles = Color::Hex(0xe8e4dc);
    Color Cap = Color::Hex(0x000000, 0);  ///< A peaked cap when its alpha is 1.
};

/// A skinned body in the rig's rest pose, in the model's space, weighted to the bones of `RigBones` by index.
std::shared_ptr<Mesh> BuildBodyMesh(const Outfit& outfit);

}  // namespace Content::People
