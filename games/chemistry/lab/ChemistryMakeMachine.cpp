/*
 * Runs the machine on the element's own object and lets the element say when the run is over.
 * TryInit makes the element and listens to its SwitchOn; Activate triggers both sides and locks
 * the button; OnSwitchOn unlocks it. The button's enabled state is the only record here of whether
 * a run is going on.
 */
#include "games/chemistry/lab/ChemistryMakeMachine.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/flow/ChemistryMakeMachineInformer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BoneFollower.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Chemistry {

bool ChemistryMakeMachine::TryInit(const Platform::Ref<ChemistryRootInformer>& root,
                                   const Platform::Ref<ChemistryLevel>& level, bool completed) {
  LaboratoryInstrumentBase::TryInit(root, level, completed);
  // The base has already stored the root screen and the level by now, even for an element that
  // leaves the machine out.
  if (!level || level->LevelSettings.ElementInMakeMachineReference.IsNull()) return false;
  const auto element =
      CreateElementInInstrument(level->LevelSettings.ElementInMakeMachineReference);
  // A failed clone gives an empty list, not an unset one, so FillAnimators does not search
  // ElementRoot later.
  ElementAnimators = element ? element->GetComponentsInChildren<Platform::Animator>(true)
                             : std::vector<Platform::Ref<Platform::Animator>>();
  if (_startButton) _startButton->SetEnabled(true);
  // Ends the subscription to the previous element, also when the new one has no
  // ChemistryMakeMachineInformer to replace it.
  _switchOn.Dispose();
  _element = element ? element->GetComponent<ChemistryMakeMachineInformer>()
                     : Platform::Ref<ChemistryMakeMachineInformer>();
  if (_element) {
    const Platform::Ref<ChemistryMakeMachine> self(this);
    _switchOn = _element->SwitchOn.Subscribe([self] {
      if (self) self->OnSwitchOn();
    });
    const auto skeleton = _makeMachineAnimator
                              ? _makeMachineAnimator->GetComponent<Platform::SkeletonRenderer>()
                              : Platform::Ref<Platform::SkeletonRenderer>();
    if (const auto& follower = _element->IconBoneFollower) {
      // The follower comes with the element and the skeleton with the machine, so they can be
      // joined only now; Initialize goes last, after both settings.
      follower->SetSkeletonRenderer(skeleton);
      follower->SetBoneName(MonitorBoneName);
      follower->Initialize();
    }
  }
  return true;
}

void ChemistryMakeMachine::Start() {
  if (!_startButton) return;
  _startClick = _startButton->PointerClick.Subscribe(this, &ChemistryMakeMachine::Activate);
}

// Replaces the base Show without calling it, as that would also play InstrumentAudioSource.
void ChemistryMakeMachine::Show() {
  GameObject()->SetActive(true);
  SetValue(1.0f);
}

void ChemistryMakeMachine::Activate(Platform::PointerEventData&) {
  if (ElementAnimators) {
    for (const auto& animator : *ElementAnimators) {
      if (!animator) continue;
      Quarn::LogUtil::Log(*this, animator->GameObject()->Name());
      animator->SetTrigger(InteractionParamName);
    }
    UpdateAnimators(*ElementAnimators);
  }
  if (_makeMachineAnimator) _makeMachineAnimator->SetTrigger(InteractionParamName);
  // Stays disabled until OnSwitchOn or the next TryInit, so a second press cannot trigger a run
  // inside a run.
  if (_startButton) _startButton->SetEnabled(false);
}

void ChemistryMakeMachine::OnSwitchOn() {
  if (_startButton) _startButton->SetEnabled(true);
  if (_makeMachineAnimator) _makeMachineAnimator->SetBool(SwitchOffParamName, false);
}

void ChemistryMakeMachine::OnDestroy() {
  // The click was bound with a plain this, so it must not outlive the component.
  _startClick.Dispose();
  _switchOn.Dispose();
}

}  // namespace Velmoor::App::Chemistry
