/*
 * Poses a rider by joint angles, strings the poses into clips and wires the clips into animator
 * states. The living ways out begin from the seated pose and finish in the default pose, so they
 * join the seat to the standing states. Clips and the driver graph are built on first use and then
 * shared by later callers. AddCarExitStates works on a layer it is given, which must belong to a
 * graph that knows the parameters "StartInCar", "ForceGet" and "DeadInCar" and has a "Grounded"
 * state.
 */
#include "content/vehicles/RiderClips.h"

#include "content/people/Posing.h"

namespace Content::Vehicles {

namespace {

using People::ClipMaker;
using People::Pose;
using Test = Condition::Test;

Pose Seated() {
    Pose pose;
    pose.Hips = {0, -0.8f, 0.05f};
    // Negative pitch leans back and positive bends forward, here and in the poses below.
    pose.Spine = {-14, 0, 0};  // leant back into the seat, which keeps a tall driver's head under the roof
    pose.Head = {6, 0, 0};
    for (int side : {0, 1}) {
        const float out = side == 0 ? 1.0f : -1.0f;
        // Knees short of square, so that the feet rest on the pedals rather than under the floor.
        pose.Hip[side] = {95, 0, 6 * out};
        pose.Knee[side] = {50, 0, 0};
        pose.Ankle[side] = {20, 0, 0};
        pose.Shoulder[side] = {58, 0, 10 * out};
        pose.Elbow[side] = {38, 0, 0};
    }
    return pose;
}

// Starts from the seated pose and changes only the spine, chest, head and arms. Hips and legs stay
// put, so blending between the two never slides the body off the seat.
Pose Slumped() {
    Pose pose = Seated();
    pose.Spine = {28, 0, 4};
    pose.Chest = {12, 0, 0};
    pose.Head = {38, 10, 12};
    for (int side : {0, 1}) {
        const float out = side == 0 ? 1.0f : -1.0f;
        pose.Shoulder[side] = {22, 0, 4 * out};
        pose.Elbow[side] = {12, 0, 0};
    }
    return pose;
}

/// Half out: one foot on the street, the body turned to the door and rising.
Pose Rising() {
    Pose pose;
    pose.Hips = {0, -0.42f, 0.1f};
    pose.HipsTurn = {20, -35, 0};
    pose.Spine = {18, 0, 0};
    for (int side : {0, 1}) {
        const float out = side == 0 ? 1.0f : -1.0f;
        pose.Hip[side] = {side == 0 ? 70.0f : 40.0f, 0, 8 * out};
        pose.Knee[side] = {side == 0 ? 85.0f : 55.0f, 0, 0};
        pose.Shoulder[side] = {30, 0, 18 * out};
        pose.Elbow[side] = {30, 0, 0};
    }
    // Must follow the loop, which has just given this shoulder 30 and 18 like the other one.
    pose.Shoulder[0] = {75, 0, 40};  // a hand on the door frame
    return pose;
}

/// Yanked by the collar: arms thrown up, chest back, feet scrabbling.
Pose Yanked() {
    Pose pose;
    pose.Hips = {0, -0.5f, -0.05f};
    pose.HipsTurn = {-15, 30, 8};
    pose.Spine = {-14, 0, 0};
    pose.Head = {-18, 0, 0};
    for (int side : {0, 1}) {
        const float out = side == 0 ? 1.0f : -1.0f;
        pose.Shoulder[side] = {120, 0, 35 * out};
        pose.Elbow[side] = {55, 0, 0};
        pose.Hip[side] = {side == 0 ? 50.0f : 20.0f, 0, 10 * out};
        pose.Knee[side] = {side == 0 ? 70.0f : 35.0f, 0, 0};
    }
    return pose;
}

/// Caught himself bent over with his hands near the knees.
Pose Stagger() {
    Pose pose;
    pose.Hips = {0, -0.18f, 0.05f};
    pose.HipsTurn = {30, 0, 0};
    pose.Spine = {15, 0, 0};
    // The head tips back against the forward bend of hips and spine, so he looks ahead rather than
    // at the ground.
    pose.Head = {-20, 0, 0};
    for (int side : {0, 1}) {
        const float out = side == 0 ? 1.0f : -1.0f;
        pose.Hip[side] = {side == 0 ? 45.0f : -5.0f, 0, 6 * out};
        pose.Knee[side] = {side == 0 ? 50.0f : 15.0f, 0, 0};
        pose.Shoulder[side] = {40, 0, 20 * out};
        pose.Elbow[side] = {50, 0, 0};
    }
    return pose;
}

}  // namespace

std::shared_ptr<const AnimationClip> SeatedClip() {
    // The same pose at both ends makes a still clip that loops without a jump.
    static const auto clip = ClipMaker("Seated", 1, true).Key(0, Seated()).Key(1, Seated()).Make();
    return clip;
}

std::shared_ptr<const AnimationClip> SlumpedClip() {
    static const auto clip = ClipMaker("SlumpedAtTheWheel", 1, true).Key(0, Slumped()).Key(1, Slumped()).Make();
    return clip;
}

std::shared_ptr<const AnimationClip> ClimbOutClip() {
    // The hips rise from -0.8 in the seat to -0.42 at 0.7 s, then reach the default pose at 1.6 s,
    // the clip's full length. Keep the last key and the length equal when retiming.
    static const auto clip =
        ClipMaker("ClimbOutOfCar", 1.6f, false).Key(0, Seated()).Key(0.7f, Rising()).Key(1.6f, Pose{}).Make();
    return clip;
}

std::shared_ptr<const AnimationClip> DraggedOutClip() {
    // Leaves the seat twice as fast as climbing out: the first pose is reached at 0.35 s instead
    // of 0.7 s, and the stagger then takes up the time to 1.8 s.
    static const auto clip = ClipMaker("DraggedOutOfCar", 1.8f, false)
                                 .Key(0, Seated())
                                 .Key(0.35f, Yanked())
                                 .Key(1.0f, Stagger())
                                 .Key(1.8f, Pose{})
                                 .Make();
    return clip;
}

std::shared_ptr<const AnimatorGraph> SeatedDriverGraph() {
    static const std::shared_ptr<const AnimatorGraph> graph = [] {
        auto made = std::make_shared<AnimatorGraph>();
        made->AddParameter("DeadInCar", ParameterKind::Bool);
        AnimatorLayer& layer = made->AddLayer("Base Layer");
        layer.DefaultState = "Seated";
        // Dying sinks into the slump over 0.4, while the way back below is a cut, so a driver
        // whose flag is cleared sits upright at once.
        layer.AddState("Seated", SeatedClip()).AddTransition("Slumped").When("DeadInCar").Duration = 0.4f;
        layer.AddState("Slumped", SlumpedClip()).AddTransition("Seated").When("DeadInCar", Test::IsClear).Duration = 0;
        return made;
    }();
    return graph;
}

void AddCarExitStates(AnimatorLayer& layer) {
    // The conditions exclude one another, so the order of the rows does not matter. With
    // "StartInCar" set, a dead rider takes the first row whatever "ForceGet" says; a living one is
    // dragged out if "ForceGet" is set and climbs out if it is clear.
    const std::tuple<const char*, std::shared_ptr<const AnimationClip>, const char*, Test> exits[] = {
        {"CarCorpse", SlumpedClip(), "DeadInCar", Test::IsSet},
        {"DraggedOutOfCar", DraggedOutClip(), "ForceGet", Test::IsSet},
        {"ClimbOutOfCar", ClimbOutClip(), "ForceGet", Test::IsClear},
    };
    for (const auto& [state, clip, parameter, test] : exits) {
        Transition& start = layer.AddTransitionFromAnyState(state).When("StartInCar").When(parameter, test);
        // A cut, since these clips begin in the car; a blend would show the body sliding from its
        // former pose into the seat.
        start.Duration = 0;
        // Compared as text, because comparing the bare pointers would compare addresses. The
        // corpse's row is left out, as it already needs "DeadInCar" set and could never start if
        // it also had to be clear.
        if (std::string_view(state) != "CarCorpse") start.When("DeadInCar", Test::IsClear);
        Transition& done = layer.AddState(state, clip).AddTransition("Grounded");
        // No parameter guards the way to "Grounded"; the exit time alone releases it.
        done.ExitTime = 1;
        done.Duration = 0.2f;
    }
}

}  // namespace Content::Vehicles
