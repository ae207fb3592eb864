/*
 * Prepares a chosen body for play in steps that the caller runs separately. One step points the
 * interactions, camera and map at the body, one hands it the default body's buttons and displays
 * and shows or hides controls by its abilities, and two more replace its visible models. The
 * helper carries the state between them: its list of transformation panels decides both which
 * buttons appear and whether a transformer is told of a new model.
 */
#include "game/character/setup/PlayerSetuperHelper.h"

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/camera/input/panels/ControlsPanelManager.h"
#include "game/character/CameraLink.h"
#include "game/character/abilities/SuperKick.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/setup/PlayerInitializer.h"
#include "game/ui/hud/UIGame.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/transformer/Transformer.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

namespace {

// Hands are looked up by this exact path, so an old and a new model must share the bone names for
// the placeholders to move across.
constexpr std::string_view RightHandPath =
    "metarig/rig:Hips/rig:Spine/rig:Spine1/rig:Spine2/rig:RightShoulder/rig:RightArm/rig:RightForeArm/rig:RightHand";
constexpr std::string_view LeftHandPath =
    "metarig/rig:Hips/rig:Spine/rig:Spine1/rig:Spine2/rig:LeftShoulder/rig:LeftArm/rig:LeftForeArm/rig:LeftHand";

/// The root of the game screen, which holds the controls; the screen's controller may sit on another canvas.
SceneObject* InterfaceRoot(SceneObject* UIGO) {
    // The object passed in wins. Next comes the topmost ancestor of the controls manager, and last
    // the screen controller's own object, not its root, since paths are then resolved from there.
    if (UIGO) return UIGO;
    if (const Ref<GlobalComponent::ControlsPanelManager> controls = GlobalComponent::ControlsPanelManager::Existing()) {
        return &controls->GetTransform().Root().GetObject();
    }
    const Ref<UI::UIGame> screen = UI::UIGame::Instance() ? UI::UIGame::Instance() : FindInScene<UI::UIGame>();
    return screen ? &screen->GetObject() : nullptr;
}

// A missing root or path is passed over, so callers can ask for buttons that a scene does not
// have.
void Show(SceneObject* root, std::string_view path, bool shown) {
    if (!root) return;
    if (const Ref<Transform> node = root->GetTransform().FindChild(path)) node->GetObject().SetActive(shown);
}

/// Shadows cast but none taken, and no probes or motion vectors: how every player body is drawn.
void SetRenderers(SceneObject& model) {
    for (const Ref<SkinnedMeshRenderer>& renderer : model.FindAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        renderer->CastShadows = true;
        renderer->ReceiveShadows = false;
    }
}

// The helper keeps no reference to the kick, so it is searched for on each call, switched-off
// objects included.
Ref<Character::SuperKick> KickOf(const PlayerSetuperHelper& helper) {
    return helper.FindInChildren<Character::SuperKick>(Inactive::Include);
}

/// Moves a placeholder to another hand, keeping its place in the hand.
void MovePlaceholder(Transform& from, std::string_view name, const Ref<Transform>& to) {
    // The placeholder is found by name at any depth below the hand. If it or the new hand is
    // missing, nothing moves, and a placeholder that stays behind goes with the old model when the
    // caller destroys that.
    const Ref<Transform> placeholder = from.FindDescendant(name);
    if (placeholder && to) placeholder->SetParent(to, Keep::LocalPose);
}

}  // namespace

// References that are already set are left alone, so calling this again is harmless and each
// set-up step can call it for itself. Inactive children count too, which lets a body be prepared
// before it is switched on.
void PlayerSetuperHelper::FindComponents() {
    if (!PlayerScript) PlayerScript = FindInChildren<Game::Player>(Inactive::Include);
    if (!WeaponController) WeaponController = FindInChildren<Weapons::WeaponController>(Inactive::Include);
    if (!AnimationController) AnimationController = FindInChildren<Game::AnimationController>(Inactive::Include);
    if (!Initializer) Initializer = FindInChildren<PlayerInitializer>(Inactive::Include);
}

void PlayerSetuper::SetUpManagers(PlayerSetuperHelper& helper, SceneObject* UIGO) {
    helper.FindComponents();
    // This runs before the check for a player, so a helper without one clears the player held by
    // the interactions manager, while the camera and the map keep their former targets.
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        interactions->Player = helper.PlayerScript;
    }
    if (!helper.PlayerScript) return;
    CameraLink::SetCameraTarget(helper.PlayerScript->GetTransform());
    if (const Ref<MiniMap::MiniMap> map = MiniMap::MiniMap::Instance()) map->Target = helper.PlayerScript->GetObject();
    (void)InterfaceRoot(UIGO);
}

void PlayerSetuper::SetUpUI(PlayerSetuperHelper& helper, PlayerSetuperHelper& defaultHelper, SceneObject* UIGO) {
    helper.FindComponents();
    defaultHelper.FindComponents();
    // The number of listed panels separates the two kinds of body: 0 is an ordinary one that can
    // use vehicles, and 1 or more is a transformer.
    const std::size_t n = helper.TransformationControlsPanels.size();
    // The default body already holds these references, so setting it up with itself skips the
    // handover and only the panel buttons below are updated.
    if (&helper != &defaultHelper) {
        if (helper.WeaponController && defaultHelper.WeaponController) {
            helper.WeaponController->AmmoText = defaultHelper.WeaponController->AmmoText;
            helper.WeaponController->WeaponImage = defaultHelper.WeaponController->WeaponImage;
        }
        // The button is handed over only when both bodies have a kick; otherwise the new body's
        // kick keeps what it had.
        const Ref<Character::SuperKick> kick = KickOf(helper), defaultKick = KickOf(defaultHelper);
        if (kick && defaultKick) kick->SuperKickButton = defaultKick->SuperKickButton;
        if (helper.AnimationController && defaultHelper.AnimationController) {
            // The new body takes over the on-foot panel's sprint, rope and flight controls, showing those it can use.
            AnimationController& motor = *helper.AnimationController;
            const AnimationController& given = *defaultHelper.AnimationController;
            // Both motors now refer to the same on-screen objects, so switching one on or off here
            // changes it for the default body as well.
            motor.SprintButton = given.SprintButton;
            motor.ShootRopeButtons = given.ShootRopeButtons;
            for (const Ref<SceneObject>& button : motor.ShootRopeButtons) {
                if (button) button->SetActive(helper.Rope);
            }
            motor.FlyInputs = given.FlyInputs;
            for (const Ref<SceneObject>& control : motor.FlyInputs) {
                if (control) control->SetActive(helper.SuperFly);
            }
        }
        if (helper.PlayerScript && defaultHelper.PlayerScript) {
            // Only the references are handed over and nothing is redrawn here, so each display
            // goes on showing its old value until a stat next refreshes it.
            helper.PlayerScript->Health.StatDisplay = defaultHelper.PlayerScript->Health.StatDisplay;
            helper.PlayerScript->stats.stamina.StatDisplay = defaultHelper.PlayerScript->stats.stamina.StatDisplay;
        }
    }
    SceneObject* root = InterfaceRoot(UIGO);
    // The constant is a string view, which has to become a string before a literal can be appended
    // to it.
    const std::string onFoot = std::string(CharacterControls) + "OnGroundControls/";
    Show(root, onFoot + "Transformation", n > 0);
    const Ref<GlobalComponent::ControlsPanelManager> panels = GlobalComponent::ControlsPanelManager::Existing();
    for (const ControlsType type : allControlsPanels) {
        if (!panels) break;
        Transform* panel = nullptr;
        try {
            panel = &panels->GetControlPanel(type);
        } catch (const std::out_of_range&) {
            continue;  // a vehicle kind this scene has no panel for
        }
        const bool listed =
            std::ranges::find(helper.TransformationControlsPanels, type) != helper.TransformationControlsPanels.end();
        // For a body that lists only Car, n is 1: the Car panel shows its transformation button,
        // the Tank panel hides its own, and both hide the get-out button. With an empty list n is
        // 0, so the transformation buttons are hidden and the get-out buttons shown on each panel
        // found.
        Show(&panel->GetObject(), "Transformation", n >= 1 && listed);
        Show(&panel->GetObject(), "GetOutButton", n < 1);
    }
    // A transformer gets into no vehicle: the buttons for getting in and out go, and come back for a body that does.
    Show(root, "Canvas/Game/Controls/VehicleButtons", n < 1);
}

SceneObject& PlayerSetuper::SwitchModel(PlayerSetuperHelper& helper, const SceneObject& newModelPrefab,
                                        Transform& oldModelInstance) {
    const Ref<Transform> oldRight = oldModelInstance.FindChild(RightHandPath);
    const Ref<Transform> oldLeft = oldModelInstance.FindChild(LeftHandPath);
    // The new model becomes a sibling of the old one at the same position and rotation, and both
    // are in the scene when this method returns.
    SceneObject& model = Instantiate(newModelPrefab, {.Parent = oldModelInstance.Parent(),
                                                      .Position = oldModelInstance.Position(),
                                                      .Rotation = oldModelInstance.Rotation()});
    const Ref<Transform> right = model.GetTransform().FindChild(RightHandPath);
    const Ref<Transform> left = model.GetTransform().FindChild(LeftHandPath);
    // Each hand is handled by itself: an old model without a right hand at the expected path still
    // gives up its left placeholder, and the reverse.
    if (oldRight) {
        MovePlaceholder(*oldRight, "WeaponsPlaceholder", right);
        MovePlaceholder(*oldRight, "HookPlaceholder", right);
    }
    if (oldLeft) MovePlaceholder(*oldLeft, "LeftWeaponsPlaceholder", left);
    SetRenderers(model);
    // The body's animator drives the new model's bones from now on.
    if (helper.PlayerScript) helper.PlayerScript->rootModel = model;
    // Rebinding has to wait until the new model exists, because before that there are only the old
    // bones to bind to.
    if (helper.AnimationController && helper.AnimationController->MainAnimator) {
        helper.AnimationController->MainAnimator->Rebind();
    }
    // Only a body with transformation panels is searched for a transformer, which must be given
    // the new model or it would go on holding the one being replaced.
    if (!helper.TransformationControlsPanels.empty()) {
        if (const Ref<Transformer> transformer = helper.FindInChildren<Transformer>(Inactive::Include)) {
            transformer->robotModel = model;
        }
    }
    return model;
}

void PlayerSetuper::SwitchTransformationModel(PlayerSetuperHelper& helper, const SceneObject& NewTransformationModel,
                                              Transform& OldTransformationModel) {
    SceneObject& model = Instantiate(NewTransformationModel, {.Parent = OldTransformationModel.Parent(),
                                                              .Position = OldTransformationModel.Position(),
                                                              .Rotation = OldTransformationModel.Rotation()});
    SetRenderers(model);
    // The replacement starts hidden, and nothing in this method shows it.
    model.SetActive(false);
    if (const Ref<Transformer> transformer = helper.FindInChildren<Transformer>(Inactive::Include)) {
        transformer->transformationModel = model;
    }
    // The old model goes last, since its parent, position and rotation are read for the new one
    // and the transformer has to be pointed away from it first. Unlike SwitchModel, this leaves
    // nothing for the caller to remove, and the swap happens even when no transformer is found.
    Destroy(OldTransformationModel.GetObject());
}

}  // namespace Game
