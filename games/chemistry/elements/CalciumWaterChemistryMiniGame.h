#pragma once
// Calcium's instrument in the laboratory: a water tank with a tap. Each tap on the crane gives a
// burst of inflow that fades over 2 s while the valve turns (nothing once the tank is full); when
// the calcium character has jumped in (the asset's "CaJump" and its landing event,
// ReportCalciumInWater) it calcifies the water at 0.15 a second up to a cap set by the water
// level: min(2.5 × water, 1), lowered to 0.2 + 0.15 × that between 0.2 and 0.99, so water 0.3
// stops it at 0.3125 and from water 0.4 on it reaches 1. Fully calcified (0.99), the discharge
// button lets the water out in 1 s and the character goes back to its start. Hints: the crane's
// every 15 s without a crane tap while the tank is not full, the button's 15 s after the
// calcification stopped at 1; and the tutorial hand, once per object. It has no end and reports
// nothing; the laboratory makes a new one on every visit and it destroys itself when hidden.

#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App {
class BlendableVolumeChanger;
}

namespace Velmoor::App::Chemistry {

class CalciumWaterChemistryMiniGame final : public LaboratoryInstrumentBase {
 public:
  static constexpr const char* WaterFlowStrength = "WaterFlowStrength";
  static constexpr const char* WaterCapLevel = "WaterCapLevel";
  static constexpr const char* CalcifiedLevel = "CalcifiedLevel";
  static constexpr const char* WaterDischargeButtonEnabled = "WaterDischargeButtonEnabled";
  static constexpr const char* CaBackToStart = "CaBackToStart";
  static constexpr const char* CaJump = "CaJump";
  static constexpr const char* ShowCraneHint = "ShowCraneHint";
  static constexpr const char* ShowButtonHint = "ShowButtonHint";
  static constexpr float HintInterval = 15.0f;
  static constexpr float CalcificationSpeed = 0.15f;

  CalciumWaterChemistryMiniGame() = default;

  Chemistry::InstrumentType InstrumentType() const override {
    return Chemistry::InstrumentType::Custom;
  }
  void Show() override;
  void Hide() override;

  void ClickOnCrane(Platform::PointerEventData& data);
  void ClickOnWaterDischargeButton(Platform::PointerEventData& data);
  // The asset's event when the character lands in the water.
  void ReportCalciumInWater();

  // How far the water there is now lets the calcification go before the intermediate cap.
  float MaxCalcifiedLevelForWaterLevel() const;
  float WaterFlow() const noexcept { return _waterFlowStrength; }
  float WaterLevel() const noexcept { return _waterCapLevel; }
  float Calcified() const noexcept { return _calcifiedLevel; }
  bool CalciumInWater() const noexcept { return _calciumInWater; }

  // The document's fields.
  Platform::Ref<Platform::Transform> _elementNotInWater;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _craneButton;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _waterDischargeButton;
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::Transform> _valveBone;
  Platform::Ref<BlendableVolumeChanger> _waterFlowSound;
  Platform::Ref<BlendableVolumeChanger> _rotateSound;
  Platform::Ref<BlendableVolumeChanger> _releaseWaterSound;
  Platform::Ref<BlendableVolumeChanger> _calcifiedSound;
  Platform::Ref<Platform::GameObject> _hand;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void UpdateAnimator(const Platform::Ref<Platform::Animator>& animator) override;

 private:
  void RefreshAnimators();
  void ShowHandAt(const Platform::Ref<Platform::Transform>& at);
  void HideHand();
  Platform::Routine Tutorial();

  float _waterFlowStrength = 0.0f;
  float _waterCapLevel = 0.0f;
  bool _calciumInWater = false;
  float _calcifiedLevel = 0.0f;
  Platform::Sequence _waterSequence;
  Platform::Sequence _waterDischargeSequence;
  float _clickOnCraneTime = 0.0f;
  float _clickOnDischargeWaterButtonTime = 0.0f;
  Base::Subscription _craneUp, _dischargeClick;
};

}  // namespace Velmoor::App::Chemistry
