#pragma once

#include "content/Content.h"

namespace Content::Panels {

/// Names of the dialog's parts, for its wiring and for tests.
inline constexpr const char* YesNoDialogName = "YesNoDialog";
inline constexpr const char* YesButtonName = "Yes";
inline constexpr const char* NoButtonName = "No";
inline constexpr const char* CrossButtonName = "Cross";

/// The modal question box on a canvas of its own over every other: a header, a message, Yes and No, and a close
/// cross for messages. It starts closed.
void AddYesNoDialog();

}  // namespace Content::Panels
