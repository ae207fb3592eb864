// Pictures of the people: the outfits side by side, and a strip of frames of every locomotion clip.

#include "content/people/Hero.h"
#include "content/people/Locomotion.h"
#include "content/people/Outfits.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tools/harness/Picture.h"
#include "tools/harness/Stage.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {
using namespace Engine;
using namespace Content::People;

/// Sets every bone that the clip animates to its pose at `seconds`.
void PoseAt(SceneObject& model, const AnimationClip& clip, float seconds) {
    for (const BoneCurves& curves : clip.Bones) {
        const Ref<Transform> bone = model.GetTransform().FindDescendant(curves.Bone);
        if (!bone) continue;
        if (!curves.Position.empty()) bone->SetLocalPosition(Sample(curves.Position, seconds));
        if (!curves.Rotation.empty()) bone->SetLocalRotation(Sample(curves.Rotation, seconds));
    }
}

SceneObject& Person(const Outfit& outfit, Vec3 at, float yaw) {
    SceneObject& model = SceneObject::Create("Person");
    model.GetTransform().SetPose(at, FromEuler(0, yaw, 0));
    DressModel(model, outfit);
    return model;
}

/// Daylight over a pale ground with a line every metre, so that feet and strides can be judged.
void SetTheScene() {
    SceneObject::Create("Ground").Add<MeshRenderer>(Mesh::Plane({80, 80}), Material::Make(Color::Hex(0xb9b4a8)));
    for (int line = -20; line <= 20; ++line) {
        SceneObject& mark = SceneObject::Create("Mark");
        mark.GetTransform().SetPosition({0, 0.002f, float(line)});
        mark.Add<MeshRenderer>(Mesh::Plane({80, 0.02f}), Material::Make(Color::Hex(0x8f8a80)));
    }
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetRotation(FromEuler(45, 30, 0));
    sun.Add<Light>().ShadowStrength = 0.6f;
}

std::vector<Outfit> LineUp() {
    std::vector<Outfit> outfits = {HeroOutfit(), PoliceOutfit(), GreenGangOutfit(), PurpleGangOutfit()};
    for (const Outfit& civilian : CivilianOutfits()) outfits.push_back(civilian);
    return outfits;
}

void DrawLineUp(const std::filesystem::path& folder) {
    Harness::Stage stage;
    SetTheScene();
    const std::vector<Outfit> outfits = LineUp();
    const float spacing = 1.3f, first = -spacing * float(outfits.size() - 1) / 2;
    std::vector<Transform*> people;
    for (std::size_t i = 0; i < outfits.size(); ++i) {
        SceneObject& person = Person(outfits[i], {first + spacing * float(i), 0, 0}, 180);
        PoseAt(person, *Locomotion().Idle, 0);
        people.push_back(&person.GetTransform());
    }
    const Vec3 front{0, 1.4f, -11.5f}, middle{0, 0.95f, 0};  // far enough for the whole row in the wide picture
    Camera& camera = LookFrom(front, middle, 34);
    stage.AdvanceFrames(1);
    Harness::DrawToPng(folder / "people-lineup.png", 1600, 600);
    camera.GetTransform().SetPose({first - 0.6f, 1.65f, -1.3f},
                                  LookRotation(Vec3(first + 0.2f, 1.5f, 0) - Vec3(first - 0.6f, 1.65f, -1.3f)));
    camera.FieldOfView = 30;
    stage.AdvanceFrames(1);
    Harness::DrawToPng(folder / "people-hero-face.png", 800, 800);
    // The townspeople alone, near enough to judge faces, hair and clothes.
    const float townsfolk = first + spacing * (float(outfits.size()) + 3) / 2;
    camera.GetTransform().SetPose({townsfolk, 1.3f, -7},
                                  LookRotation(Vec3(townsfolk, 0.95f, 0) - Vec3(townsfolk, 1.3f, -7)));
    camera.FieldOfView = 34;
    stage.AdvanceFrames(1);
    Harness::DrawToPng(folder / "people-townsfolk.png", 1600, 600);
    // Everyone turned to face the right of the picture, side by side: profiles, noses and feet.
    for (Transform* person : people) person->SetRotation(FromEuler(0, 90, 0));
    camera.GetTransform().SetPose(front, LookRotation(middle - front));
    camera.FieldOfView = 34;
    stage.AdvanceFrames(1);
    Harness::DrawToPng(folder / "people-lineup-side.png", 1600, 600);
    // As the game's camera shows them 30 m off, where the hero, the police and each gang must still be told apart.
    for (Transform* person : people) person->SetRotation(FromEuler(0, 180, 0));
    const Vec3 far{0, 2, -30};
    camera.GetTransform().SetPose(far, LookRotation(middle - far));
    camera.FieldOfView = 60;
    stage.AdvanceFrames(1);
    Harness::DrawToPng(folder / "people-lineup-30m.png", 1280, 720);
}

/// Six frames of one pass, side by side, seen from the person's left.
void DrawStrip(const std::filesystem::path& folder, const AnimationClip& clip) {
    Harness::Stage stage;
    SetTheScene();
    constexpr int Frames = 6;
    const float spacing = 1.4f;
    for (int frame = 0; frame < Frames; ++frame) {
        SceneObject& model = Person(HeroOutfit(), {0, 0, spacing * float(frame)}, 0);
        PoseAt(model, clip, clip.Length * float(frame) / Frames);
    }
    const Vec3 middle{0, 1, spacing * (Frames - 1) / 2};
    Camera& camera = LookFrom(middle + Vec3(-8, 0.2f, 0), middle + Vec3(0, -0.1f, 0), 34);
    stage.AdvanceFrames(1);
    Harness::DrawToPng(folder / fmt::format("clip-{}.png", clip.Name), 1400, 380);
    // From ahead and above, with the frames spread across the view.
    for (int frame = 0; frame < Frames; ++frame) {
        FindObject("Person")->GetTransform().SetPose({spacing * float(frame - Frames / 2), 0, 20}, NoRotation);
        FindObject("Person")->SetName("Seen");
    }
    camera.GetTransform().SetPose({-0.7f, 2.4f, 27}, LookRotation(Vec3(-0.7f, 0.9f, 20) - Vec3(-0.7f, 2.4f, 27)));
    stage.AdvanceFrames(1);
    Harness::DrawToPng(folder / fmt::format("clip-{}-front.png", clip.Name), 1400, 380);
}

void DrawStrips(const std::filesystem::path& folder) {
    const LocomotionClips& clips = Locomotion();
    for (const auto& clip :
         {clips.Idle, clips.Walk, clips.Run, clips.Sprint, clips.TurnLeft, clips.TurnRight, clips.StrafeLeft,
          clips.StrafeRight, clips.WalkBack, clips.CrouchIdle, clips.CrouchWalk, clips.Jump, clips.Fall, clips.Land,
          clips.VaultLow, clips.VaultMedium, clips.SwimIdle, clips.Swim}) {
        DrawStrip(folder, *clip);
    }
}

const bool lineUp = AddToGallery("people-lineup", DrawLineUp);
const bool strips = AddToGallery("people-clips", DrawStrips);

}  // namespace
}  // namespace Playtest
