/*
 * Each poll appends to the caller's list in a fixed order: pumped window events first, then the
 * script's.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <iterator>

namespace Platform::Sdl {

void SdlInput::Poll(std::vector<InputEvent>& events) {
  if (pump_) pump_();
  events.insert(events.end(), std::make_move_iterator(events_.begin()),
                std::make_move_iterator(events_.end()));
  events_.clear();
  if (script_) script_->Poll(events);
}

}  // namespace Platform::Sdl
