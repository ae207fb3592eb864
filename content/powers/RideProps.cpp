#include "content/powers/RideProps.h"

#include "content/makers/MeshMaker.h"
#include "content/ui/ControlPanels.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/props/CharacterPropsController.h"
#include "game/core/Layers.h"

namespace Content::Powers {
namespace {

constexpr char32_t BoardIcon = 0xe8e1;   // a wheeled board
constexpr char32_t GetOffIcon = 0xe5cd;  // a cross
/// Getting on a board takes the place of getting into a car: every other spot under the right thumb is taken on a
/// screen as narrow as 4:3. While he rides, the car's button stays hidden, so the get-off button has it to itself.
constexpr Vec2 BoardButtonCentre = Interface::VehicleButtonCentre;

bool AtTheWheel() {
    const Ref<Game::PlayerInteractionsManager> interactions = Game::PlayerInteractionsManager::Instance();
    return interactions && interactions->inVehicle;
}

/// Beside the vehicle buttons, so that the board's and the car's never lie over one another: with a car in reach as
/// well as a board, the car's button shows and the board's waits behind it until the car is out of reach again; once
/// he is on the board, its get-off button has the place and the car's stays down, as it does while he rides. At the
/// wheel the board is not offered at all, though the car may stand over it: the place is the get-out button's.
class BoardAndCarShareAPlace final : public Component {
public:
    Ref<Game::CharacterPropsController> rider;
    Ref<SceneObject> getOnButton, getOffButton, carButton;

private:
    void OnAfterFrame() override {
        if (!rider || !getOnButton || !getOffButton || !carButton) return;
        if (getOffButton->IsSwitchedOn() && carButton->IsSwitchedOn()) carButton->SetActive(false);
        const bool boardInReach = rider->dummyProp && !rider->isSkating && !rider->IsMounting() && !AtTheWheel();
        const bool wanted = boardInReach && !carButton->IsSwitchedOn();
        if (getOnButton->IsSwitchedOn() != wanted) getOnButton->SetActive(wanted);
    }
};

/// A deck with kicked-up ends on two trucks of pale wheels.
std::shared_ptr<Mesh> BoardMesh() {
    static const std::shared_ptr<Mesh> mesh = [] {
        Makers::MeshMaker maker;
        const Color deck(0.16f, 0.5f, 0.78f, 1), grip(0.12f, 0.12f, 0.14f, 1), wheel(0.95f, 0.9f, 0.7f, 1);
        maker.BevelBox({Vec3(-0.1f, 0.08f, -0.34f), Vec3(0.1f, 0.1f, 0.34f)}, 0.01f, deck);
        maker.Box({Vec3(-0.095f, 0.1f, -0.3f), Vec3(0.095f, 0.104f, 0.3f)}, grip);
        for (float end : {-1.0f, 1.0f}) {
            maker.BevelBox({Vec3(-0.1f, 0.09f, 0.34f * end - 0.04f), Vec3(0.1f, 0.12f, 0.34f * end + 0.04f)}, 0.01f,
                           deck);
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 centre(0.085f * side, 0.035f, 0.24f * end);
                maker.BevelBox(Bounds::Around(centre, Vec3(0.035f, 0.07f, 0.07f)), 0.01f, wheel);
            }
        }
        return maker.Finish("Skateboard");
    }();
    return mesh;
}

SceneObject& Board(std::string name) {
    SceneObject& board = SceneObject::Create(std::move(name));
    board.Add<MeshRenderer>(BoardMesh(), Material::Make(Colors::White, "Skateboard"));
    return board;
}

/// The board in the street: seen, and a waist-high trigger round it that the hero walks into.
SceneObject& LyingBoard(Vec3 at) {
    SceneObject& board = Board("Skateboard");
    board.GetTransform().SetPosition(at);
    board.SetLayer(Layer::CollisionSensor);
    BoxCollider& reach = board.Add<BoxCollider>();
    reach.SetTrigger(true);
    reach.SetSize({1.2f, 1.2f, 1.6f});
    reach.SetCenter({0, 0.6f, 0});
    board.Add<Game::PropPickUpDummy>().type = Game::Enemy::HumanoidBehaiviour::SkateBoard;
    return board;
}

/// The get-on and get-off buttons share a place: only one of them shows at a time.
std::pair<Ref<SceneObject>, Ref<SceneObject>> Buttons(Game::CharacterPropsController& props) {
    SceneObject& holder = *FindObject("UI/Canvas/Game/Controls/VehicleButtons", Inactive::Include);
    const Ref<Game::CharacterPropsController> rider = props;
    CanvasButton& on = Interface::Widgets::RoundButton(holder, "GetOnBoard", BoardIcon, {1, 0}, BoardButtonCentre);
    CanvasButton& off = Interface::Widgets::RoundButton(holder, "GetOffBoard", GetOffIcon, {1, 0}, BoardButtonCentre);
    on.Shortcut = off.Shortcut = Engine::Key::T;
    // The trigger may offer the board in the frame he drives over it, before the place above hides it again.
    on.Clicked.Add([rider] {
        if (rider && !AtTheWheel()) rider->PropHandles(true);
    });
    off.Clicked.Add([rider] {
        if (rider) rider->PropHandles(false);
    });
    on.GetObject().SetActive(false);
    off.GetObject().SetActive(false);
    BoardAndCarShareAPlace& place = holder.Add<BoardAndCarShareAPlace>();
    place.rider = rider;
    place.getOnButton = on.GetObject();
    place.getOffButton = off.GetObject();
    if (const Ref<Transform> car = holder.GetTransform().FindChild("GetIn")) place.carButton = car->GetObject();
    return {on.GetObject(), off.GetObject()};
}

}  // namespace

void AddSkateboard(Game::Player& player, Vec3 at) {
    LyingBoard(at);
    SceneObject& hero = player.GetObject();
    SceneObject& held = Board("HeldSkateboard");
    held.GetTransform().SetParent(hero.GetTransform(), Keep::LocalPose);
    held.SetActive(false);
    Game::CharacterPropsController& props = hero.Add<Game::CharacterPropsController>();
    Game::CharacterPropsController::Prop& board = props.props.front();
    board.name = "Skateboard";
    board.behaviour = Game::Enemy::HumanoidBehaiviour::SkateBoard;
    board.propObject = held;
    board.mainModel = hero.GetTransform().Child(0).GetObject();
    board.speed = 11;
    board.RootPlayerPosition = {0, 0.12f, 0};
    const auto [on, off] = Buttons(props);
    props.GetOffBtn = off;
    board.BtnOnOff = {on};  // the two share a place and a key: only one shows at a time
    if (const Ref<Game::PlayerInteractionsManager> interactions = Game::PlayerInteractionsManager::Instance()) {
        interactions->GetInPropsButton = on;
    }
}

}  // namespace Content::Powers
