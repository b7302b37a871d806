/*
 * Drives single fish and the pool that owns a set of them. A fish's Start builds the swim tween,
 * Dive pauses it and schedules Resurface, and the fade-out reactor lets it run again. A tap finds
 * the other fish through Group(), which needs an earlier Init with a provider; without one the
 * fish dives alone. The pool creates its fish controllers, makes itself their provider and passes
 * its start, spawn, show and pause calls on to them.
 */
#include "games/river_boat/rewards/FishReward.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "games/common/tweens/AppTweens.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Bamboo {

void FishRewardInformer::OnCreated() {
  if (!_animator) _animator = GetComponentInChildren<Platform::Animator>(true);
  if (!_bubbles) _bubbles = GetComponentInChildren<Platform::ParticleSystem>(true);
  if (!_path) _path = GetComponent<Platform::BezierCurve>();
  if (!_collider) _collider = GetComponentInChildren<Platform::Collider2D>(true);
  const auto missing = [this](std::string_view what) {
    Quarn::LogUtil::LogError(Base::Format("MissingComponentException: {0} in {1}", what,
                                          Lib::Extensions::Extensions::GetFullName(GameObject())));
  };
  // The reactor belongs to the animator, so it is looked for only when there is one. Without it
  // nothing resumes the swim that a dive has paused.
  if (!_animator) missing("Animator");
  else if (!FadeOutReactor()) missing("AnimatorStateReactorBehaviour");
  if (!_bubbles) missing("ParticleSystem");
  if (!_path) missing("BezierCurve");
}

std::shared_ptr<Lib::Animation::AnimatorStateReactorBehaviour> FishRewardInformer::FadeOutReactor()
    const {
  if (!_animator) return nullptr;
  return _animator->GetBehaviour<Lib::Animation::AnimatorStateReactorBehaviour>();
}

FishRewardController::FishRewardController(Platform::Ref<FishRewardInformer> view)
    : GroupRewardController(std::move(view)) {
  if (!_view) return;
  // Puts the fish at the start of its path already here, as the swim tween does not exist until
  // Start.
  if (_view->Visual() && _view->Path()) _view->Visual()->SetPosition(_view->Path()->GetPointAt(0.0f));
  _subscriptions.push_back(_view->Click().Subscribe([this](Platform::PointerEventData&) {
    auto group = Group();
    if (group.empty()) {
      Dive();
      return;
    }
    // The provider's list holds this fish too, so it needs no Dive call of its own. The list owns
    // shared pointers, which keep the fish alive during the loop.
    for (const auto& fish : group) fish->Dive();
  }));
  if (const auto reactor = _view->FadeOutReactor()) {
    _subscriptions.push_back(reactor->InRange().Subscribe([this](const Platform::AnimatorStateInfo&) {
      _diving = false;
      _swim.Play();
    }));
  }
}

FishRewardController::~FishRewardController() {
  _swim.Kill();
  _resurface.Kill();
}

void FishRewardController::Spawned(const std::string& transitionLayer, int transitionOrder) {
  GroupRewardController::Spawned(transitionLayer, transitionOrder);
  if (const auto bubbles = _view ? _view->Bubbles() : nullptr) {
    bubbles->Stop();
    // Stop only ends the emission; Clear also removes the bubbles already out, so none are left
    // until EndShow plays them again.
    bubbles->Clear();
  }
}

void FishRewardController::EndShow() {
  GroupRewardController::EndShow();
  if (const auto bubbles = _view ? _view->Bubbles() : nullptr) bubbles->Play();
}

void FishRewardController::Start(const RewardControllerStartArgs& args) {
  StartArgs = args;
  if (_view && _view->Path() && _view->Visual()) {
    const Platform::Ref<Platform::BezierCurve> path = _view->Path();
    path->SetDirty();
    const float length = path->Length();
    const float duration = _view->Speed() > 0.0f ? length / _view->Speed() : 0.0f;
    // A second Start must not leave two tweens moving the same visual.
    _swim.Kill();
    _swim = Common::AppTweens::FishSwim(_view->Visual(), path, duration, _view->SpeedEasing());
  }
  OnPlay();
}

void FishRewardController::Dive() {
  if (!_view) return;
  _swim.Pause();
  _diving = true;
  if (const auto animator = _view->FishAnimator()) animator->SetTrigger("FadeIn");
  if (const auto bubbles = _view->Bubbles()) bubbles->GameObject()->SetActive(false);
  if (const auto collider = _view->Collider()) collider->SetEnabled(false);
  // A fish can dive again while still under water, when one that came up earlier is tapped; its
  // wait then starts over. The first dive's call carries 1, and once the second has made _dive 2,
  // that call no longer matches.
  const int dive = ++_dive;
  const float wait = Platform::Random::Range(_view->DiveCooldownFrom(), _view->DiveCooldownTo());
  // A weak pointer, so the delayed call does not keep the fish alive: if it is gone by then,
  // lock() gives null and nothing happens. It has the base class's type, hence the cast in the
  // callback.
  const std::weak_ptr<ControllerBase<RewardInformerBase>> weak = weak_from_this();
  // Real time: unscaled, as the game's time scale does not stretch a dive.
  _resurface.Kill();
  _resurface = Platform::Tweens::DelayedCall(std::max(wait, 0.0f), [weak, dive] {
    const auto self = std::dynamic_pointer_cast<FishRewardController>(weak.lock());
    if (self && self->_dive == dive) self->Resurface();
  });
}

// Leaves _diving set and the swim paused; the reactor subscription made in the constructor ends
// both once the fade-out state reports.
void FishRewardController::Resurface() {
  if (!_view) return;
  if (const auto bubbles = _view->Bubbles()) bubbles->GameObject()->SetActive(true);
  if (const auto animator = _view->FishAnimator()) animator->SetTrigger("FadeOut");
  if (const auto collider = _view->Collider()) collider->SetEnabled(true);
}

void FishPoolRewardInformer::OnCreated() {
  // The argument takes in inactive children too. The pool's controller reads this list in its
  // constructor, so the view has to be filled before that.
  _fishes = GetComponentsInChildren<FishRewardInformer>(true);
}

FishPoolRewardController::FishPoolRewardController(Platform::Ref<FishPoolRewardInformer> view)
    : RewardControllerBase(std::move(view)) {
  if (!_view) return;
  const Platform::Ref<FishPoolRewardInformer> pool = _view;
  for (const auto& fishView : _view->Fishes()) {
    if (!fishView) continue;
    auto fish = ControllerFactory::Create<FishRewardController>(fishView);
    // Init only stores the pointer, so it can be given this while the pool is still being built;
    // the fish come back to Rewards() at a tap.
    fish->Init(this);
    // Each fish's tap is raised again as the pool's own click, so whoever listens to the pool
    // hears about it. The callback holds the view, not the controller.
    _subscriptions.push_back(fishView->Click().Subscribe([pool](Platform::PointerEventData& data) {
      if (pool) pool->InvokeClick(data);
    }));
    _fishes.push_back(std::move(fish));
  }
}

FishPoolRewardController::~FishPoolRewardController() = default;

std::vector<std::shared_ptr<IRewardController>> FishPoolRewardController::Rewards() const {
  return {_fishes.begin(), _fishes.end()};
}

// No OnPlay for the pool itself: each fish calls it in its own Start.
void FishPoolRewardController::Start(const RewardControllerStartArgs& args) {
  StartArgs = args;
  for (const auto& fish : _fishes) fish->Start(args);
}

void FishPoolRewardController::Spawned(const std::string& transitionLayer, int transitionOrder) {
  // The base version is not called: sorting and start scale are handled fish by fish.
  for (const auto& fish : _fishes) fish->Spawned(transitionLayer, transitionOrder);
}

void FishPoolRewardController::StartShowTween(float time) {
  for (const auto& fish : _fishes) fish->StartShowTween(time);
}

void FishPoolRewardController::EndShow() {
  for (const auto& fish : _fishes) fish->EndShow();
}

void FishPoolRewardController::Pause() {
  for (const auto& fish : _fishes) fish->Pause();
}

}  // namespace Velmoor::App::Bamboo
