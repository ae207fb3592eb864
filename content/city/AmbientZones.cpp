#include "content/city/AmbientZones.h"

#include <algorithm>

#include "content/sounds/AmbientLoops.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/core/sound/ambient/AmbientSoundPoint.h"

namespace Content::City {

namespace {

using Zone = AmbientSoundPoint;
namespace Loops = Sounds::Ambient;

constexpr float SeaZoneWidth = 90;    ///< Metres along the beach of one surf zone, so that each stays near a cube.
constexpr float SeaReach = 40;        ///< Metres of open water a surf zone covers beyond the sand.
constexpr float DowntownHeight = 60;  ///< Metres: the towers' street canyons.

/// The pooled sound object of every zone's loops. A zone's sound is all around the player inside it, so its loops are
/// flat and the zone's own fade alone sets how loud they are.
const SceneObject& LoopTemplate() {
    return Template("AmbientLoop", [](SceneObject& root) {
        root.SetLayer(Layer::AmbiantSound);
        AudioSource& source = root.Add<AudioSource>();
        source.SetLoops(true);
    });
}

Zone& AddZone(Transform& parent, std::string name, Vec3 position) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetParent(parent);
    object.GetTransform().SetPosition(position);
    Zone& zone = object.Add<Zone>();
    zone.AmbiantPointPrefab = LoopTemplate();
    return zone;
}

void AddLoop(Zone& zone, std::string name, const AudioClip& clip, float low, float high) {
    zone.AmbientPoints.push_back({.Name = std::move(name), .AmbientSound = clip, .MaxVolume = high, .MinVolume = low});
}

Zone& BoxZone(Transform& parent, std::string name, const Rect& area, float bottom, float height) {
    const Vec2 centre = area.Center(), size = area.Size();
    Zone& zone = AddZone(parent, std::move(name), {centre.x, bottom + height / 2, centre.y});
    zone.CurrZoneType = Zone::ZoneType::Box;
    zone.BoxRect = {size.x, height, size.y};
    return zone;
}

void SeaZones(Transform& parent, const StreetPlan& plan) {
    const Rect beach = plan.Beach();
    const int count = std::max(1, static_cast<int>(beach.Size().x / SeaZoneWidth + 0.5f));
    const float width = beach.Size().x / static_cast<float>(count);
    for (int index = 0; index < count; ++index) {
        const float x = beach.Min.x + width * static_cast<float>(index);
        const Rect area{{x, beach.Min.y - SeaReach}, {x + width, beach.Max.y}};
        Zone& zone = BoxZone(parent, "Sea_" + std::to_string(index), area, WaterLevel - 5, 20);
        AddLoop(zone, "Waves", Loops::Waves(), 0.15f, 0.9f);
    }
}

/// The bounds of every downtown block; empty when the plan has none.
Rect DowntownArea(const StreetPlan& plan) {
    Rect area{Vec2(Infinity), Vec2(-Infinity)};
    for (int j = 0; j < plan.Rows(); ++j) {
        for (int i = 0; i < plan.Columns(); ++i) {
            if (plan.CellDistrict(i, j) != District::Downtown) continue;
            const Rect cell = plan.CellRect(i, j);
            area = {glm::min(area.Min, cell.Min), glm::max(area.Max, cell.Max)};
        }
    }
    return area;
}

void ParkZones(Transform& parent, Zone* downtown, const Rect& downtownArea, const StreetPlan& plan) {
    int count = 0;
    for (int j = 0; j < plan.Rows(); ++j) {
        for (int i = 0; i < plan.Columns(); ++i) {
            if (plan.CellDistrict(i, j) != District::Park) continue;
            const Rect cell = plan.CellRect(i, j);
            const bool inside = downtown && downtownArea.Contains(cell.Center());
            Transform& holder = inside ? downtown->GetTransform() : parent;
            Zone& zone = AddZone(holder, "Park_" + std::to_string(count++), {cell.Center().x, 1, cell.Center().y});
            zone.SwitchingDistance = std::max(cell.Size().x, cell.Size().y) / 2 + 10;
            AddLoop(zone, "WindInLeaves", Loops::WindInLeaves(), 0.1f, 0.55f);
            AddLoop(zone, "Birds", Loops::Birds(), 0, 0.7f);
        }
    }
}

/// Only the player's layers reach a zone's trigger: nothing static pairs with the large boxes, and traffic and crowds
/// pass through them unnoticed.
void KeepZonesToThePlayer() {
    for (int layer = 0; layer < 32; ++layer) {
        const bool player = layer == Layer::Character || layer == Layer::SmallDynamic;
        Physics::SetLayersCollide(Layer::AmbiantSound, layer, player);
    }
}

}  // namespace

void PlaceAmbientZones(const CityModel& city) {
    KeepZonesToThePlayer();
    SceneObject& root = SceneObject::Create(AmbientZonesRoot);
    root.AddChild(Zone::PointsParetName);
    Transform& parent = root.GetTransform();
    SeaZones(parent, city.Plan);
    const Rect downtownArea = DowntownArea(city.Plan);
    Zone* downtown = nullptr;
    if (downtownArea.Min.x < downtownArea.Max.x) {
        downtown = &BoxZone(parent, "Downtown", downtownArea, -2, DowntownHeight);
        AddLoop(*downtown, "TrafficHum", Loops::TrafficHum(), 0.1f, 0.6f);
        AddLoop(*downtown, "Voices", Loops::Voices(), 0, 0.45f);
    }
    ParkZones(parent, downtown, downtownArea, city.Plan);
}

}  // namespace Content::City
