/*
 * Checks templates, which are object trees built once under a name and left dormant, and the live
 * copies that Instantiate makes of them. GateTemplate builds the tree that several tests share: a
 * Gate wired to its own leaf and light, to itself through closures, and to a street outside. A
 * copy must point the inner references at its own parts and keep the outer one. The probes write
 * their hooks to the journal, which shows when a tree comes alive and in what order.
 */
#include "tests/engine/scene/Journal.h"

namespace Harness {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Wired the way content wires things: fields, lists and closures over references.
class Gate : public Component {
public:
    Ref<Transform> Leaf;
    Ref<SceneObject> Street;  ///< Outside the template.
    std::vector<Ref<Probe>> Lights;
    // Holds Refs captured in a closure, which a copy must repoint just as it does the plain
    // fields.
    std::function<std::string()> Describe;
    Signal<> Opened;
    int Openings = 0;
};

class Templates : public JournalTest {
protected:
    /// A gate whose leaf carries a light, wired to a street object that is not part of it.
    SceneObject& GateTemplate() {
        return Template("Gate", [this](SceneObject& root) {
            Gate& gate = root.Add<Gate>();
            SceneObject& leaf = root.AddChild("Leaf", {1, 0, 0});
            const Ref<Probe> light = leaf.Add<Probe>("light");
            gate.Leaf = leaf.GetTransform();
            gate.Street = street;
            gate.Lights = {light};
            // The closures capture Refs by value, so they do not depend on this builder's locals
            // and can be repointed in a copy.
            const Ref<Gate> self = gate;
            gate.Describe = [self, light] { return self->Path() + " lit by " + light->Path(); };
            gate.Opened.Add([self] { ++self->Openings; });
        });
    }

    Ref<SceneObject> street = SceneObject::Create("Street");
};

TEST_F(Templates, ATemplateIsADormantTreeWhoseComponentsCanBeRead) {
    SceneObject& original = GateTemplate();
    EXPECT_EQ(&GateTemplate(), &original);  // Built once.
    EXPECT_TRUE(original.IsTemplate());
    EXPECT_TRUE(original.GetTransform().Child(0).GetObject().IsTemplate());
    EXPECT_FALSE(original.IsActive());
    EXPECT_EQ(original.Find<Gate>()->Leaf->Name(), "Leaf");
    EXPECT_TRUE(original.FindInChildren<Probe>());
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_FALSE(FindObject("Gate"));
    // Not even Inactive::Include brings a template into a scene search.
    EXPECT_FALSE(FindInScene<Gate>(Inactive::Include));
}

TEST_F(Templates, ACopyRepointsItsInternalReferencesAndKeepsExternalOnes) {
    const Gate& original = *GateTemplate().Find<Gate>();
    Gate& copy = Instantiate(original);
    SceneObject& copiedLeaf = copy.GetTransform().Child(0).GetObject();

    EXPECT_EQ(copy.Name(), "Gate(Clone)");
    EXPECT_EQ(copy.Leaf, Ref<Transform>(copiedLeaf.GetTransform()));
    EXPECT_THAT(copy.Lights, ElementsAre(copiedLeaf.Find<Probe>()));
    EXPECT_EQ(copy.Street, street);
    EXPECT_EQ(copy.Describe(), "Gate(Clone) lit by Gate(Clone)/Leaf");
    copy.Opened.Raise();
    EXPECT_EQ(copy.Openings, 1);
    // The raise reached the copy's counter through the repointed self and left the template's
    // alone.
    EXPECT_EQ(original.Openings, 0);
    EXPECT_EQ(original.Describe(), "Gate lit by Gate/Leaf");
}

TEST_F(Templates, ACopyIsPlacedBeforeItsHooksRun) {
    SceneObject& original = GateTemplate();
    // Set on the template itself, so the copies made below carry this callback too.
    original.FindInChildren<Probe>()->OnCreateDo = [](Probe& light) {
        Journal().push_back(fmt::format("at {}", light.GetTransform().Position().x));
    };
    SceneObject& parent = SceneObject::Create("Yard");
    parent.GetTransform().SetPosition({10, 0, 0});

    SceneObject& placed = Instantiate(original, {.Parent = parent.GetTransform(), .Position = Vec3(20, 0, 0)});
    // The given position is in world space and the leaf stands 1 beside its root, so 20 + 1 = 21;
    // taken as local to the parent it would be 31.
    EXPECT_THAT(TakeJournal(), ElementsAre("light.Create", "at 21", "light.Enable"));
    EXPECT_EQ(placed.GetTransform().Parent(), Ref<Transform>(parent.GetTransform()));

    SceneObject& kept = Instantiate(original, {.Parent = parent.GetTransform()});  // The original's local pose.
    EXPECT_EQ(kept.GetTransform().Position(), Vec3(10, 0, 0));
}

TEST_F(Templates, EmbeddedTemplatesKeepTheirNameAndAreCopiedWithTheirHost) {
    SceneObject& gate = GateTemplate();
    SceneObject& wall = Template("Wall", [&](SceneObject& root) { Embed(root, gate); });
    EXPECT_EQ(wall.GetTransform().Child(0).Name(), "Gate");

    SceneObject& copy = Instantiate(wall);
    Gate& copiedGate = *copy.FindInChildren<Gate>();
    EXPECT_EQ(copiedGate.Describe(), "Wall(Clone)/Gate lit by Wall(Clone)/Gate/Leaf");
    // There is one pair of entries only: the gates inside the templates ran no hooks.
    EXPECT_THAT(TakeJournal(), ElementsAre("light.Create", "light.Enable"));
}

TEST_F(Templates, ALiveObjectCanBeCopiedWithItsSwitches) {
    SceneObject& lamp = SceneObject::Create("Lamp");
    lamp.AddChild("Bulb").SetActive(false);
    lamp.Add<Probe>("lamp").SetEnabled(false);
    SceneObject& copy = Instantiate(lamp);
    EXPECT_EQ(copy.Name(), "Lamp(Clone)");
    EXPECT_FALSE(copy.GetTransform().Child(0).GetObject().IsSwitchedOn());
    EXPECT_FALSE(copy.Find<Probe>()->IsEnabled());
    EXPECT_TRUE(copy.IsActive());
}

TEST_F(Templates, ATemplateThatContainsItselfIsRefused) {
    const auto build = [](SceneObject& root) { Embed(root, Template("Loop", [](SceneObject&) {})); };
    // The name is still being built when the inner call asks for it, which must throw and not
    // return a half-built tree.
    EXPECT_THROW(Template("Loop", build), std::logic_error);
    // The failed build leaves nothing under the name, so it can be built again with another
    // function.
    EXPECT_TRUE(Template("Loop", [](SceneObject& root) { root.AddChild("Fine"); }).GetTransform().FindChild("Fine"));
}

}  // namespace
}  // namespace Harness
