#pragma once
// One guest: the animator template (a skeletal character whose children hold the animation
// triggers handler and the mouth's 2D collider), its feeding reactions and its voice.

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Cafe {

class CafeCharacterDescriptor final : public Platform::ScriptableObject {
 public:
  struct CharacterFeedingResultDescriptor {
    std::string TriggerName;
    Platform::Ref<Quarn::Sound::Sound> Sound;
  };

  CafeCharacterDescriptor() = default;

  // The document's fields.
  Platform::Ref<Platform::GameObject> Animator;
  std::vector<CharacterFeedingResultDescriptor> PositiveFeedReactions;
  std::vector<CharacterFeedingResultDescriptor> NegativeFeedReactions;
  Platform::Ref<Quarn::Sound::Sound> HelloSound;
  Platform::Ref<Quarn::Sound::Sound> CoolSound;
  Platform::Ref<Quarn::Sound::Sound> GoodAppetiteSound;
  Platform::Ref<Quarn::Sound::Sound> ThankYouSound;
  Platform::Ref<Quarn::Sound::Sound> EatSound;
  Platform::Ref<Quarn::Sound::Sound> RightSound;
  Platform::Ref<Quarn::Sound::Sound> WrongSound;
  Platform::Ref<Quarn::Sound::Sound> ApplauseSound;
};

}  // namespace Velmoor::Cafe
