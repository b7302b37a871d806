/*
 * Keeps one text and one optional hook in a function-local static, built on first use.
 */
#include "framework/core/utilities/Clipboard.h"

#include <utility>

namespace Quarn {

namespace {

struct ClipboardState {
  std::string text;
  Clipboard::Hook hook;
};

ClipboardState& State() {
  static ClipboardState state;
  return state;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
  ClipboardState& state = State();
  state.text.assign(text);
  // The buffer is already updated, so a hook calling Text() gets the new text.
  if (state.hook) state.hook(state.text);
}

const std::string& Clipboard::Text() { return State().text; }

void Clipboard::SetHook(Hook hook) { State().hook = std::move(hook); }

}  // namespace Quarn
