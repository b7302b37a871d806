#pragma once
// Components that play a clip when a control is clicked (OnClickSoundPlay) or pressed
// (OnPointerDownSoundPlay), at the sound player's position; with _onlyOnInteractable, only while
// the selectable control on the same object is interactable. Main thread only.

#include "framework/engine/EngineTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class AudioClip;
class Selectable;
}  // namespace Platform

namespace Quarn::Sound {

class SoundPlayBase : public Platform::MonoBehaviour {
 public:
  // Plays the clip unless the control must be interactable and is not.
  void TryPlay();

 protected:
  SoundPlayBase() = default;

 private:
  friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::AudioClip> _audioClip;
  bool _onlyOnInteractable = false;
  // Found on the same object on first use when empty.
  Platform::Ref<Platform::Selectable> _selectable;
};

class OnClickSoundPlay final : public SoundPlayBase, public Platform::IPointerClickHandler {
 public:
  OnClickSoundPlay() = default;
  void OnPointerClick(Platform::PointerEventData& eventData) override;
};

class OnPointerDownSoundPlay final : public SoundPlayBase, public Platform::IPointerDownHandler {
 public:
  OnPointerDownSoundPlay() = default;
  void OnPointerDown(Platform::PointerEventData& eventData) override;
};

}  // namespace Quarn::Sound
