#pragma once
// A constellation of the star map. Its animator draws it: "FadeOut" brings it out, "FadeIn" takes
// it back. Free (not shown) -> shown (Show) -> telling its story (Play, only while shown and not
// already playing) -> taken back when the story clip ends -> the take-back animation's end
// (EndPlay) hands it to the map, which hides it and shows another.

#include <memory>

#include "base/Delegate.h"
#include "games/rocket/detail/ZorbitTypeParts.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
}

namespace Quarn::Sound {
class LocalizedAudioClipSound;
}

namespace Velmoor::App::Zorbit {

class ZorbitFactPlayer;

class ZorbitMapConstellationComponent final : public Platform::MonoBehaviour {
 public:
  using CompleteAction = Base::Action<Platform::Ref<ZorbitMapConstellationComponent>>;

  static constexpr const char* FadeInParameter = "FadeIn";
  static constexpr const char* FadeOutParameter = "FadeOut";

  ZorbitMapConstellationComponent() = default;

  void Init();
  void Show();
  void Hide();
  void FadeOut();
  void FadeIn();
  void Play(CompleteAction onComplete);
  // The story clip ended (or was stopped): take the constellation back.
  void EndPlayAudio();
  // Called by the take-back animation's end.
  void EndPlay();
  // Forgets the story's completion; the clip plays on.
  void Destroy();

  const Platform::Ref<Platform::Animator>& Animator() const noexcept { return _animator; }
  const Platform::Ref<Quarn::Sound::LocalizedAudioClipSound>& Audio() const noexcept {
    return _audio;
  }
  bool IsPlayed() const noexcept { return _isPlayed; }
  bool IsShown() const noexcept { return _isShown; }

 private:
  friend void detail::RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);

  void SetAnimatorBools(bool fadeIn, bool fadeOut);

  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Quarn::Sound::LocalizedAudioClipSound> _audio;
  CompleteAction _onCompletePlay;
  std::shared_ptr<ZorbitFactPlayer> _factPlayer;
  bool _isPlayed = false;
  bool _isShown = false;
};

}  // namespace Velmoor::App::Zorbit
