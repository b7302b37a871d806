/*
 * Runs the chest puzzle from taps, animation events and two timed helpers. Start picks the visible
 * keys; a tap only triggers a key's animation, and the count rises later, when that animation
 * reports back through OnKeyInserted. The count and the element's collider are the shared state:
 * they open the chest and also move the tutorial coroutine from its key phase to its element
 * phase.
 */
#include "games/chemistry/elements/AurumChemistryMiniGame.h"

#include <utility>

#include <vector>

#include "framework/engine/sound/SoundUtil.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Chemistry {

using Velmoor::Onboarding::Tutorial;

void AurumChemistryMiniGame::Start() {
  if (_hand) _hand->SetActive(false);
  if (_charCollider) _charCollider->SetActive(false);
  StartKeyTipTween();
  SetUpKeys();
  StartCoroutine(ProcessTutorial());
}

void AurumChemistryMiniGame::SetUpKeys() {
  // Descriptors 0 and 1 form the first lock, 2 and 3 the second, and so on; an odd one at the end
  // is skipped.
  for (std::size_t i = 0; i + 1 < _keyDescriptors.size(); i += 2) {
    const std::size_t r = static_cast<std::size_t>(Platform::Random::Range(0, 2));
    // r is 0 or 1, so the two indices always name different halves of the pair: with i = 2 and r =
    // 1, key 3 shows and key 2 is hidden.
    const KeyDescriptor& shown = _keyDescriptors[i + r];
    const KeyDescriptor& hidden = _keyDescriptors[i + 1 - r];
    if (_animator && !shown.BooleanName().empty()) _animator->SetBool(shown.BooleanName(), true);
    if (shown.Collider()) shown.Collider()->GameObject()->SetActive(true);
    if (hidden.Collider()) hidden.Collider()->GameObject()->SetActive(false);
  }
}

void AurumChemistryMiniGame::StartKeyTipTween() {
  _keyTipTween.Kill();
  const Platform::Ref<AurumChemistryMiniGame> self(this);
  // The call rearms itself after each hint, which makes it repeat until the tween is killed.
  _keyTipTween = Platform::Tweens::DelayedCall(_keyTipDelay, [self] {
    if (!self) return;
    if (self->_animator) self->_animator->SetTrigger(ShowKeyHintTrigger);
    self->StartKeyTipTween();
  });
}

void AurumChemistryMiniGame::OnKeyClick(Platform::Ref<Platform::GameObject> key) {
  if (!key) return;
  for (const KeyDescriptor& descriptor : _keyDescriptors) {
    if (!descriptor.Collider() || descriptor.Collider()->GameObject() != key) continue;
    if (_animator && !descriptor.TriggerName().empty())
      _animator->SetTrigger(descriptor.TriggerName());
    // Switching the key off stops a second tap from counting twice and takes it out of the hint
    // hand's candidates.
    descriptor.Collider()->GameObject()->SetActive(false);
    _keyClickAudioInfo = Quarn::Sound::SoundUtil::PlayInstance(_keyClickedSound);
    return;
  }
}

void AurumChemistryMiniGame::OnKeyInserted() {
  ++_keyCount;
  // The collider is switched on in the same call that reaches the third key, so the tutorial's
  // second phase finds it active and does not end at once.
  if (_keyCount >= KeysToOpen) {
    if (_charCollider) _charCollider->SetActive(true);
    if (_animator) _animator->SetTrigger(OpenChestTrigger);
    return;
  }
  _keyTipTween.Kill();
  StartKeyTipTween();
}

Platform::Routine AurumChemistryMiniGame::ProcessTutorial() {
  const Platform::Ref<AurumChemistryMiniGame> self(this);
  Platform::Routine keys = Tutorial::WaitInactivity(
      KeyHandDelay, [self] { return self && self->_keyClickAudioInfo.IsPlaying(); },
      [self] {
        if (!self) return;
        std::vector<Platform::Ref<Platform::GameObject>> shown;
        for (const KeyDescriptor& key : self->_keyDescriptors) {
          if (key.Collider() && key.Collider()->GameObject()->ActiveInHierarchy())
            shown.push_back(key.Collider()->GameObject());
        }
        // All keys may already be tapped while the last insertion still animates; then there is
        // nothing to point at.
        if (shown.empty()) return;
        self->ShowHandAt(shown[static_cast<std::size_t>(
            Platform::Random::Range(0, static_cast<int>(shown.size())))]);
      },
      [self] {
        if (self) self->HideHand();
      },
      [self] { return !self || self->_keyCount > 2; });
  co_await std::move(keys);
  Platform::Routine element = Tutorial::WaitInactivity(
      CharHandDelay, {},
      [self] {
        if (self) self->ShowHandAt(self->_charCollider);
      },
      [self] {
        if (self) self->HideHand();
      },
      [self] { return !self || !self->_charCollider || !self->_charCollider->ActiveSelf(); });
  co_await std::move(element);
}

void AurumChemistryMiniGame::ShowHandAt(const Platform::Ref<Platform::GameObject>& target) {
  if (!_hand || !target) return;
  _hand->Transform()->SetPosition(target->Transform()->Position());
  _hand->SetActive(true);
}

void AurumChemistryMiniGame::HideHand() {
  if (_hand) _hand->SetActive(false);
}

void AurumChemistryMiniGame::OnDestroy() { _keyTipTween.Kill(); }

}  // namespace Velmoor::App::Chemistry
