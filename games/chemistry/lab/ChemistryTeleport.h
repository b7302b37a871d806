#pragma once
// The teleport, in every element's laboratory: a button beams the element away and replays its
// experiment over the laboratory. Ready → activated (button disabled, the next-element control
// hidden; "Interacting" on the element, "Action" on the teleport) → the activation animation
// ("StartTeleport" on the element at InvokeStartTeleport, the replay at InvokeEndActivation, both
// animation events of the teleport's animator on its own object) → ready again when the replay
// ends (the object restarts and the button is enabled).

#include "games/chemistry/lab/LaboratoryInstrumentBase.h"

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App::Chemistry {

class ChemistryTeleport final : public LaboratoryInstrumentBase {
 public:
  static constexpr const char* ActionParamName = "Action";
  static constexpr const char* InteractionParamName = "Interacting";
  static constexpr const char* StartTeleportParamName = "StartTeleport";

  ChemistryTeleport() = default;

  bool TryInit(const Platform::Ref<ChemistryRootInformer>& root,
               const Platform::Ref<ChemistryLevel>& level, bool completed) override;
  Chemistry::InstrumentType InstrumentType() const override {
    return Chemistry::InstrumentType::Teleport;
  }
  // The start button's click.
  void Activate(Platform::PointerEventData& data);
  // Animation events of the activation.
  void InvokeStartTeleport();
  void InvokeEndActivation();
  // The replay has ended.
  void ResetTeleport();

  // The document's fields.
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _startButton;
  Platform::Ref<Platform::Animator> _teleportAnimator;

 protected:
  void Start() override;
  void OnDestroy() override;
  void UpdateAnimator(const Platform::Ref<Platform::Animator>&) override {}

 private:
  void SetElementTrigger(const char* trigger);

  Base::Subscription _startClick;
};

}  // namespace Velmoor::App::Chemistry
