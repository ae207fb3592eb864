#pragma once

namespace Game::GlobalComponent::Qwest {

/// The quest subsystem's save-store keys, by member name.
enum class QwestProfileList { QwestStatus = 0, QwestArrow = 1 };

}  // namespace Game::GlobalComponent::Qwest
