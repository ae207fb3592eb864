/*
 * Answers from an override kept in a function-local static if one is set, otherwise from the macro
 * the program was compiled with.
 */
#include "engine/core/BuildKind.h"

namespace Engine::BuildKind {
namespace {

std::optional<bool>& Overridden() {
    static std::optional<bool> development;
    return development;
}

}  // namespace

bool IsDevelopment() {
    if (Overridden()) return *Overridden();
#ifndef MERROVAN_DEVELOPMENT_BUILD
#error "The build must say whether it is a development build"
#elif MERROVAN_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

void Override(std::optional<bool> development) {
    Overridden() = development;
}

}  // namespace Engine::BuildKind
