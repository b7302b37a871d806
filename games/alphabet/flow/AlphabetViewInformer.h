#pragma once
// The alphabet game's view: the level strip and loading fader of a level-based game, the back
// and reset buttons, a full-screen input catcher, and a source for one-shot interface sounds.

#include <memory>

#include "framework/binding/Property.h"
#include "shell/app/levels/NavigationViewInformer.h"

class AdvancedButton;

namespace Platform {
class AudioClip;
class AudioSource;
class EventTrigger;
}  // namespace Platform

namespace Velmoor::App::Alphabet {

class AlphabetViewInformer : public NavigationViewInformer {
 public:
  AlphabetViewInformer() = default;

  Platform::Ref<::AdvancedButton> BackButton;
  Platform::Ref<::AdvancedButton> ResetButton;
  // Switched off at every level start.
  Platform::Ref<Platform::EventTrigger> MouseCatcher;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> ClickSound;
  // True while an object is being played from the menu.
  const std::shared_ptr<UIBinding::Base::Property<bool>> IsExitingBack =
      std::make_shared<UIBinding::Base::Property<bool>>(false);
};

}  // namespace Velmoor::App::Alphabet
