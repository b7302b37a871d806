#pragma once
// What a game's state finds of the app when a test starts it outside the running app: the root
// UI as the entry scene holds it (HUD, foreground and front panels, the fade image, the close
// sound) and a sound player with its source templates.

#include "platform/engine/Object.h"

namespace Quarn::Sound {
class SoundPlayer;
}

namespace Velmoor::App {
class UIInformer;
}

namespace Velmoor::App::Testing {

Platform::Ref<UIInformer> AddRootUi();
Platform::Ref<Quarn::Sound::SoundPlayer> AddSoundPlayer();

}  // namespace Velmoor::App::Testing
