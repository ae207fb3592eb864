/*
 * Builds the hero's costumes as variations on one outfit, fits them to a model as sibling bodies
 * that share its bones, and shapes the accessories from lathes and boxes. The static list in
 * HeroCostumes is what ties the parts together: AddWardrobe and CostumeModel both index it, so an
 * index means the same clothes on the playing hero and in a picture. AddWardrobe needs a model
 * that already has a skinned body, because it takes the bones and the material from that body
 * before destroying it.
 */
#include "content/people/HeroWardrobe.h"

#include "content/makers/MeshMaker.h"
#include "content/people/Hero.h"
#include "content/people/Outfits.h"
#include "content/people/Rig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/economy/loadout/StuffHelper.h"

namespace Content::People {

namespace {

using Makers::MeshMaker;
using Makers::Ring;

// The outfit comes in by value, so the change is made to a copy and the same base can be passed
// again for the next costume. Fields that the change leaves alone, such as skin and hair, carry
// over.
Outfit With(Outfit outfit, auto change) {
    change(outfit);
    return outfit;
}

// Made on the first call and then shared by the accessories. Their colours are given to the
// MeshMaker, so one white material serves them all.
std::shared_ptr<Material> AccessoryMaterial() {
    static const auto material = Material::Make(Colors::White, "Accessory");
    return material;
}

// Call it after the last shape has been added, since it finishes the mesh.
SceneObject& ModelOf(SceneObject& root, MeshMaker& maker, std::string name) {
    MeshRenderer& renderer = root.Add<MeshRenderer>();
    renderer.Mesh = maker.Finish(std::move(name));
    renderer.SharedMaterial = AccessoryMaterial();
    return root;
}

/// A place on a bone, in the bone's space.
Ref<Transform> Place(SceneObject& model, const char* bone, const char* name, Vec3 offset) {
    const Ref<Transform> holder = model.GetTransform().FindDescendant(bone);
    // A model without this bone gets no holder, and its placeholder is then null.
    if (!holder) return nullptr;
    return holder->GetObject().AddChild(name, offset).GetTransform();
}

}  // namespace

const std::vector<Outfit>& HeroCostumes() {
    static const std::vector<Outfit> costumes = [] {
        const Outfit hero = HeroOutfit();
        return std::vector<Outfit>{
            hero,
            // A slate hoodie over a grey tee, sand cargo trousers.
            With(hero,
                 [](Outfit& o) {
                     o.Jacket = Color::Hex(0x4b6a88);
                     o.Shirt = Color::Hex(0x9aa3ab);
                     o.Trousers = Color::Hex(0xb49a6c);
                     o.Shoes = Color::Hex(0x3a3d42);
                     o.Soles = Color::Hex(0xe8e4dc);
                 }),
            // A padded olive jacket, black trousers and boots.
            With(hero,
                 [](Outfit& o) {
                     o.Jacket = Color::Hex(0x5d6b3a);
                     o.Shirt = Color::Hex(0x2b2b2b);
                     o.Trousers = Color::Hex(0x23252a);
                     o.Shoes = Color::Hex(0x4a3322);
                     o.Soles = Color::Hex(0x1c1a18);
                 }),
            // A blue track suit with white trainers.
            With(hero,
                 [](Outfit& o) {
                     o.Jacket = Color::Hex(0x2451b3);
                     o.Shirt = Color::Hex(0xf4f4f4);
                     o.Trousers = Color::Hex(0x2451b3);
                     o.Shoes = Color::Hex(0xf6f6f2);
                     o.Soles = Color::Hex(0x2451b3);
                 }),
            // A beach shirt and shorts.
            With(hero,
                 [](Outfit& o) {
                     // Left alone, this field would keep the red jacket of the base outfit, so it
                     // is overwritten here, with a second argument of 0 that no other colour in
                     // the list has.
                     o.Jacket = Color::Hex(0x000000, 0);
                     o.Shirt = Color::Hex(0xf0a42a);
                     o.Trousers = Color::Hex(0x2f8f9d);
                     o.Shorts = true;
                     o.Shoes = Color::Hex(0xe9d9b8);
                     o.Soles = Color::Hex(0x8a6a42);
                 }),
        };
    }();
    return costumes;
}

void AddWardrobe(SceneObject& model) {
    const Ref<SkinnedMeshRenderer> body = model.Find<SkinnedMeshRenderer>();
    if (!body) return;
    // Copies, not references: the renderer they come from is destroyed two lines below, and the
    // new bodies need both.
    const std::vector<Ref<Transform>> bones = body->Bones;
    const std::shared_ptr<Material> material = body->SharedMaterial;
    DestroyNow(body);
    Game::Items::StuffHelper& helper = model.Add<Game::Items::StuffHelper>();
    const std::vector<Outfit>& costumes = HeroCostumes();
    for (std::size_t index = 0; index < costumes.size(); ++index) {
        SceneObject& costume = model.AddChild("Costume" + std::to_string(index));
        costume.SetLayer(model.Layer());
        SkinnedMeshRenderer& renderer = costume.Add<SkinnedMeshRenderer>();
        renderer.Mesh = BuildBodyMesh(costumes[index]);
        renderer.SharedMaterial = material;
        renderer.Bones = bones;
        // The bodies follow the same bones, so a hidden costume is in the right pose as soon as it
        // is made active.
        costume.SetActive(index == 0);
        // Added in loop order, so a position in this list equals the costume index.
        helper.CompleteCostumes.emplace_back(costume);
    }
    // The head bone stands at the top of the neck; the skull's centre is 10 cm above it.
    helper.HatPlaceholder = Place(model, Bone::Head, "HatPlaceholder", {0, 0.15f, -0.005f});
    // With the skull's centre 10 cm above the bone, this is half a centimetre below the centre and
    // 10 cm in front of it.
    helper.GlassPlaceholder = Place(model, Bone::Head, "GlassPlaceholder", {0, 0.095f, 0.1f});
    helper.LeftBraceletPlaceholder = Place(model, Bone::LeftHand, "LeftBraceletPlaceholder", {0, 0.01f, 0});
}

const SceneObject& CostumeModel(int costumeIndex) {
    const std::vector<Outfit>& costumes = HeroCostumes();
    // Clamped to the list: with five costumes, -3 gives 0 and 9 gives 4. The max has to come
    // before the cast, as a negative number cast to size_t would be huge and pick the last
    // costume.
    const std::size_t index =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(costumeIndex, 0)), costumes.size() - 1);
    return Template("HeroCostume" + std::to_string(index),
                    [&](SceneObject& root) { DressModel(root, costumes[index]); });
}

const SceneObject& CapModel() {
    return Template("HeroCap", [](SceneObject& root) {
        MeshMaker maker;
        const Color red = Color::Hex(0xc8372d), dark = Color::Hex(0x8f241d);
        // Pairs of radius and height: the crown narrows from 10.8 cm at the rim to 1 mm at the
        // top, 10 cm up.
        const Ring crown[] = {{0.108f, 0},     {0.106f, 0.03f},  {0.095f, 0.06f},
                              {0.07f, 0.085f}, {0.035f, 0.097f}, {0.001f, 0.1f}};
        maker.Lathe({0, -0.01f, 0}, crown, 14, red);
        // The peak, ahead of the brow and dipping a little, so that it shows from the front.
        maker.Transform = glm::translate(Mat4(1), Vec3(0, -0.004f, 0.1f)) *
                          glm::rotate(Mat4(1), glm::radians(14.0f), Vec3(1, 0, 0)) *
                          glm::scale(Mat4(1), Vec3(1, 1, 0.75f));
        // The transform above works from right to left: the disc is squeezed to three quarters of
        // its depth, tipped 14 degrees so that its front goes down, then moved 10 cm forward. It
        // is set after the crown is turned, which therefore stays upright.
        const Ring peak[] = {{0.092f, 0}, {0.092f, 0.014f}, {0.001f, 0.02f}};
        maker.Lathe({}, peak, 14, dark);
        ModelOf(root, maker, "HeroCap");
    });
}

const SceneObject& SunglassesModel() {
    return Template("HeroSunglasses", [](SceneObject& root) {
        MeshMaker maker;
        const Color frame = Color::Hex(0x1b1b1f), lens = Color::Hex(0x2c3e57);
        for (const float side : {-1.0f, 1.0f}) {
            maker.BevelBox({{side * 0.06f - 0.026f, -0.016f, 0}, {side * 0.06f + 0.026f, 0.016f, 0.012f}}, 0.004f,
                           lens);
            maker.Box({{side * 0.092f, -0.004f, -0.09f}, {side * 0.092f + side * 0.006f, 0.004f, 0.004f}}, frame);
        }
        // The bridge fills the gap between the lenses, whose inner edges lie at 0.06 - 0.026 =
        // 0.034 on either side.
        maker.Box({{-0.034f, 0.004f, 0.002f}, {0.034f, 0.012f, 0.01f}}, frame);
        maker.Box({{-0.09f, 0.012f, 0}, {0.09f, 0.02f, 0.012f}}, frame);
        ModelOf(root, maker, "HeroSunglasses");
    });
}

const SceneObject& BraceletModel() {
    return Template("HeroBracelet", [](SceneObject& root) {
        MeshMaker maker;
        const Ring band[] = {{0.04f, 0}, {0.043f, 0.008f}, {0.043f, 0.018f}, {0.04f, 0.026f}};
        // The lathe turns its rings about the upright axis; a quarter turn about x lays that axis
        // along z.
        maker.Transform = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0));
        // Starting at minus half the band's height of 0.026 centres the band on the model's
        // origin, and so on its placeholder.
        maker.Lathe({0, -0.013f, 0}, band, 14, Color::Hex(0xe2b64a));
        ModelOf(root, maker, "HeroBracelet");
    });
}

}  // namespace Content::People
