#pragma once
// BubbleMentorController: a mentor character with a speech bubble. Starting a voice line pops
// the bubble up (with the pop sound when it was hidden) through the editor-wired _onShow; the end
// of the line hides it through _onHide when _autoHide is set. The owner makes the show and hide
// animations in those handlers and hands them back through SetTween, so the controller knows
// when a transition ended:
//
//   Hidden -> (line starts) Showing -> (show tween ends) Showed -> (line ends, auto-hide) Hiding
//   -> (hide tween ends) Hidden; a new line while Hiding goes back to Showing.
//
// A line's on-end runs after EndSpeech when the line ends by itself; a line stopped by Clear (or
// otherwise cancelled) runs neither. SetTween takes over the tween's completion callback. Main
// thread only.

#include "framework/engine/sound/AudioInfo.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"
#include "shell/app/widgets/mentor/ShowState.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Animator;
class AudioClip;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class BubbleMentorController : public Platform::MonoBehaviour {
 public:
  BubbleMentorController() = default;

  // The asset at full volume, as a pooled instance.
  void PlayMentorSpeech(const Platform::Ref<Quarn::Sound::Sound>& sound, Base::Action<> onEnd);
  // The clip once, not looping, as a pooled instance.
  void PlayMentorSpeech(const Platform::Ref<Platform::AudioClip>& clip, Base::Action<> onEnd);

  void StartSpeech();
  void EndSpeech();
  // Kills the previous tween (not completed) and keeps this one; its end moves Showing on to
  // Showed and Hiding on to Hidden (the state when it was set decides).
  void SetTween(const Platform::Tween& tween);
  // Kills the tween (not completed) and stops the voice line at once.
  void Clear();
  // No events.
  void SetShowStateForce(App::ShowState state) noexcept { _mentorShowState = state; }

  App::ShowState ShowState() const noexcept { return _mentorShowState; }
  bool IsPlayingMentorSpeech() const { return _mentorInfo.IsPlaying(); }
  const Quarn::Sound::AudioInfo& MentorInfo() const noexcept { return _mentorInfo; }
  const Platform::Ref<Platform::Animator>& Animator() const noexcept { return _animator; }
  const Platform::Tween& MentorTween() const noexcept { return _mentorTween; }
  // The editor-wired lists, for owners that hang their animations on them in code.
  Platform::InspectorEvent<>& OnShow() noexcept { return _onShow; }
  Platform::InspectorEvent<>& OnStartSpeech() noexcept { return _onStartSpeech; }
  Platform::InspectorEvent<>& OnEndSpeech() noexcept { return _onEndSpeech; }
  Platform::InspectorEvent<>& OnHide() noexcept { return _onHide; }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  void SpeechStarted(Base::Action<> onEnd);

  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::AudioClip> _mentorShowSound;
  Platform::InspectorEvent<> _onShow;
  Platform::InspectorEvent<> _onStartSpeech;
  Platform::InspectorEvent<> _onEndSpeech;
  Platform::InspectorEvent<> _onHide;
  bool _autoHide = false;

  App::ShowState _mentorShowState = App::ShowState::Hidden;
  Quarn::Sound::AudioInfo _mentorInfo;
  Platform::Tween _mentorTween;
};

}  // namespace Velmoor::App
