#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/city/AmbientZones.h"
#include "content/scenes/GamePlay.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/ambient/AmbientSoundPoint.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/Microphone.h"

namespace Game {
namespace {

namespace City = Content::City;

/// The gameplay scene heard through a microphone, with the music turned down in the settings so that the city's own
/// sound is heard, and the hero on a sidewalk just west of downtown, looking into it.
class Downtown : public Harness::WorldTest {
protected:
    Downtown() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        Traffic::TrafficManager::Instance()->ClearVehicles();  // no engines or horns over what is heard
        // The gang that starts hostile leaves the hero alone here, so that no gunfight drowns what the street says.
        Factions::FactionsManager::Instance().ChangePlayerRelations(Factions::Faction::Mafia,
                                                                    Factions::Relations::Neutral);
        SoundManager::Instance().SetMusicValue(0);
        // A quiet walk: the gang that hates the hero at the start would hunt him down and drown the hum in gunfire.
        Factions::FactionsManager::Instance().ChangePlayerRelations(Factions::Faction::Mafia,
                                                                    Factions::Relations::Neutral);
        player = &*FindInScene<Player>();
        zone = &*FindObject(City::AmbientZonesRoot)
                     ->GetTransform()
                     .FindChild("Downtown")
                     ->GetObject()
                     .Find<AmbientSoundPoint>();
        camera = &FindObject(Content::Scenes::MainCameraName, Inactive::Include)->GetTransform();
        AdvanceSeconds(1);  // the zones take their sizes
        PlaceHeroOutside();
        AdvanceSeconds(2);
    }

    /// Whether no other zone is heard within 20 m of the point.
    static bool Quiet(Vec3 point, const AmbientSoundPoint& except) {
        return std::ranges::none_of(FindAllInScene<AmbientSoundPoint>(), [&](const Ref<AmbientSoundPoint>& other) {
            return other != &except &&
                   Distance(other->GetTransform().Position(), point) < other->SwitchingDistance + 20;
        });
    }

    /// On a sidewalk that crosses one of the zone's sides, 12 m outside it and facing in, where no other zone is heard.
    void PlaceHeroOutside() {
        const City::StreetPlan plan = City::StreetPlan::Generate(City::CitySeed);
        const Vec3 centre = zone->GetTransform().Position(), half = zone->BoxRect / 2.0f;
        for (const Vec3& out : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            const Vec3 along(out.z, 0, out.x);  // the side's direction
            for (float street : out.x != 0 ? plan.Zs() : plan.Xs()) {
                const float offset = street + City::Street::WalkLine - Dot(centre, along);
                if (std::abs(offset) > Dot(half, glm::abs(along)) - 20) continue;
                const Vec3 side = centre * Vec3(1, 0, 1) + out * Dot(half, glm::abs(out)) + along * offset;
                const Vec3 start = side + out * 12.0f + Vec3(0, City::Street::KerbHeight + 0.05f, 0);
                if (!Quiet(start, *zone) || !Quiet(side - out * 12.0f, *zone)) continue;
                heading = Degrees(std::atan2(-out.x, -out.z));
                player->GetTransform().SetPose(start, LookRotation(-out));
                player->Find<RigidBody>()->SetVelocity(Vec3(0));
                camera->SetPose(start + Vec3(0, 2, 0) + out * 3.0f, LookRotation(-out));
                return;
            }
        }
        FAIL() << "no quiet way into downtown";
    }

    /// Walks ahead until he is inside the zone, or outside it, and stops there.
    [[nodiscard]] bool WalkUntilInside(bool inside) {
        hands.PressKey(Key::W);
        const bool arrived = AdvanceUntil([&] { return zone->IsPlaing == inside; }, 10);
        hands.ReleaseKey(Key::W);
        AdvanceSeconds(1);  // his last steps die away
        return arrived;
    }

    /// Drags a thumb across the look pad, about a tenth of a degree a pixel, until the view faces `yaw` degrees.
    void TurnViewTo(float yaw) {
        Vec2 thumb = LookPad;
        hands.Touch(1, thumb);
        for (int step = 0; step < 80; ++step) {
            const Vec3 forward = camera->Forward();
            const float turn = DeltaAngle(Degrees(std::atan2(forward.x, forward.z)), yaw);
            if (std::abs(turn) < 3) break;
            if (std::abs(thumb.x - LookPad.x) > 400) {
                hands.Release(1);
                AdvanceFrames(1);
                hands.Touch(1, thumb = LookPad);
            }
            thumb.x += std::clamp(turn, -25.0f, 25.0f) * 10;
            hands.Drag(1, thumb, 0.1);
        }
        hands.Release(1);
        AdvanceSeconds(0.5);
    }

    /// Loudness of the mix over the next `seconds`.
    float Listen(double seconds) {
        microphone.Start();
        AdvanceSeconds(seconds);
        const Harness::Recording heard = microphone.Stop();
        return (heard.LeftRms() + heard.RightRms()) / 2;
    }

    static constexpr Vec2 LookPad{1400, 700};

    Harness::Microphone microphone;  // before the scene asks for sound
    Player* player = nullptr;
    AmbientSoundPoint* zone = nullptr;
    Transform* camera = nullptr;
    float heading = 0;  ///< Degrees about up of the way in.
    Harness::Fingers hands{*this};
};

TEST_F(Downtown, ItsHumFadesInAsTheHeroWalksInAndFadesOutAfterHeLeaves) {
    const float outside = Listen(1.5);
    ASSERT_FALSE(zone->IsPlaing);

    ASSERT_TRUE(WalkUntilInside(true)) << "he walked into downtown";
    const float arriving = Listen(0.5);
    AdvanceSeconds(4);
    const float settled = Listen(3);
    EXPECT_GT(settled, arriving * 1.3f) << "the hum swells as it fades in";
    EXPECT_GT(settled, outside * 3) << "and stands well above what was heard outside";

    TurnViewTo(heading + 180);
    ASSERT_TRUE(WalkUntilInside(false)) << "he walked back out";
    const float leaving = Listen(1.5);
    AdvanceSeconds(3);
    const float fading = Listen(1.5);
    AdvanceSeconds(10);
    const float gone = Listen(1.5);
    EXPECT_GT(leaving, settled * 0.4f) << "the hum does not stop at once";
    EXPECT_LT(fading, leaving * 0.8f) << "it fades";
    EXPECT_LT(gone, settled * 0.4f) << "and is gone, leaving the street's own sounds";
    EXPECT_TRUE(
        std::ranges::none_of(zone->AmbientPoints, [](const auto& point) { return point.AudioSource->IsPlaying(); }));
}

}  // namespace
}  // namespace Game
