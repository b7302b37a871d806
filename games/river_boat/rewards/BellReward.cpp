/*
 * Connects a bell view's click and its animator's range events to the one chime held in `_chime`.
 * The constructor makes the subscriptions, OnClick selects and starts a chime, and OnRange fades
 * it and ends it through StopChime. With a null view nothing is subscribed.
 */
#include "games/river_boat/rewards/BellReward.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Bamboo {

void BellRewardInformer::OnCreated() { _animator = GetComponent<Platform::Animator>(); }

BellRewardController::BellRewardController(Platform::Ref<BellRewardInformer> view)
    : GroupRewardController(std::move(view)) {
  if (!_view) return;
  // A missing sound still takes a slot, so volumes and action sounds share the same index.
  for (const auto& sound : _view->ActionSounds())
    _initialVolumes.push_back(sound ? sound->Volume() : 1.0f);
  _subscriptions.push_back(_view->Click().Subscribe([this](Platform::PointerEventData&) {
    OnClick();
  }));
  if (const auto animator = _view->BellAnimator()) {
    for (const auto& reactor :
         animator->GetBehaviours<Lib::Animation::AnimatorStateRangeReactorBehaviour>())
      _subscriptions.push_back(reactor->InReactionRange().Subscribe(
          [this](float t, const Platform::AnimatorStateInfo&) { OnRange(t); }));
  }
}

void BellRewardController::Start(const RewardControllerStartArgs&) { OnPlay(); }

void BellRewardController::StopChime() {
  if (_chime) _chime->Stop();
  _chime = {};
}

void BellRewardController::OnClick() {
  auto group = Group();
  // An empty group becomes this bell alone, which also keeps `size() - 1` below from wrapping
  // around.
  if (group.empty()) group.push_back(std::dynamic_pointer_cast<BellRewardController>(shared_from_this()));
  for (const auto& bell : group) {
    if (bell->_view) bell->_view->ClickActions().Invoke();
    bell->StopChime();
  }
  // One bell gives index 0, three bells give index 2.
  const std::size_t number = group.size() - 1;
  const auto& sounds = _view->ActionSounds();
  if (number >= sounds.size() || !sounds[number]) return;
  _chime = sounds[number];
  _chimeVolume = _initialVolumes[number];
  _chime->SetVolume(1.0f);
  _chime->Play();
  Quarn::LogUtil::Log(_view->GameObject()->Name() + " Play");
}

void BellRewardController::OnRange(float t) {
  if (!_chime || !_view) return;
  if (t >= 1.0f) {
    Quarn::LogUtil::Log(_view->GameObject()->Name() + " Stop");
    StopChime();
    return;
  }
  // With a fade start of 0.5 and a stored volume of 0.8, t = 0.75 gives 0.8 × 0.25 ÷ 0.5 = 0.4.
  const float fadeStart = _view->StartSoundFadeNormilizedTime();
  if (t >= fadeStart && fadeStart < 1.0f)
    _chime->SetVolume(_chimeVolume * (1.0f - t) / (1.0f - fadeStart));
}

}  // namespace Velmoor::App::Bamboo
