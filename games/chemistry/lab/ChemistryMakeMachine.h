#pragma once
// The make machine: a button runs the machine on the element's make-machine object. The element's
// icon sits on the machine's monitor (its bone follower bound to the machine's skeleton, bone
// "Monitor"). Ready (button enabled) → running (after a press: "Interacting" on the element and
// on the machine, button disabled) → ready again when the element asks the machine to switch on.
// Only for elements with a make-machine asset; its slider value is full while shown and its own
// sound is not started.

#include "games/chemistry/lab/LaboratoryInstrumentBase.h"

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App::Chemistry {

class ChemistryMakeMachineInformer;

class ChemistryMakeMachine final : public LaboratoryInstrumentBase {
 public:
  static constexpr const char* InteractionParamName = "Interacting";
  static constexpr const char* SwitchOffParamName = "SwitchOff";
  static constexpr const char* MonitorBoneName = "Monitor";

  ChemistryMakeMachine() = default;

  bool TryInit(const Platform::Ref<ChemistryRootInformer>& root,
               const Platform::Ref<ChemistryLevel>& level, bool completed) override;
  void Show() override;
  Chemistry::InstrumentType InstrumentType() const override {
    return Chemistry::InstrumentType::MakeMachine;
  }
  // The start button's click.
  void Activate(Platform::PointerEventData& data);
  // The element has finished its run.
  void OnSwitchOn();

  const Platform::Ref<ChemistryMakeMachineInformer>& Element() const noexcept { return _element; }

  // The document's fields.
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _startButton;
  Platform::Ref<Platform::Animator> _makeMachineAnimator;

 protected:
  void Start() override;
  void OnDestroy() override;
  void UpdateAnimator(const Platform::Ref<Platform::Animator>&) override {}

 private:
  Platform::Ref<ChemistryMakeMachineInformer> _element;
  Base::Subscription _startClick;
  Base::Subscription _switchOn;
};

}  // namespace Velmoor::App::Chemistry
