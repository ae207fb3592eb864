/*
 * Lets camera tests run the real manager against modes whose pose is known in advance. The rig
 * builds a tagged camera under one root, AddMode hangs modes beside it, and Start adds the manager
 * and switches it on. From then on the manager drives the modes, which write their pose to the
 * camera in PostUpdate and log the other calls to a list in the rig.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/modes/CameraMode.h"
#include "tests/support/WorldTest.h"

namespace Game {

/// A mode that puts the camera at a fixed pose after every frame and notes what the manager asks of it.
class PoseMode final : public Character::Modes::CameraMode {
public:
    explicit PoseMode(Character::Modes::Type type) : type(type) {}

    Vec3 Position;
    Quat Rotation = NoRotation;
    float FieldOfView = 60;
    // Null means that nothing is logged; AddMode points it at the rig's list, so calls to
    // different modes stand in one sequence.
    std::vector<std::string>* Calls = nullptr;
    int PostUpdates = 0;

    Character::Modes::Type Type() const override { return type; }
    void Init() override {
        CameraMode::Init();
        Note("Init");
    }
    // The suffix shows whether the object was already switched on when the call came, which the
    // order of calls alone would not tell.
    void OnActivate() override { Note(GetObject().IsActive() ? "OnActivate (on)" : "OnActivate (off)"); }
    void OnDeactivate() override { Note("OnDeactivate"); }
    void SetCameraTarget(Ref<Transform> target) override {
        CameraMode::SetCameraTarget(std::move(target));
        Note("SetCameraTarget");
    }
    void Reset() override { Note("Reset"); }
    void PostUpdate() override {
        ++PostUpdates;
        if (Camera* camera = RenderCamera()) {
            camera->GetTransform().SetPose(Position, Rotation);
            camera->FieldOfView = FieldOfView;
        }
    }

    using CameraMode::GetTargetHeadPos;
    using CameraMode::GetZoomFactor;

private:
    void Note(std::string call) {
        if (Calls) Calls->push_back(Name() + " " + call);
    }

    Character::Modes::Type type;
};

/// The camera rig under "GameCamera": a camera, the modes a test adds, and the manager, which the test starts last
/// so that it finds the modes.
class CameraRig : public Harness::WorldTest {
protected:
    using Type = Character::Modes::Type;

    CameraRig() : root(SceneObject::Create("GameCamera")), camera(root.AddChild("Camera").Add<Camera>()) {
        camera.GetObject().SetTag("MainCamera");
    }

    PoseMode& AddMode(Type type, Vec3 position, Quat rotation = NoRotation) {
        PoseMode& mode = root.AddChild(NameOf(type)).Add<PoseMode>(type);
        mode.Position = position;
        mode.Rotation = rotation;
        mode.Calls = &calls;
        return mode;
    }

    CameraManager& Start(const Ref<Character::Modes::CameraMode>& startMode, Ref<Transform> target = nullptr) {
        SceneObject& holder = root.AddChild("CameraManager");
        // The holder stays off while the fields are filled in, so that the manager starts up with
        // its camera, start mode and target in place.
        holder.SetActive(false);
        CameraManager& created = holder.Add<CameraManager>();
        created.RenderCamera = camera;
        created.ActivateModeOnStart = startMode;
        created.CameraTarget = target ? target : Ref<Transform>(SceneObject::Create("Target").GetTransform());
        holder.SetActive(true);
        return created;
    }

    Vec3 CameraPosition() const { return camera.GetTransform().Position(); }

    // Must stay declared before the camera, whose initialiser adds a child to it: members are
    // initialised in the order of declaration.
    SceneObject& root;
    Camera& camera;
    std::vector<std::string> calls;
};

}  // namespace Game
