#pragma once

#include "content/makers/MeshMaker.h"

namespace Content::Makers {

/// Where a prop's parts go: most take the plain, vertex-coloured material; lights take the glowing one.
struct PropMakers {
    MeshMaker& Plain;
    MeshMaker& Glow;
};

/// Street and harbour props, each modelled at the origin facing +z and carried by `place`. Sizes are in metres.
namespace Props {

Mat4 Place(Vec3 position, float yawDegrees);

/// A street lamp 6 m tall whose arm reaches over +z.
void Lamp(const PropMakers& makers, const Mat4& place);
/// A round-crowned tree of about `height`; `variant` shapes and colours it.
void Tree(const PropMakers& makers, const Mat4& place, float height, int variant);
/// The same tree for far off: its crown a double pyramid of the same width and height, so that both versions have
/// the same bounds.
void FarTree(const PropMakers& makers, const Mat4& place, float height, int variant);
void Palm(const PropMakers& makers, const Mat4& place, float height, int variant);
/// A bench whose seat faces +z.
void Bench(const PropMakers& makers, const Mat4& place);
void Bin(const PropMakers& makers, const Mat4& place);
/// A round sign on a post, its face towards +z.
void Sign(const PropMakers& makers, const Mat4& place, Color face, Color rim);
/// A traffic light on a post whose arm reaches `reach` over +x, its lamps facing +z.
void TrafficLight(const PropMakers& makers, const Mat4& place, float reach);
/// The lit lamps of one colour of that light (0 green, 1 yellow, 2 red), just in front of the dark ones.
void TrafficLightLamps(MeshMaker& glow, const Mat4& place, float reach, int colour);
/// A shipping container 12 m long along x.
void Container(const PropMakers& makers, const Mat4& place, Color color);
/// A quay crane whose legs straddle 16 m along z and whose boom reaches out over +x.
void Crane(const PropMakers& makers, const Mat4& place, Color color);
/// A cargo ship 80 m long along z, bow towards +z, its deck 4 m above the water line at y = 0.
void Ship(const PropMakers& makers, const Mat4& place, Color hull, int seed);
void Umbrella(const PropMakers& makers, const Mat4& place, Color color);

}  // namespace Props
}  // namespace Content::Makers
