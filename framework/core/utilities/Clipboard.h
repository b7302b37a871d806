#pragma once
// The system clipboard (the debug menu copies its summary with it). A process-wide text buffer
// stands in for the device's clipboard; the desktop backend installs a hook that also hands the
// text to the real one. Main thread only.

#include <string>
#include <string_view>

#include "base/Delegate.h"

namespace Quarn {

struct Clipboard {
  using Hook = Base::Action<std::string_view>;

  // Keeps the text as the clipboard's content and passes it to the hook, when one is set.
  static void SetText(std::string_view text);
  // The text last put in the clipboard.
  static const std::string& Text();
  // Replaces the hook; an empty one leaves only the buffer.
  static void SetHook(Hook hook);
};

}  // namespace Quarn
