/*
 * Sets the flag before the hook, so a nested Preload returns at once.
 */
#include "framework/engine/sound/Sound.h"

namespace Quarn::Sound {

void Sound::Preload() {
  if (_isPrecached) return;
  _isPrecached = true;
  _preload();
}

}  // namespace Quarn::Sound
