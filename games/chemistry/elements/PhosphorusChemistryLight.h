#pragma once
// Phosphorus' own laboratory instrument: a light switch that darkens the laboratory so that the
// phosphorus glows; the light comes back by itself after _lightsOffDelay seconds of real time
// unless switched on before. While the light is on, a tap on the element makes it speak. A hint
// hand shows after 8 s in focus until the light is first switched off. Made by the laboratory on
// every visit; it destroys itself when hidden.

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App::Chemistry {

class PhosphorusChemistryLight final : public LaboratoryInstrumentBase {
 public:
  static constexpr const char* DarknessParamName = "Darkness";
  static constexpr const char* LampOnParamName = "Lamp_on";
  static constexpr const char* TapTrigger = "tap";
  static constexpr float HandDelay = 8.0f;

  PhosphorusChemistryLight() = default;

  void Play() override;
  void Hide() override;
  Chemistry::InstrumentType InstrumentType() const override {
    return Chemistry::InstrumentType::Custom;
  }
  // Bound in the asset: the switch and the element.
  void ClickOnLight();
  void ClickOnChar();

  bool LightIsOn() const noexcept { return _lightIsOn; }
  bool IsPhrasePlaying() const { return _phraseAudioInfo.IsPlaying(); }

  // The document's fields.
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _waterDischargeButton;
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::AudioClip> _phosphorusPhraseClip;
  float _lightsOffDelay = 8.0f;
  Platform::InspectorEvent<> _onLightOnEvent;
  Platform::InspectorEvent<> _onLightOffEvent;
  Platform::Ref<Platform::GameObject> _hand;

 protected:
  void Start() override;
  void Update() override {}
  void OnDestroy() override;
  void UpdateAnimator(const Platform::Ref<Platform::Animator>&) override {}

 private:
  Platform::Routine ProcessTutorial();

  bool _lightIsOn = true;
  Platform::Tween _lightOffTween;
  Quarn::Sound::AudioInfo _phraseAudioInfo;
};

}  // namespace Velmoor::App::Chemistry
