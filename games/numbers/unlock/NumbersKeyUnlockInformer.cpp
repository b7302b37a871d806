/*
 * Connects each key's choice to success or failure and reports the result after a delay. Both
 * outcomes start alike: the hand goes, every key is switched off and the chosen key's animation is
 * triggered. Success then only raises its event, while failure also restarts the hand timer and
 * gives the keys back.
 */
#include "games/numbers/unlock/NumbersKeyUnlockInformer.h"

#include "framework/core/logging/LogUtil.h"
#include "games/numbers/unlock/detail/UnlockHand.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Numbers {

namespace {
using Platform::Ref;
constexpr float kKeyHandDelay = 6.0f;
constexpr int kKeyHandSortingOrder = 10;
constexpr const char* kKeyHandLayer = "Default";
constexpr const char* kInteracting = "Interacting";

void Interact(const Ref<NumbersSelectVariantButton>& key) {
  if (const auto animator = key->GetComponent<Platform::Animator>())
    animator->SetTrigger(kInteracting);
}
}  // namespace

void NumbersKeyUnlockInformer::Start() {
  // The callbacks outlive this call, so each tests self before touching a member; the component
  // may be gone when a tap or a delay arrives.
  Ref<NumbersKeyUnlockInformer> self(this);
  for (const Ref<NumbersSelectVariantButton>& key : _keys) {
    if (!key) continue;
    _keySubscriptions.push_back(key->OnClick.Subscribe([self, key](bool right) {
      if (!self) return;
      if (right)
        self->PuzzleCompleted(key);
      else
        self->PuzzleFailed(key);
    }));
  }
}

void NumbersKeyUnlockInformer::Show() {
  if (_puzzlePanel) _puzzlePanel->SetActive(true);
  Quarn::LogUtil::Log(*this, "Show");
}

void NumbersKeyUnlockInformer::Hide() {
  Quarn::LogUtil::Log(*this, "Hide");
  if (_puzzlePanel) _puzzlePanel->SetActive(false);
}

void NumbersKeyUnlockInformer::SetButtonsEnabled(bool enabled) {
  for (const Ref<NumbersSelectVariantButton>& key : _keys)
    if (key) key->SetEnabled(enabled);
}

void NumbersKeyUnlockInformer::PuzzleCompleted(const Ref<NumbersSelectVariantButton>& key) {
  HideHand();
  // All keys go off, not just the chosen one, so no second choice can come in during the delay and
  // raise another result.
  SetButtonsEnabled(false);
  Interact(key);
  Ref<NumbersKeyUnlockInformer> self(this);
  Platform::Tweens::DelayedCall(_completeDelay, [self] {
    if (self) self->_onPuzzleCompleted.Raise(*self, self->_puzzleId);
  }).SetTarget(Ref<Platform::Object>(GameObject()));
}

void NumbersKeyUnlockInformer::PuzzleFailed(const Ref<NumbersSelectVariantButton>& key) {
  HideHand();
  SetButtonsEnabled(false);
  Interact(key);
  Ref<NumbersKeyUnlockInformer> self(this);
  Platform::Tweens::DelayedCall(_failDelay, [self] {
    if (!self) return;
    // The wait for the hand begins when the fail delay ends, so with the default 3 s it appears
    // about 9 s after the wrong choice.
    Onboarding::Tutorial::StartWaiting(
        self->_helpHandTimer,
        [self] {
          if (self) self->ShowHand();
        },
        kKeyHandDelay);
    // Keys come back before the event is raised, so a listener that switches them off again has
    // the last word.
    self->SetButtonsEnabled(true);
    self->_onPuzzleFailed.Raise(*self, self->_puzzleId);
  }).SetTarget(Ref<Platform::Object>(GameObject()));
}

void NumbersKeyUnlockInformer::ShowHand() {
  for (const Ref<NumbersSelectVariantButton>& key : _keys) {
    if (!key || !key->IsCorrectAnswer()) continue;
    // Placed one unit down the z axis from the key: a key at (2, 1, 0) gives (2, 1, -1).
    detail::ShowUnlockHand(_hand,
                           key->Transform()->Position() + Platform::Vector3(0.0f, 0.0f, -1.0f),
                           Transform(), kKeyHandSortingOrder, kKeyHandLayer, _missingHandLogged);
  }
}

void NumbersKeyUnlockInformer::HideHand() { Onboarding::Tutorial::HideHand(_hand, _helpHandTimer); }

}  // namespace Velmoor::App::Numbers
