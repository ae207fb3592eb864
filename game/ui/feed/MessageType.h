#pragma once

namespace Game::GlobalComponent {

/// The kinds of line in the on-screen message feed; each has its own format and colour.
enum class MessageType {
    Money = 0,
    HealthPack = 1,
    Item = 2,
    Bullets = 3,
    QuestItem = 4,
    QuestStart = 5,
    QuestFinished = 6,
    QuestFailed = 7,
    SitInCar = 8,  ///< The model name of the vehicle the player got into.
    AddQuestTime = 9,
    RadioName = 10,
    Enegry = 11,
    Experience = 12,
    Gems = 13,
    Collect = 14,
    NegativeMoney = 15,  ///< Money taken, such as a respawn fee.
};

}  // namespace Game::GlobalComponent
