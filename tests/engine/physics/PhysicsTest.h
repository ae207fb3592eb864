/*
 * Gives the physics tests a world with a fixed step rate, short builders for boxes and bodies, and
 * a component that records touches. A test places its objects with the builders, runs Steps, and
 * then reads the bodies or the log. The builders leave out a RigidBody for fixed things and add
 * one for things that should move.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/WorldTest.h"

namespace Harness {

/// A world that runs one physics step a frame, and builds small bodies and walls.
class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() { FramesPerSecond = 50; }

    // Equals count / 50 seconds of world time, so 3 * 50 reads as three seconds.
    void Steps(int count) { AdvanceFrames(count); }

    // The position is the box's centre, not its base: a height of 4 at y = -2 puts the top at 0.
    // Without a RigidBody it stays where it is put.
    static SceneObject& StaticBox(std::string name, Vec3 position, Vec3 size, int layer = 0) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.Add<BoxCollider>().SetSize(size);
        return object;
    }

    // The box is 1 thick, so its centre goes half a metre below the wanted top. It reaches 100 to
    // each side of the origin.
    static SceneObject& Floor(float top = 0) { return StaticBox("Floor", {0, top - 0.5f, 0}, {200, 1, 200}); }

    static RigidBody& Ball(std::string name, Vec3 position, float radius = 0.25f, float mass = 1, int layer = 0) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.Add<SphereCollider>().SetRadius(radius);
        RigidBody& body = object.Add<RigidBody>();
        body.SetMass(mass);
        return body;
    }

    static RigidBody& Crate(std::string name, Vec3 position, Vec3 size = Vec3(1), float mass = 1) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        object.Add<BoxCollider>().SetSize(size);
        RigidBody& body = object.Add<RigidBody>();
        body.SetMass(mass);
        return body;
    }
};

/// Writes down the touches that reach its object.
class TouchLog final : public Component {
public:
    struct Entry {
        std::string What;   ///< "enter", "stay" or "exit", with "trigger " or "contact " before it.
        std::string Other;  ///< The other collider's object.
        Contact Seen;       ///< Contacts only; its points are gone after the hook.
        Vec3 FirstNormal;
    };
    std::vector<Entry> Entries;

    std::vector<std::string> Kinds(bool withStays = false) const {
        std::vector<std::string> kinds;
        for (const Entry& entry : Entries) {
            // Only What is searched, so an object whose own name contains "stay" is still listed.
            if (withStays || entry.What.find("stay") == std::string::npos)
                kinds.push_back(entry.What + " " + entry.Other);
        }
        return kinds;
    }
    // Matches the whole text, prefix included: "contact exit" counts, while "exit" alone finds
    // nothing.
    int Count(std::string_view what) const {
        return static_cast<int>(std::count_if(Entries.begin(), Entries.end(), [&](auto& e) { return e.What == what; }));
    }

private:
    void OnTriggerEnter(Collider& other) override { Entries.push_back({"trigger enter", other.Name(), {}, {}}); }
    void OnTriggerStay(Collider& other) override { Entries.push_back({"trigger stay", other.Name(), {}, {}}); }
    void OnTriggerExit(Collider& other) override { Entries.push_back({"trigger exit", other.Name(), {}, {}}); }
    void OnContactEnter(const Contact& contact) override { Note("contact enter", contact); }
    void OnContactStay(const Contact& contact) override { Note("contact stay", contact); }
    void OnContactExit(const Contact& contact) override { Note("contact exit", contact); }

    void Note(std::string what, const Contact& contact) {
        Entry entry{std::move(what), contact.Other->Name(), contact, {}};
        // front() must not be called on an empty list, so a contact without points leaves
        // FirstNormal at its default.
        if (!contact.Points.empty()) entry.FirstNormal = contact.Points.front().Normal;
        // Drops the copied points, which must not be read after the hook returns. The normal has
        // already been saved from the contact itself.
        entry.Seen.Points = {};
        Entries.push_back(std::move(entry));
    }
};

}  // namespace Harness
