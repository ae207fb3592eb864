#pragma once

#include <optional>

/// Whether this program is a development build, which carries the developers' aids, or one made for players.
/// Builds are development builds unless configured with MERROVAN_DEVELOPMENT_BUILD off.
namespace Engine::BuildKind {

bool IsDevelopment();

/// Makes `IsDevelopment` answer this, so that both kinds can be tried from one build; none restores the build's own.
void Override(std::optional<bool> development);

}  // namespace Engine::BuildKind
