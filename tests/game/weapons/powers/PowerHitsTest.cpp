/*
 * Throws the power effects at people, walls, sensors and zombies placed in their path, and checks
 * what stops them, whom they hurt and what they leave behind. Each throw is a copy of a content
 * template let go at the origin, and targets stand on the same line at a height of one metre.
 * After some simulated time a test looks at whether the thrown object still exists, at the health
 * of the body and at any burst object found by name. Cleaning up between cases matters, because
 * leftovers would stand in the next throw's way or be mistaken for its burst.
 */
#include "content/powers/PowerEffects.h"
#include "engine/physics/Collider.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/Layers.h"
#include "game/npc/zombie/ZombieHealth.h"
#include "tests/support/WorldTest.h"

namespace Game::Weapons {
namespace {

class Body final : public HitEntity {};

/// A power let go a metre up at the origin along +z, with nobody to home on, and things standing in its way.
class PowerHits : public Harness::WorldTest {
protected:
    // The values are used as indexes into the list of effect templates, so they must keep to its
    // order.
    enum Power { Flame = 1, Web = 2, Balloon = 3, Bubble = 4 };

    Ref<SceneObject> Throw(Power power) {
        const Ref<const SceneObject> effect = Content::Powers::PowerEffectTemplates()[power];
        return Instantiate(*effect, {.Position = Vec3(0, 1, 0), .Rotation = NoRotation});
    }

    static SceneObject& InTheWay(const char* name, int layer, std::string_view tag = {}, float metres = 4) {
        SceneObject& thing = SceneObject::Create(name);
        thing.SetLayer(layer);
        if (!tag.empty()) thing.SetTag(tag);
        thing.GetTransform().SetPosition(Vec3(0, 1, metres));
        // The box is half a metre deep around its position, so at four metres its near face is at
        // 3.75. It spans heights 0 to 2, which puts the throw's path through its middle.
        thing.Add<BoxCollider>().SetSize({2, 2, 0.5f});
        return thing;
    }

    static Body& Person(SceneObject& thing) {
        Body& body = thing.Add<Body>();
        body.Initialization();
        return body;
    }
};

TEST_F(PowerHits, AThrowStopsAtPeopleAndSolidThingsHurtingOnlyStrangersAndTheBalloonSparesTaggedZombies) {
    struct Case {
        const char* Name;
        Power Thrown;
        int Layer;
        std::string_view Tag;
        bool Stops, Hurts, Bursts;
    };
    // A web that catches a stranger ends without a burst, while against the hero it bursts and
    // leaves him unhurt. The sensor layer is no obstacle although its box is not a trigger, so
    // there the layer alone decides.
    for (const Case& c : {
             Case{"a passer-by", Web, Layer::Character, Tags::Model, true, true, false},
             Case{"the hero himself", Web, Layer::Character, Tags::Player, true, false, true},
             Case{"a wall", Bubble, Layer::SimpleStaticObject, {}, true, false, true},
             Case{"an open sensor layer", Bubble, Layer::Default, {}, false, false, false},
         }) {
        SCOPED_TRACE(c.Name);
        SceneObject& thing = InTheWay(c.Name, c.Layer, c.Tag);
        // The wall and the sensor carry no body, so their cases skip the health check.
        Body* body = c.Layer == Layer::Character ? &Person(thing) : nullptr;
        const Ref<SceneObject> thrown = Throw(c.Thrown);
        AdvanceSeconds(0.6);  // far enough to have passed it
        // The reference turns empty once the thrown object is destroyed, and that is how a stop is
        // recognised.
        EXPECT_EQ(!thrown, c.Stops);
        if (body) {
            EXPECT_EQ(body->Health.Current < body->Health.Max, c.Hurts);
        }
        const Ref<SceneObject> burst = FindObject(c.Thrown == Web ? "WebBreak(Clone)" : "BubbleBreak(Clone)");
        EXPECT_EQ(bool(burst), c.Bursts) << "what it cannot catch, it bursts against";
        // Removed at once because the search goes by name: the wall's burst would otherwise be
        // found in the sensor case, which expects none.
        if (burst) DestroyNow(*burst);
        if (thrown) Destroy(thrown);
        Destroy(thing);
        // Lets the removals take effect before the next case puts its own obstacle in the same
        // place.
        AdvanceFrames(1);
    }

    for (const bool tagged : {true, false}) {
        SCOPED_TRACE(tagged ? "a tagged zombie" : "an untagged zombie");
        // The two rounds differ only in the tag, and the balloon passes through both zombies. The
        // tag therefore decides the harm and not the flight.
        SceneObject& zombie = InTheWay("Zombie", Layer::Character, tagged ? Tags::Zombie : std::string_view{});
        Enemy::ZombieHealth& health = zombie.Add<Enemy::ZombieHealth>();
        const Ref<SceneObject> balloon = Throw(Balloon);
        AdvanceSeconds(0.6);
        EXPECT_TRUE(balloon) << "the balloon flies on";
        EXPECT_EQ(health.currentHealth < health.maxHealth, !tagged);
        if (balloon) Destroy(balloon);
        Destroy(zombie);
        AdvanceFrames(1);
    }

    const Ref<SceneObject> lost = Throw(Bubble);
    AdvanceSeconds(31);
    EXPECT_FALSE(lost) << "a throw that meets nothing is gone after half a minute";
}

TEST_F(PowerHits, ABeamBurnsThroughASensorVolumeButNotThroughAWall) {
    Body& body = Person(InTheWay("Man", Layer::Character, Tags::Model, 5));
    SceneObject& sensor = InTheWay("Sensor", Layer::Default, {}, 2);
    // The sensor stands at two metres, between the beam's start and the man at five, so the beam
    // has to cross it to burn him.
    sensor.Find<BoxCollider>()->SetTrigger(true);
    const Ref<SceneObject> flame = Throw(Flame);
    AdvanceFrames(3);
    const float burnt = body.Health.Current;
    EXPECT_LT(burnt, body.Health.Max) << "the beam goes on through what only notices it";
    // At 3.5 metres the wall is behind the sensor and in front of the man, whose box begins at
    // 4.75.
    InTheWay("Wall", Layer::SimpleStaticObject, {}, 3.5f);
    // The beam gets two frames to notice the wall, and only then is the health read that must hold
    // steady for the next five.
    AdvanceFrames(2);
    const float behindTheWall = body.Health.Current;
    AdvanceFrames(5);
    EXPECT_FLOAT_EQ(body.Health.Current, behindTheWall) << "but stops at a wall";
    Destroy(flame);
}

}  // namespace
}  // namespace Game::Weapons
