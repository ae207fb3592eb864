#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/Game.h"
#include "game/core/Layers.h"

namespace Game::Enemy {

/// Carries a body from the pose its ragdoll lay in into its get-up clip. For the first moments the body is moved
/// and turned under the lying hips so that the clip's first pose lies where the ragdoll lay; then every bone turns
/// from the ragdoll's pose into the animated one over `BlendTime`, so nothing jumps at the switch.
class GetUpBlend final : public Component {
public:
    static constexpr float AlignTime = 0.05f;  ///< Seconds of game time spent placing the body under the hips.
    static constexpr const char* ArmsLayer = "UpperBody";  ///< The layer that holds weapons up and strikes.
    float BlendTime = 0.5f;
    LayerMask RayLayerMask{Layer::Terrain, Layer::Default, Layer::SimpleStaticObject};

    /// A bone of the body with the world pose its ragdoll bone had when the body took over.
    struct BodyPart {
        Ref<Transform> Bone;
        Vec3 StoredPosition;
        Quat StoredRotation;
    };

    /// Takes the pose of every bone of `ragdoll` that `model` has by the same name, for the get-up clip of `seconds`
    /// that the body plays; `animator` poses the model and its object carries the whole body.
    void Begin(const Transform& ragdoll, Transform& model, Animator& animator, float seconds);
    bool IsBlending() const { return blending; }

private:
    void OnAfterFrame() override;
    void OnDisable() override { blending = false; }
    void Align();
    void LowerArms(Animator& animator, float seconds);
    void Store(const Transform& source, Transform& target);
    const BodyPart* PartOf(const Ref<Transform>& bone) const;

    std::vector<BodyPart> bodyParts;
    Ref<Transform> rootTransform, hips, head, leftFoot, rightFoot;
    Vec3 rdHipPosition, rdHeadPosition, rdFeetPosition;
    float rdEndTime = -100;  ///< Game time the blend began.
    bool blending = false;
};

/// Asks `animator` once for the get-up from the back or from the chest: the flag is let go soon after, by `owner`.
void AskForGetUp(Component& owner, const Ref<Animator>& animator, bool fromBack);

}  // namespace Game::Enemy
