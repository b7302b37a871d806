/*
 * Drives the teleport from the button press through its animation to the replay and back. Activate
 * starts the animators, whose events then call InvokeStartTeleport and InvokeEndActivation; the
 * latter hands the root screen a callback that ends in ResetTeleport. The steps rely on that order
 * and keep no state of their own beyond the button's.
 */
#include "games/chemistry/lab/ChemistryTeleport.h"

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Chemistry {

bool ChemistryTeleport::TryInit(const Platform::Ref<ChemistryRootInformer>& root,
                                const Platform::Ref<ChemistryLevel>& level, bool completed) {
  LaboratoryInstrumentBase::TryInit(root, level, completed);
  const auto element =
      level ? CreateElementInInstrument(level->LevelSettings.ElementInTeleportReference)
            : Platform::Ref<Platform::GameObject>();
  ElementAnimators = element ? element->GetComponentsInChildren<Platform::Animator>(true)
                             : std::vector<Platform::Ref<Platform::Animator>>();
  if (_startButton) _startButton->SetEnabled(true);
  // True even without a level or an element object: the teleport is never left out, it then just
  // has no animators to trigger.
  return true;
}

void ChemistryTeleport::Start() {
  if (!_startButton) return;
  _startClick = _startButton->PointerClick.Subscribe(this, &ChemistryTeleport::Activate);
}

void ChemistryTeleport::Activate(Platform::PointerEventData&) {
  if (const auto lab = Platform::Object::FindObjectOfType<ChemistryLabInformer>())
    lab->HideNextButton();
  SetElementTrigger(InteractionParamName);
  if (ElementAnimators) UpdateAnimators(*ElementAnimators);
  if (_teleportAnimator) _teleportAnimator->SetTrigger(ActionParamName);
  // Disabled for the whole animation and replay; another press would trigger the animators again
  // and could ask for a second replay.
  if (_startButton) _startButton->SetEnabled(false);
}

void ChemistryTeleport::InvokeStartTeleport() { SetElementTrigger(StartTeleportParamName); }

void ChemistryTeleport::InvokeEndActivation() {
  if (!RootInformer || !Level) return;
  // The replay may outlast the laboratory, so the callback tests the reference before it touches
  // the teleport.
  const Platform::Ref<ChemistryTeleport> self(this);
  RootInformer->CommandShowMiniGame(Level->ID(), [self] {
    if (self) self->ResetTeleport();
  });
}

void ChemistryTeleport::ResetTeleport() {
  // Off and on again also runs the base OnEnable, which sends the slider value to the animators
  // anew.
  GameObject()->SetActive(false);
  GameObject()->SetActive(true);
  if (_startButton) _startButton->SetEnabled(true);
}

void ChemistryTeleport::SetElementTrigger(const char* trigger) {
  if (!ElementAnimators) return;
  for (const auto& animator : *ElementAnimators) {
    if (animator) animator->SetTrigger(trigger);
  }
}

void ChemistryTeleport::OnDestroy() { _startClick.Dispose(); }

}  // namespace Velmoor::App::Chemistry
