#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/WorldTest.h"

namespace Harness {

/// What the probes of a test saw, in order: "name.Hook" lines.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

/// Returns the journal and starts a new one.
inline std::vector<std::string> TakeJournal() {
    return std::exchange(Journal(), {});
}

/// A world test that starts with an empty journal.
class JournalTest : public WorldTest {
protected:
    JournalTest() { Journal().clear(); }
};

/// A component that writes each lifecycle hook it receives into the journal under its label, and can be told to act
/// inside a hook.
class Probe : public Engine::Component {
public:
    explicit Probe(std::string label = "probe") : Label(std::move(label)) {}

    std::string Label;
    /// Called inside the hook of that name, after it is written down.
    std::function<void(Probe&)> OnCreateDo, OnEnableDo, OnFirstFrameDo, OnFrameDo, OnDisableDo, OnDestroyDo;

private:
    void Note(const char* hook, const std::function<void(Probe&)>& then) {
        Journal().push_back(Label + "." + hook);
        if (then) then(*this);
    }

    void OnCreate() override { Note("Create", OnCreateDo); }
    void OnEnable() override { Note("Enable", OnEnableDo); }
    void OnFirstFrame() override { Note("FirstFrame", OnFirstFrameDo); }
    void OnFrame() override { Note("Frame", OnFrameDo); }
    void OnDisable() override {
        Journal().push_back(Label + (GetObject().IsActive() ? ".Disable(component)" : ".Disable(object)"));
        if (OnDisableDo) OnDisableDo(*this);
    }
    void OnDestroy() override { Note("Destroy", OnDestroyDo); }
};

}  // namespace Harness
