#pragma once
// The battery: a slider sets a voltage that the element inside reacts to (its animators'
// "ElectricStrenght"), a needle swings from +90 degrees (none) to −90 (full) with a jitter that
// grows with the voltage, the lamp's two glow layers light up (the first full at half voltage, the
// second from there to full), and sparks crackle along the wires (VoltageAnimation). The hint hand
// shows until the slider is first moved. Only for a completed element whose settings enable it.

#include <vector>

#include "games/chemistry/lab/LaboratoryInstrumentBase.h"

namespace Platform {
class LineRenderer;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App {
class TutorialArrowWithHand;
}

namespace Velmoor::App::Chemistry {

// Sparks along the battery's wires: their texture scrolls and their width flickers with the
// voltage; no voltage, no sparks.
class VoltageAnimation final : public Platform::MonoBehaviour {
 public:
  VoltageAnimation() = default;

  float Voltage() const noexcept { return _voltage; }
  void SetVoltage(float voltage) noexcept { _voltage = voltage; }
  const std::vector<Platform::Ref<Platform::LineRenderer>>& LineRenderers() const noexcept {
    return _lineRenderers;
  }

  // The document's fields.
  float _voltage = 1.0f;
  float _offset = 0.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  void CollectLines();

  std::vector<Platform::Ref<Platform::LineRenderer>> _lineRenderers;
  bool _collected = false;
};

class ChemistryBattery final : public LaboratoryInstrumentBase {
 public:
  static constexpr const char* ElectricStrenghtParamName = "ElectricStrenght";
  // Degrees of needle jitter and of lamp flicker at full jitter.
  static constexpr float NeedleJitter = 5.0f;
  static constexpr float LampJitter = 0.1f;

  ChemistryBattery() = default;

  bool TryInit(const Platform::Ref<ChemistryRootInformer>& root,
               const Platform::Ref<ChemistryLevel>& level, bool completed) override;
  using LaboratoryInstrumentBase::UpdatePosition;
  void UpdatePosition(const Platform::Vector3& worldPoint) override;
  Chemistry::InstrumentType InstrumentType() const override {
    return Chemistry::InstrumentType::Battery;
  }
  // The lamp, or the plain wire in its place.
  void EnableLamp(bool on);

  // The document's fields.
  Platform::Ref<Platform::SpriteRenderer> _lampMain;
  Platform::Ref<Platform::SpriteRenderer> _lampReplacementWire;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _lamps;
  Platform::Ref<Platform::Transform> _batteryArrow;
  Platform::Ref<Platform::Transform> _batteryArrowShadow;
  Platform::Ref<TutorialArrowWithHand> _arrowHand;
  std::vector<Platform::Ref<VoltageAnimation>> _voltageAnimation;

 protected:
  void OnEnable() override;
  void Update() override;
  void UpdateAnimator(const Platform::Ref<Platform::Animator>& animator) override;

 private:
  void SetVoltages();
};

}  // namespace Velmoor::App::Chemistry
