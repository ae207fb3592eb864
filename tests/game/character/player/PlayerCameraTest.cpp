/*
 * Checks what the player's falls, death and model switches do to the camera: which transform it
 * follows, which mode is active and when a landing shakes it. The fixture adds a rig with three
 * modes and an effect manager to the player bench. Tests then act on the player or the player
 * manager and read the result from the camera manager, never steering the camera directly except
 * for its start mode.
 */
#include <gmock/gmock.h>

#include "engine/core/EnumNames.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/Shakes.h"
#include "game/camera/effects/SpringEffects.h"
#include "game/character/setup/PlayerSetuperHelper.h"
#include "tests/game/camera/CameraRigFixture.h"
#include "tests/game/character/player/PlayerFixture.h"

namespace Game {
namespace {

using Type = Character::Modes::Type;

/// The player under a camera rig with an on-foot, an orbit and a dead mode, and the camera effects.
class PlayerCamera : public PlayerBench {
protected:
    PlayerCamera() {
        SceneObject& root = SceneObject::Create("GameCamera");
        Camera& camera = root.AddChild("Camera").Add<Camera>();
        onFoot = root.AddChild("ThirdPerson").Add<PoseMode>(Type::ThirdPerson);
        orbit = root.AddChild("Orbit").Add<PoseMode>(Type::Orbit);
        root.AddChild("Dead").Add<PoseMode>(Type::Dead);
        effects = root.AddChild("Effects").Add<EffectManager>();
        SceneObject& holder = root.AddChild("CameraManager");
        // The holder is off while camera, start mode and target are assigned, and on only when all
        // three are there. The two frames afterwards let the start mode take hold.
        holder.SetActive(false);
        manager = holder.Add<CameraManager>();
        manager->RenderCamera = camera;
        manager->ActivateModeOnStart = onFoot;
        manager->CameraTarget = body.GetTransform();
        holder.SetActive(true);
        AdvanceFrames(2);
    }

    Ref<PoseMode> onFoot, orbit;
    Ref<EffectManager> effects;
    Ref<CameraManager> manager;
};

TEST_F(PlayerCamera, AKnockDownFollowsTheRagdollAndDeathTurnsToTheDeadMode) {
    // A fall at 14 m/s knocks the player down and makes his body inactive, so the camera has to
    // follow the ragdoll's hips instead.
    player.OnFallImpact(Vec3(0, -14, 0));
    ASSERT_TRUE(player.GetRagdollHips());
    EXPECT_EQ(manager->CameraTarget, player.GetRagdollHips());
    EXPECT_EQ(manager->GetCurrentCameraMode()->Type(), Type::ThirdPerson);

    player.Die();
    EXPECT_EQ(manager->GetCurrentCameraMode()->Type(), Type::Dead);
    player.Resurrect();
    EXPECT_EQ(manager->CameraTarget, Ref<Transform>(body.GetTransform()));
    EXPECT_EQ(manager->GetCurrentCameraMode(), Ref<Character::Modes::CameraMode>(onFoot));
}

TEST_F(PlayerCamera, LandingsShakeTheCameraOnlyFiveSecondsAfterTheLevelLoads) {
    // 6 m/s is too slow to hurt but fast enough to shake. So soon after the start it must not even
    // leave a Fall effect behind.
    player.OnFallImpact(Vec3(0, -6, 0));
    EXPECT_FALSE(effects->Find<Fall>());
    AdvanceSeconds(5);
    player.OnFallImpact(Vec3(0, -6, 0));
    const Ref<Fall> fall = effects->Find<Fall>();
    ASSERT_TRUE(fall);
    EXPECT_TRUE(fall->Playing());
    EXPECT_EQ(fall->ImpactVelocity, 6);
}

TEST_F(PlayerCamera, GoingBackToTheScenesOwnPlayerGivesBackTheStartModeItBeganWith) {
    // The start mode is set to orbit, which differs from the skin's third person, so that a
    // restored mode can be told from one the skin left behind.
    manager->ActivateModeOnStart = orbit;
    const SceneObject& skin = Template("OnFootSkin", [](SceneObject& root) {
        root.Add<Player>().Ragdoll = &RagdollTemplate();
        root.Add<PlayerSetuperHelper>().CameraModeType = Type::ThirdPerson;
    });
    PlayerManager& players = *PlayerManager::Instance();
    players.SwitchPlayer(skin);
    EXPECT_EQ(manager->ActivateModeOnStart, Ref<Character::Modes::CameraMode>(onFoot));
    players.ResetPlayer();
    EXPECT_EQ(manager->ActivateModeOnStart, Ref<Character::Modes::CameraMode>(orbit));
}

}  // namespace
}  // namespace Game
