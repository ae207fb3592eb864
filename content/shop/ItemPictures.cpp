#include "content/shop/ItemPictures.h"

#include "content/economy/PickUps.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/GameItemSkins.h"
#include "game/economy/shop/ShopManager.h"

namespace Content::Shop {
namespace {

using namespace Game::Items;

constexpr int StudioLayer = 30;     ///< Seen by the studio's cameras alone.
constexpr int PicturePixels = 256;  ///< A card shows it at about 150 units, a phone's 1080 lines at most 1.5 a unit.
constexpr Vec3 StudioOrigin{0, -600, 0};
constexpr float Spacing = 40;  ///< Between two models, beyond what a camera's view takes in.

/// The model a picture is drawn from: the weapon, the car, the rounds, the model worn or shown.
Ref<const SceneObject> ModelOf(const GameItem& item) {
    if (const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item)) return weapon->Weapon;
    if (const auto* car = dynamic_cast<const GameItemVehicle*>(&item)) return car->VehiclePrefab;
    if (const auto* ammo = dynamic_cast<const GameItemAmmo*>(&item)) return ammo->ammoPrefab;
    if (const auto* accessory = dynamic_cast<const GameItemAccessory*>(&item); accessory && accessory->ModelPrefab) {
        return accessory->ModelPrefab;
    }
    return item.PreviewVariables.PreviewModel;
}

/// Copies the solid meshes of a model, and nothing that would act, under `stand`; answers their bounds about the
/// stand. Glows and other light-adding meshes are left out: they would shrink the model in its picture to a speck.
Bounds CopyMeshes(const SceneObject& model, SceneObject& stand) {
    Bounds bounds;
    const Mat4 toModel = glm::inverse(model.GetTransform().Matrix());
    for (const Ref<MeshRenderer>& source : model.FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!source->Mesh || (source->SharedMaterial && source->SharedMaterial->Blend == BlendMode::Additive)) continue;
        const Mat4 pose = toModel * source->GetTransform().Matrix();
        SceneObject& copy = stand.AddChild(source->Name());
        copy.SetLayer(StudioLayer);
        copy.GetTransform().SetLocalPose(Vec3(pose[3]), glm::quat_cast(Mat3(pose)));
        copy.GetTransform().SetLocalScale(source->GetTransform().Scale());
        MeshRenderer& shown = copy.Add<MeshRenderer>(source->Mesh, source->SharedMaterial);
        shown.CastShadows = false;
        const Bounds& local = source->Mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at(corner & 1 ? local.Max.x : local.Min.x, corner & 2 ? local.Max.y : local.Min.y,
                          corner & 4 ? local.Max.z : local.Min.z);
            bounds.Include(Vec3(pose * Vec4(at, 1)));
        }
    }
    return bounds;
}

/// Cars from the front left and a little above; hand-held things from their right side, as a shop window shows
/// them.
Vec3 ViewDirection(const GameItem& item) {
    if (item.Type == ItemsTypes::Vehicle) return Normalized(Vec3(-1.1f, 0.55f, 1));
    if (item.Type == ItemsTypes::Weapon) return Normalized(Vec3(1, 0.15f, 0.12f));
    return Normalized(Vec3(0.6f, 0.45f, 1));
}

/// A camera that frames the model's bounds whole and draws it, over a clear background, into the item's texture.
void PointCamera(SceneObject& stand, const Bounds& bounds, const GameItem& item,
                 const std::shared_ptr<Texture>& picture) {
    constexpr float fieldOfView = 28;
    const Vec3 direction = ViewDirection(item);
    const Quat facing = LookRotation(-direction);
    // The box's corners as the camera sees them across and up, so a long thin gun fills the picture's width.
    float across = 0.02f, depth = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = Vec3(corner & 1 ? bounds.Max.x : bounds.Min.x, corner & 2 ? bounds.Max.y : bounds.Min.y,
                             corner & 4 ? bounds.Max.z : bounds.Min.z) -
                        bounds.Center();
        across = std::max({across, std::abs(Dot(at, facing * Axis::Right)), std::abs(Dot(at, facing * Axis::Up))});
        depth = std::max(depth, std::abs(Dot(at, direction)));
    }
    const float distance = depth + across * 1.12f / std::tan(glm::radians(fieldOfView / 2));
    const float radius = depth + across;
    const Vec3 centre = stand.GetTransform().Position() + bounds.Center();
    SceneObject& eye = stand.AddChild("Camera");
    eye.GetTransform().SetPose(centre + direction * distance, facing);
    Camera& camera = eye.Add<Camera>();
    camera.FieldOfView = fieldOfView;
    camera.NearClip = std::max(distance - radius * 1.5f, 0.01f);
    camera.FarClip = distance + radius * 1.5f;
    camera.Clear = ClearMode::SolidColor;
    camera.ClearColor = Colors::Clear;
    camera.CullingMask = LayerMask{StudioLayer};
    camera.Target = picture;
    camera.Depth = -10;  // before the screen's cameras
}

}  // namespace

void AddItemPictures(Game::Shop::ShopManager& shop) {
    const Ref<SceneObject> catalogue = FindObject("Items");
    if (!catalogue) return;
    SceneObject& studio = SceneObject::Create("PictureStudio");
    studio.GetTransform().SetPosition(StudioOrigin);
    int placed = 0;
    for (const Ref<GameItem>& item : catalogue->FindAllInChildren<GameItem>(Inactive::Include)) {
        const Ref<const SceneObject> model = ModelOf(*item);
        if (!model || item->ShopVariables.HideInShop) continue;
        SceneObject& stand = studio.AddChild(item->ShopVariables.Name);
        stand.GetTransform().SetLocalPosition({Spacing * static_cast<float>(placed++), 0, 0});
        const Bounds bounds = CopyMeshes(*model, stand);
        if (bounds.IsEmpty()) continue;
        std::shared_ptr<Texture> picture = Texture::RenderTarget(PicturePixels, PicturePixels);
        picture->Name = "Picture of " + item->ShopVariables.Name;
        PointCamera(stand, bounds, *item, picture);
        item->ShopVariables.ItemIcon = *Sprite::Of(picture);
    }
    // The cameras draw only while the shop shows; the models stay, for the next opening.
    studio.SetActive(false);
    const Ref<SceneObject> shown = studio;
    shop.ShopOpeningEvent.Add([shown] { shown->SetActive(true); });
    shop.ShopCloseningEvent.Add([shown] { shown->SetActive(false); });
}

}  // namespace Content::Shop
