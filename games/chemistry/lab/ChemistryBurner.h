#pragma once
// The burner: a slider sets the flame; the element on the plate heats up while it burns (from
// cold to full in HeatMaxDuration seconds with a flame below 0.1, in about 5.7 s at full flame
// with the default timing), and once the flame has been off for CleanUpStartTimeout seconds the
// element's "CleanUp" reaction runs and the heat falls to 0 over CleanUpDuration. The element's
// animators see the flame ("BurnIntensity", the slider as is in "MaxBurnIntensity"), a delayed
// flame that follows it in 0.5 s ("DelayedBurnIntensity") and the heat ("HeatIntensity"); their
// tagged state reactors reset the heat, the flame or the slider. A paused burner (out of focus)
// does not heat, but still cleans up. Only for a completed element with an element-in-burner
// asset.
//
// ElementHeatChemistryBurnerHook, on an element object, raises scene events when the burner's
// heat enters or leaves value ranges.

#include <vector>

#include "base/Event.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Platform {
class SpriteRenderer;
class AnimatorStateInfo;
}  // namespace Platform

namespace Velmoor::App {
class TutorialArrowWithHand;
}

namespace Velmoor::App::Chemistry {

class ChemistryBurner final : public LaboratoryInstrumentBase {
 public:
  static constexpr const char* FireIntensityParamName = "BurnIntensity";
  static constexpr const char* DelayedBurnIntensityParamName = "DelayedBurnIntensity";
  static constexpr const char* MaxFireIntensityParamName = "MaxBurnIntensity";
  static constexpr const char* HeatIntensityParamName = "HeatIntensity";
  static constexpr const char* CleanUpParamName = "CleanUp";
  static constexpr const char* ResetHeatIntensityTag = "ResetHeatIntensity";
  static constexpr const char* ResetHeatIntensityInstantTag = "ResetHeatIntensityInstant";
  static constexpr const char* ResetBurnIntensityTag = "ResetBurnIntensity";
  static constexpr const char* ResetPinTag = "ResetPin";
  // The flame's suppression: down over 2.5 s, out for 2 s, back over 0.5 s.
  static constexpr float SuppressDown = 2.5f, SuppressHold = 2.0f, SuppressUp = 0.5f;

  ChemistryBurner() = default;

  bool TryInit(const Platform::Ref<ChemistryRootInformer>& root,
               const Platform::Ref<ChemistryLevel>& level, bool completed) override;
  void Hide() override;
  Chemistry::InstrumentType InstrumentType() const override {
    return Chemistry::InstrumentType::Burner;
  }

  float HeatIntensity() const noexcept { return _heatIntensity; }
  float DelayedBurnIntensity() const noexcept { return _delayedBurnIntensity; }
  float ResetBurnMultiplier() const noexcept { return _resetBurnMultiplier; }
  const Chemistry::BurnerParameters& BurningParameters() const noexcept {
    return _burningParameters;
  }

  // At the end of the frame: the element animators' tagged reactors bound to the handlers below.
  Platform::Routine InitAnimators();
  void HandleResetPin(const Platform::AnimatorStateInfo& info);
  void HandleResetBurnIntensity(const Platform::AnimatorStateInfo& info);
  void HandleResetHeatIntensity(const Platform::AnimatorStateInfo& info);
  void HandleResetHeatIntensityInstant(const Platform::AnimatorStateInfo& info);
  // The heat falls from where it is to 0 over CleanUpDuration.
  void SmoothDownHeatIntensity();
  // "CleanUp" on each animator that is active, enabled and has it.
  void StartCleanUp(const std::vector<Platform::Ref<Platform::Animator>>& animators);

  // The document's fields.
  Platform::Ref<Platform::SpriteRenderer> _plate;
  Platform::Ref<Platform::SpriteRenderer> _fire;
  Platform::Ref<TutorialArrowWithHand> _arrowHand;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  void UpdateAnimator(const Platform::Ref<Platform::Animator>& animator) override;

 private:
  static Platform::Routine BindReactors(Platform::Ref<ChemistryBurner> burner);
  void BindReactorsNow();
  void DropReactors();

  Chemistry::BurnerParameters _burningParameters;
  float _lastTimeValueGreaterThan0 = 0.0f;
  Platform::Tween _smoothDownHeatIntensity;
  Platform::Tween _resetBurnSequence;
  float _resetBurnMultiplier = 1.0f;
  float _heatIntensity = 0.0f;
  float _delayedBurnIntensity = 0.0f;
  std::vector<Base::Subscription> _reactors;
};

// One value range of the burner's heat and its two scene events.
struct TriggerValue {
  float ValueMin() const noexcept { return _valueMin; }
  float ValueMax() const noexcept { return _valueMax; }
  bool IsIn() const noexcept { return _isIn; }

  float _valueMin = 0.0f;
  float _valueMax = 0.0f;
  Platform::InspectorEvent<> _inEvent;
  Platform::InspectorEvent<> _outEvent;
  bool _isIn = false;
};

class ElementHeatChemistryBurnerHook final : public Platform::MonoBehaviour {
 public:
  ElementHeatChemistryBurnerHook() = default;

  const Platform::Ref<ChemistryBurner>& Burner() const noexcept { return _chemistryBurner; }

  // The document's field: the ranges, checked in order every frame.
  std::vector<TriggerValue> _triggers;

 protected:
  void Start() override;
  void Update() override;

 private:
  Platform::Ref<ChemistryBurner> _chemistryBurner;
};

}  // namespace Velmoor::App::Chemistry
