/*
 * Finds the panda's components for its controller, picks a random sound of a pair and passes
 * clicks on. The lookup runs at creation and again at start; only the second run logs what is
 * absent.
 */
#include "games/river_boat/world/PandaInformer.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "platform/engine/Random.h"

namespace Velmoor::App::Bamboo {

Platform::Ref<Platform::AudioSource> PandaSounds::GetRandomSound(const Pair& sounds) {
  if (sounds.empty()) return {};
  const int r = Platform::Random::Range(0, 100);
  // The draw is one of 0 to 99: the 70 values 0 to 69 pick the first sound, the 30 values 70 to 99
  // the second. A list of one gives its sound whatever the draw.
  return r <= 69 || sounds.size() < 2 ? sounds[0] : sounds[1];
}

// The chunk makes the panda's controller right after spawning, before the view starts: the
// parts are taken at creation already; the start reports what is still missing.
void PandaInformer::OnCreated() { TakeParts(); }

void PandaInformer::Start() {
  TakeParts();
  const auto missing = [this](const std::string& what) {
    Quarn::LogUtil::LogError(Base::Format("MissingComponentException: {0} in {1}", what,
                                          Lib::Extensions::Extensions::GetFullName(GameObject())));
  };
  if (!_animator) missing("Animator");
  if (!_skeletonAnimator) missing("SkeletonAnimator");
  // Checked only when there is an animator, so its absence gives one error and not three.
  if (_animator && !_giftReactor)
    missing("Panda CatAnimator should contain a AnimatorStateReactorBehaviour");
  if (_animator && !_giftSlotsDisabler)
    missing("Panda CatAnimator should containt a SkeletonSlotDisablerBehaviour");
}

void PandaInformer::TakeParts() {
  // Only empty fields are looked up, so the second run keeps what the first one found.
  if (!_animator) _animator = GetComponent<Platform::Animator>();
  if (!_skeletonAnimator) _skeletonAnimator = GetComponent<Platform::SkeletonAnimator>();
  if (!_animator) return;
  if (!_giftReactor)
    _giftReactor = _animator->GetBehaviour<Lib::Animation::AnimatorStateReactorBehaviour>();
  if (!_giftSlotsDisabler)
    _giftSlotsDisabler = _animator->GetBehaviour<Lib::Animation::SkeletonSlotDisablerBehaviour>();
}

Platform::Vector3 PandaInformer::RewardPosition() const {
  // A plain sum in world space: the panda's rotation and scale do not turn or stretch the offset.
  return Transform()->Position() + _rewardLocalPosition;
}

void PandaInformer::OnPointerClick(Platform::PointerEventData& eventData) {
  _click.Raise(eventData);
}

}  // namespace Velmoor::App::Bamboo
