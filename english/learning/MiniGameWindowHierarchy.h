#pragma once
// The scene component of a mini-game's window: its back button.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class Button;
}

namespace Velmoor::App::Wordvale {

class MiniGameWindowHierarchy : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Button> BackButton;
};

}  // namespace Velmoor::App::Wordvale
