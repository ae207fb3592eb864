#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// A round-ended rod of the body that the cloth is kept out of, between two points that each ride on a bone.
struct CloakCollider {
    Ref<Transform> From, To;
    Vec3 FromOffset, ToOffset;  ///< In each bone's own space.
    float Radius = 0.1f;
};

/// A cape of cloth: a grid of points hung from its top row, which rides on the object across the shoulders. Gravity
/// and the air pull the points, rods of the body push them out, the ground below and the wall it swings towards keep it
/// on their side, and links between neighbours keep the weave's shape, so the cape hangs still when he stands, swings
/// as he runs, streams out behind him in flight, billows up in a fall and lies on the ground under him. The cloth is
/// drawn as one smooth mesh through its points, an outside and a lining, from the object's own renderer. The same
/// frames give the same cloth.
class Cloak final : public Component {
public:
    int Columns = 7;
    int Rows = 10;               ///< The top one included.
    float TopWidth = 0.36f;      ///< Metres across the shoulders.
    float BottomWidth = 0.6f;    ///< Metres across the hem, hanging.
    float Drop = 1.0f;           ///< Metres from the shoulders to the hem.
    float Wrap = 0.07f;          ///< How far forward the top corners come round the shoulders.
    float Drag = 1.3f;           ///< Per second: how hard the air draws the cloth to move with it.
    float FaceDrag = 0.7f;       ///< The share of the drag that only pushes across the cloth's face.
    float Flutter = 0.3f;        ///< Ripple across the face, per metre a second of air going past.
    Vec3 Breeze{0.5f, 0, 0.3f};  ///< Metres a second of the still air's own drift.
    float Gravity = 9.81f;
    int Iterations = 4;  ///< Passes over the links in each step.
    std::vector<CloakCollider> Colliders;
    /// What the cloth lies on and falls against: the ground under the cape and the nearest wall it swings towards,
    /// each taken as a plane found by one ray a frame. None by default.
    LayerMask Surfaces;
    Color Outside = Color(0.16f, 0.22f, 0.5f, 1);
    Color Lining = Color(0.1f, 0.13f, 0.3f, 1);

    /// Hangs the cloth straight down from where the shoulders are now, at rest.
    void Settle();

    /// Where each point is in the world, row by row from the shoulders down, as the cape is drawn with the body this
    /// frame: a body between physics steps is drawn between their poses, and the cloth hangs from the shoulders there.
    const std::vector<Vec3>& Points() const { return points; }
    int At(int column, int row) const { return row * Columns + column; }
    /// The cloth's own mesh, which the renderer on its object is given when the cloth is hung.
    const std::shared_ptr<Engine::Mesh>& Shape();

private:
    struct Link {
        int A, B;
        float Rest;
        float Push = 1;  ///< The share of a squeeze that it pushes back against; any stretch it takes back in full.
    };

    void OnEnable() override { Settle(); }
    void OnAfterFrame() override;

    /// How a point that rides on a body moves from where the body's last step left it to where it is drawn now.
    struct Shift {
        Vec3 From, To;
        Quat Turn = NoRotation;
        Vec3 Point(Vec3 point) const { return To + Turn * (point - From); }
        Vec3 Direction(Vec3 direction) const { return Turn * direction; }
    };
    static Shift DrawnShift(const Ref<RigidBody>& body);
    /// The bodies that the shoulders and the ends of the rods ride on.
    void FindCarriers();
    /// The shoulders' pose as drawn this frame.
    void PlaceShoulders();

    Vec3 RestPoint(int column, int row) const;
    void Build();
    /// Moves the cloth on by `seconds`, the last step having taken `previousSeconds`, with the top row carried to
    /// the share `to` of the way from where the shoulders were last frame to where they are now.
    void Step(float seconds, float previousSeconds, float to);
    /// Puts points that went through the ground, a wall, the body's rods or the line of his shoulders back out.
    void KeepOutOfTheBody();
    /// The ground under the cape and the wall it hangs or streams towards, as planes for this frame.
    void FindSurfaces();
    void UpdateNormals();
    void UpdateMesh();

    std::vector<Vec3> points, previous, normals;
    std::vector<Vec3> pinsBefore, pinsNow;  ///< The top row where the shoulders were last frame and are now.
    std::vector<Link> links;
    std::vector<float> tethers;  ///< Farthest each point may hang from its column's top, stretched.
    struct Rod {
        Vec3 A, B;
        float Radius;
    };
    std::vector<Rod> rods;
    std::pair<Vec3, Vec3> back;  ///< A point on the line of the shoulders and the way they face, this frame.
    struct Plane {
        Vec3 Point, Normal;
    };
    std::vector<Plane> surfaces;                                         ///< At most the ground and one wall.
    Transient<std::shared_ptr<Engine::Mesh>> mesh;                       ///< Each copy of the cape draws its own.
    Ref<RigidBody> carrier;                                              ///< What the shoulders ride on.
    std::vector<std::pair<Ref<RigidBody>, Ref<RigidBody>>> rodCarriers;  ///< What each rod's ends ride on.
    Shift shift;                                                         ///< Of the shoulders' body, this frame.
    Mat4 shoulders{1};                                                   ///< As drawn this frame.
    float lastStep = 0;
    bool settled = false;
};

}  // namespace Game
