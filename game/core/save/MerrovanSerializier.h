#pragma once

#include <string>
#include <string_view>

#include "engine/core/JsonText.h"
#include "game/core/save/StoredForm.h"

namespace Game {

/// Turns values into the stored value text and back. Each call starts afresh; nothing is kept between calls.
class MerrovanSerializier {
public:
    /// The compact value text of `value`, declared with the universal object type, so that it names its type. Throws
    /// `JsonError` for a value nested too deeply to be read back, and `StoredTypeError` for a record of a type that
    /// has not described itself.
    template <Save::Storable T>
    static std::string JSONSerialize(const T& value) {
        return Engine::WriteJson(Tagged(value));
    }
    static std::string JSONSerialize(std::string_view text) { return JSONSerialize(std::string(text)); }
    static std::string JSONSerialize(const char* text) { return JSONSerialize(std::string(text)); }

    /// A text without a type to read it as: null, a primitive or an enumeration member. Throws `JsonError` for
    /// malformed text and for any other value, which needs its type to be read.
    static Save::AnyValue JSONDeserialize(std::string_view text) {
        return Save::AnyValue::FromJson(Engine::ParseJson(text));
    }

    /// The T that the text holds; null holds the empty T. Throws `JsonError` for malformed text or content, and
    /// `StoredTypeError` for text that names a type T does not take.
    template <Save::Storable T>
    static T JSONDeserialize(std::string_view text) {
        return Read<T>(Engine::ParseJson(text));
    }

    /// The document that `JSONSerialize` writes, for a value that its owner puts into a document of its own.
    template <Save::Storable T>
    static Engine::JsonValue Tagged(const T& value) {
        if constexpr (Save::Stored<T>::MayShare) {
            Save::Writer counting(true);
            Save::WriteTagged(value, counting);
            Save::Writer writer = counting.Second();
            return Save::WriteTagged(value, writer);
        } else {
            Save::Writer writer(false);
            return Save::WriteTagged(value, writer);
        }
    }

    /// Reads a document as `JSONDeserialize` reads text. Only the top level's type is the caller's concern: a wrong
    /// type further in is damaged content.
    template <Save::Storable T>
    static T Read(const Engine::JsonValue& json) {
        T value{};
        if (json.IsNull()) return value;
        Save::CheckTypeTag<T>(json);
        Save::Reader reader;
        try {
            Save::ReadTagged(json, value, reader);
        } catch (const Save::ConversionError& error) {
            reader.Abandon();
            throw Engine::JsonError(error.what());
        } catch (const Save::StoredTypeError& error) {
            reader.Abandon();
            throw Engine::JsonError(error.what());
        } catch (...) {
            reader.Abandon();
            throw;
        }
        return value;
    }
};

}  // namespace Game
