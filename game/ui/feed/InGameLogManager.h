#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/ui/feed/MessageType.h"

namespace Engine {
class CanvasRect;
class Label;
}  // namespace Engine

namespace Game::GlobalComponent {

/// The message feed of the game screen: short coloured lines (money picked up, quests, the radio station...), each
/// formatted by its kind, shown one at a time at a fixed spacing for a fixed life, with a few on screen at most.
/// Lines are pooled copies of `TextSample`.
class InGameLogManager final : public Component {
public:
    Ref<Label> TextSample;              ///< The template of one line.
    Ref<SceneObject> InGameLogPanel;    ///< Holds the lines.
    Ref<CanvasRect> StartTextPosition;  ///< Where a line appears; while it is hidden, lines wait.
    int MaxMessageCount = 4;            ///< Showing this many removes the oldest.
    float StartedShowTime = 0.5f;       ///< Seconds of game time between two lines.
    float MessageLifeTime = 3;          ///< Seconds of game time a line stays.

    /// Throws when the scene has no feed.
    static InGameLogManager& Instance();

    /// Queues a line: the kind's format with `text` in it, in the kind's colour.
    void RegisterNewMessage(MessageType type, std::string_view text);
    /// The spacing since the last line shown has passed.
    bool LogFree() const;

    static std::string Format(MessageType type, std::string_view text);
    static Color ColorOf(MessageType type);

    /// Queued lines, first to show first, and shown lines, oldest first.
    const std::vector<Ref<Label>>& Queued() const { return messageStack; }
    const std::vector<Ref<Label>>& Shown() const { return showedMessage; }

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void OnFrame() override;

    void ShowNext();
    Routine RemoveAfter(Ref<Label> line, float delay);
    void RemoveNow(const Ref<Label>& line);

    static inline Ref<InGameLogManager> instance;

    float lastMessageShowedTime = -Infinity;  ///< Game time of the latest line shown.
    std::map<Ref<Label>, RoutineId> coroutineList;
    std::vector<Ref<Label>> messageStack;
    std::vector<Ref<Label>> showedMessage;
};

}  // namespace Game::GlobalComponent
