// The value-text reader under a coverage-guided fuzzer: whatever bytes it is given, it reads them or refuses them
// as it promises, never crashes, and what it writes of what it read reads back as the same text.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonText.h"
#include "engine/core/JsonValue.h"
#include "game/core/save/MerrovanSerializier.h"

namespace {

using Game::MerrovanSerializier;

/// Reads the text as a T, as a stored value of that type is read. Malformed text and text naming another type are
/// refused, as the reader promises; anything else that escapes is a finding.
template <class T>
void ReadAs(std::string_view text) {
    try {
        const T value = MerrovanSerializier::JSONDeserialize<T>(text);
        const std::string again = MerrovanSerializier::JSONSerialize(value);
        if (MerrovanSerializier::JSONSerialize(MerrovanSerializier::JSONDeserialize<T>(again)) != again) std::abort();
    } catch (const Engine::JsonError&) {
    } catch (const Game::Save::StoredTypeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        // What was read is written into text that reads back as itself (malformed UTF-8 is written as U+FFFD).
        const std::string written = Engine::WriteJson(Engine::ParseJson(text));
        if (Engine::WriteJson(Engine::ParseJson(written)) != written) std::abort();
    } catch (const Engine::JsonError&) {
    }
    try {
        (void)MerrovanSerializier::JSONDeserialize(text);
    } catch (const Engine::JsonError&) {
    }
    ReadAs<int>(text);
    ReadAs<double>(text);
    ReadAs<bool>(text);
    ReadAs<std::string>(text);
    ReadAs<std::vector<int>>(text);
    ReadAs<std::vector<std::string>>(text);
    ReadAs<Engine::OrderedMap<std::string, int>>(text);
    ReadAs<Game::Save::AnyValue>(text);
    return 0;
}
