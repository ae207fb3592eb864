#pragma once

#include <span>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider;

struct ContactPoint {
    Vec3 Point;            ///< World space, midway between the two surfaces.
    Vec3 Normal;           ///< Unit, pointing at the receiver of the hook.
    float Separation = 0;  ///< Metres; negative while the surfaces overlap.
    Ref<Collider> This;    ///< The receiver's collider.
    Ref<Collider> Other;
};

/// What a contact hook receives. Everything is seen from the receiver's side.
struct Contact {
    Ref<Collider> This;
    Ref<Collider> Other;
    /// Valid during the hook only.
    std::span<const ContactPoint> Points;
    /// Newton seconds that the latest step's solver pushed the receiver with.
    Vec3 Impulse;
    /// The other side's velocity minus the receiver's at the first point, taken before the solver ran. Its dot product
    /// with a point's normal is positive for both parties of a closing hit.
    Vec3 RelativeVelocity;
};

}  // namespace Engine
