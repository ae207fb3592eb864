/*
 * Builds what the hero's death needs: the death manager, one respawn point for each of three
 * landmarks, and a hidden panel over the game screen. The manager comes first, with its settings
 * and respawn points, so those stand even when no game screen is found. The panel then writes its
 * black image and its label straight into the manager's links, and the menu manager is linked
 * last, if the controls exist.
 */
#include "content/economy/DeathScreen.h"

#include "content/city/CityParts.h"
#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/ui/panels/MenuPanelManager.h"

namespace Content::Economy {

namespace {
using namespace Interface::Widgets;

constexpr const char* DeadMessage = "OUT COLD";
/// Respawn points stand this far out on the sidewalk from where a landmark meets it, facing the street.
constexpr Vec3 OutOnTheSidewalk{0, 0.05f, 0};

Ref<SceneObject> RespawnPoint(std::string name, Vec3 at) {
    SceneObject& point = SceneObject::Create(std::move(name));
    // Only the height changes: a place at y = 0 gives a point at y = 0.05, with x and z as passed
    // in. The facing is world +X for each landmark.
    point.GetTransform().SetPose(at + OutOnTheSidewalk, LookRotation(Vec3(1, 0, 0)));
    return point;
}

// Hands back the panel's animator, not the panel, and fills two of the manager's links on the way.
Animator& DeadPanel(SceneObject& game, Game::PlayerDieManager& deaths) {
    SceneObject& panel = Cover(game, "DeadPanel").GetObject();
    Animator& opening = panel.Add<Animator>();
    opening.Clock = AnimatorClock::RealTime;
    Image& black = Cover(panel, "BlackScreen").GetObject().Add<Image>();
    black.SetColor(Color(0, 0, 0, 0));
    // The image covers the whole panel, so it must not take pointer input itself.
    black.AcceptsPointers = false;
    Label& message = Text(panel, "DeadMessage", "", {0.5f, 0.75f}, {}, {1400, 200}, 120, TextAlign::MiddleCenter, true);
    message.SetColor(Color::Hex(0xf25a5a));
    deaths.Links.BlackScreen = black;
    deaths.Links.DeadMessageText = message;
    // Hidden once its parts are built and linked, so it stays out of sight until it is activated.
    panel.SetActive(false);
    return opening;
}

}  // namespace

void AddDeathScreen(const City::CityPlaces& places) {
    Game::PlayerDieManager& deaths = SceneObject::Create("PlayerDieManager").Add<Game::PlayerDieManager>();
    deaths.DeadMessage = DeadMessage;
    deaths.BlackScreenLevel = 0.6f;  // dark enough for the message, light enough to see the body
    deaths.TextTypingDelay = 0.12f;
    deaths.HospitalRessurectPoint = RespawnPoint("HospitalRessurectPoint", places.Hospital);
    deaths.PoliceRessurectPoint = RespawnPoint("PoliceRessurectPoint", places.PoliceStation);
    deaths.Ports = {RespawnPoint("PortRessurectPoint", places.Port)};
    const Ref<SceneObject> game = FindObject("UI/Canvas/Game");
    if (!game) return;
    deaths.Links.DeadPanel = DeadPanel(*game, deaths);
    if (const Ref<SceneObject> controls = FindObject("UI/Canvas/Game/Controls")) {
        deaths.Links.MenuManager = controls->Find<Game::MenuPanelManager>();
    }
}

}  // namespace Content::Economy
