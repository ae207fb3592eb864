#include "game/core/utils/IO.h"

#include "engine/core/Files.h"

namespace Game::IO {

bool WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    return Engine::Files::WriteAll(path, text);
}

}  // namespace Game::IO
