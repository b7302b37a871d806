/*
 * Brings gifts into the level and keeps the list of live rewards. A new gift passes through
 * ShowReward, SpawnReward, Fly and EndFlight, linked by delayed calls and the flight tween; a
 * restored one is finished inside CreateReward. These steps hold the controller weakly, so they
 * lapse if it goes away, and their tweens are collected in one list for the destructor to kill.
 * The rewards list keeps creation order, which lookups of earlier versions depend on.
 */
#include "games/river_boat/rewards/RewardsController.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "games/common/tweens/AppTweens.h"
#include "games/river_boat/rewards/GenericReward.h"
#include "games/river_boat/rewards/GroupRewardController.h"
#include "games/river_boat/rewards/ReplaceableRewardController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "platform/tween/Tweens.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Bamboo {

namespace {

constexpr const char* kLogName = "RewardsController";

// Removes each occurrence, not just a trailing one: "Frog(Clone)(Clone)" becomes "Frog". Click
// listeners thus get the same name however often the object was cloned.
std::string WithoutClone(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  return name;
}

// Gives an inactive copy that is switched on when needed. Without a template it logs an error and
// returns an empty reference, which is why the light and the trail are tested before each use.
Platform::Ref<Platform::GameObject> CloneIdle(const Platform::Ref<Platform::GameObject>& prefab,
                                              const Platform::Ref<Platform::Transform>& parent,
                                              std::string_view what) {
  if (!prefab) {
    Quarn::LogUtil::LogErrorPrefix(kLogName, Base::Format("No {0} template is set", what));
    return {};
  }
  Platform::Ref<Platform::GameObject> clone = Platform::Object::Instantiate(prefab, parent);
  clone->SetActive(false);
  return clone;
}

}  // namespace

RewardsController::RewardsController(std::shared_ptr<IRewardsInformer> informer)
    : _informer(std::move(informer)) {
  const Platform::Ref<Platform::Transform> container = _informer->EffectsContainer();
  const RewardSettings& settings = _informer->Settings();
  _light = CloneIdle(settings._lightPrefab, container, "light");
  if (_light) {
    // The clone is already inactive here, so the search has to include inactive objects.
    _lightAnimator = _light->GetComponentInChildren<Platform::Animator>(true);
    if (_lightAnimator) {
      if (const auto reactor =
              _lightAnimator->GetBehaviour<Lib::Animation::AnimatorStateReactorBehaviour>()) {
        // The handler holds the light itself rather than the controller, and switches it off when
        // the animator's reactor reports its range. ShowReward switches it on again for the next
        // gift.
        Platform::Ref<Platform::GameObject> light = _light;
        _subscriptions.push_back(reactor->InRange().Subscribe(
            [light](const Platform::AnimatorStateInfo&) {
              if (light) light->SetActive(false);
            }));
      }
    }
  }
  _particles = CloneIdle(settings._particles, container, "particle trail");
}

// Killing the tweens drops pending spawns, flights and end delays, so TransitionComplete is not
// raised for a gift still on its way.
RewardsController::~RewardsController() {
  for (const Platform::Tween& tween : _tweens) tween.Kill();
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
}

// Keeps a copy that is handed to each reward as it starts, so it must be set before CreateReward
// restores anything and before a flight ends.
void RewardsController::Init(const RewardControllerStartArgs& args) {
  _rewardControllerStartArgs = args;
}

std::shared_ptr<IRewardController> RewardsController::CreateReward(
    const Platform::Ref<Platform::GameObject>& go, bool autoAddController) {
  if (!go) throw Base::ArgumentNullException("go");
  const Platform::Ref<IRewardInformer> view = go->GetComponent<IRewardInformer>();
  if (!view) throw Base::InvalidOperationException(go->Name() + " doesn't have IRewardInformer on it");
  // The name is taken once, at creation; renaming the object later does not change what
  // RewardClick reports.
  const std::string name = WithoutClone(go->Name());
  const std::weak_ptr<RewardsController> weak = weak_from_this();
  _subscriptions.push_back(view->Click().Subscribe([weak, name](Platform::PointerEventData&) {
    if (const auto self = weak.lock()) self->_rewardClick.Raise(name);
  }));
  auto controller = ControllerFactory::Create<IRewardController>(view.As<Platform::Component>());
  // A group receives this controller before Spawned and Start are called on it.
  if (auto group = std::dynamic_pointer_cast<IGroupRewardController>(controller))
    group->Init(this);
  const RewardSettings& settings = _informer->Settings();
  // Restored rewards go through Spawned too, although they do not fly: EndShow below puts back
  // what Spawned saved, and without it would force the scale to the default of 1.
  controller->Spawned(settings._transitionSortingLayer, settings._transitionSortingOrder);
  // A new gift is returned unstarted and unlisted; SpawnReward adds it to the list and EndFlight
  // starts it.
  if (!autoAddController) {
    if (const auto replaceable = view.As<IReplaceableRewardInformer>())
      replaceable->BeginRewarding();
    return controller;
  }
  // Must be set before Start, which reads it to choose between hiding the previous version at once
  // and playing the replace events.
  if (auto replaceable = std::dynamic_pointer_cast<IReplaceableRewardControllerBase>(controller))
    replaceable->SetDissapiranceAnimationDisabled(true);
  controller->Start(_rewardControllerStartArgs);
  controller->EndShow();
  // Listed only after its start, so a restored reward can find just those created before it.
  // Restoring level 1 and then level 2 hides level 1; in the opposite order both would stay
  // visible.
  _rewards.push_back(controller);
  return controller;
}

// Both delays count from this call. With the default settings the light shows at 0 s, the gift
// spawns at 0.3 s, the light gets "Hide" at 0.5 s, and the flight begins at 0.8 s, which is the
// spawn plus the 0.5 s transition delay.
void RewardsController::ShowReward(const Platform::Vector3& rewardStartPosition,
                                   const Platform::Ref<Lib::Spawning::SpawnSystem>& rewardSpawnSystem,
                                   const Lib::Spawning::SpawnInfo& rewardInfo,
                                   const Platform::Ref<Platform::AudioSource>& awardFlySound) {
  const RewardSettings& settings = _informer->Settings();
  if (_light) {
    _light->SetActive(true);
    _light->Transform()->SetPosition(rewardStartPosition);
    if (_lightAnimator) _lightAnimator->SetTrigger("Show");
    const Platform::Ref<Platform::Animator> animator = _lightAnimator;
    _tweens.push_back(Platform::Tweens::DelayedCall(
        settings._lightDuration,
        [animator] {
          if (animator) animator->SetTrigger("Hide");
        },
        false));
  }
  const std::weak_ptr<RewardsController> weak = weak_from_this();
  // The position, spawn info and references are captured by value, since the caller's arguments
  // may be gone when the delay ends.
  _tweens.push_back(Platform::Tweens::DelayedCall(
      settings._rewardSpawnDelay,
      [weak, rewardStartPosition, rewardSpawnSystem, rewardInfo, awardFlySound] {
        if (const auto self = weak.lock())
          self->SpawnReward(rewardStartPosition, rewardSpawnSystem, rewardInfo, awardFlySound);
      },
      false));
}

void RewardsController::SpawnReward(const Platform::Vector3& start,
                                    const Platform::Ref<Lib::Spawning::SpawnSystem>& spawnSystem,
                                    const Lib::Spawning::SpawnInfo& info,
                                    const Platform::Ref<Platform::AudioSource>& flyAudio) {
  if (!spawnSystem) {
    Quarn::LogUtil::LogErrorPrefix(kLogName, "The gift's spawn system is gone");
    return;
  }
  const Lib::Spawning::SpawnSystem::Placed objects = spawnSystem->Load(&info, false);
  if (objects.empty()) return;
  // Spots are relative to the container, where the spawn system put them.
  const Platform::Ref<Platform::Transform> container = objects.front()->Transform()->Parent();
  // Example: the container is at (0, 0) and two rewards at (4, 2) and (6, 2), so their centre is
  // (5, 2). For a start at (1, 0) the shift is (-4, -2) and they appear at (0, 0) and (2, 0). The
  // destination is then (4, 2), and moving the container there carries both back to their own
  // spots.
  const Platform::Vector3 base = container->Position();
  Platform::Vector3 centre;
  for (const auto& object : objects) centre += object->Transform()->Position();
  centre = centre / static_cast<float>(objects.size());
  // The gift appears centred on the start point, every reward shifted alike.
  const Platform::Vector3 shift = start - centre;

  std::vector<std::shared_ptr<IRewardController>> spawned;
  for (const auto& object : objects) {
    const Platform::Ref<Platform::Transform> transform = object->Transform();
    transform->SetPosition(transform->Position() + shift);
    auto controller = CreateReward(object, false);
    // Switches off the colliders so that the gift does not take taps while it waits and flies;
    // most kinds switch them on again in Start.
    controller->Pause();
    spawned.push_back(std::move(controller));
  }
  // The whole batch is listed before any of it starts, so its members can find each other as
  // earlier versions in either order, and a Reload during the flight resets them too.
  _rewards.insert(_rewards.end(), spawned.begin(), spawned.end());
  // Flying back by the shift puts every reward on its own spot.
  const Platform::Vector3 destination = base - shift;

  // Parented to the container, the trail follows the flight without a tween of its own.
  if (_particles) {
    _particles->Transform()->SetParent(container);
    _particles->Transform()->SetPosition(start);
    _particles->SetActive(true);
  }
  const std::weak_ptr<RewardsController> weak = weak_from_this();
  _tweens.push_back(Platform::Tweens::DelayedCall(
      _informer->Settings()._transitionDelay,
      [weak, spawned, spawnSystem, destination, flyAudio] {
        if (const auto self = weak.lock()) self->Fly(spawned, spawnSystem, destination, flyAudio);
      },
      false));
}

void RewardsController::Fly(const std::vector<std::shared_ptr<IRewardController>>& spawned,
                            const Platform::Ref<Lib::Spawning::SpawnSystem>& spawnSystem,
                            const Platform::Vector3& destination,
                            const Platform::Ref<Platform::AudioSource>& flyAudio) {
  // The first reward speaks for the whole batch: its offset shifts the end point here, and its
  // delay is used in EndFlight.
  const Platform::Ref<IRewardInformer> first = spawned.front()->RewardInformer();
  if (!first || !spawnSystem) {
    Quarn::LogUtil::LogErrorPrefix(kLogName, "The gift is gone before its flight");
    return;
  }
  if (flyAudio) {
    flyAudio->SetLoop(true);
    flyAudio->Play();
  }
  const RewardSettings& settings = _informer->Settings();
  const Platform::Ref<Platform::Transform> container = first->Transform()->Parent();
  const Platform::Vector3 end = destination + first->DestinationOffset();
  const std::weak_ptr<RewardsController> weak = weak_from_this();
  const auto onEnd = [weak, spawned, flyAudio] {
    if (const auto self = weak.lock()) self->EndFlight(spawned, flyAudio);
  };

  // Without a usable path the container jumps straight to the end and EndFlight runs within this
  // call, so the level still goes on. The speed test also protects the division below.
  if (!settings._transitionCurve || settings._speed <= 0.0f) {
    Quarn::LogUtil::LogErrorPrefix(kLogName,
                                   "The flight needs a curve template and a positive speed");
    for (const auto& reward : spawned) reward->StartShowTween(0.0f);
    container->SetPosition(end);
    onEnd();
    return;
  }
  // Flies along a copy, leaving the template's points untouched for the next gift.
  const Platform::Ref<Platform::BezierCurve> path =
      Platform::Object::Instantiate(settings._transitionCurve);
  std::vector<Platform::BezierControlPoint> points = path->Points();
  if (points.size() < 2) points.resize(2);
  const Platform::Ref<Platform::Transform> pathTransform = path->Transform();
  // Control points are local to the path object, so both world positions are converted. The points
  // between them keep the template's values, which gives the curve its shape.
  points.front().position = pathTransform->InverseTransformPoint(container->Position());
  points.back().position = pathTransform->InverseTransformPoint(end);
  path->SetPoints(std::move(points));
  path->SetDirty();
  // A path 10 units long at the default speed of 5 takes 2 s. The show tween gets the same time,
  // so the gift reaches full size as it lands.
  const float duration = path->Length() / settings._speed;
  for (const auto& reward : spawned) reward->StartShowTween(duration);
  const Platform::Ref<Platform::GameObject> pathObject = path->GameObject();
  _tweens.push_back(Common::AppTweens::RewardTransition(
      container, path, duration, settings._easing, [onEnd, pathObject] {
        Platform::Object::Destroy(pathObject);
        onEnd();
      }));
}

void RewardsController::EndFlight(const std::vector<std::shared_ptr<IRewardController>>& spawned,
                                  const Platform::Ref<Platform::AudioSource>& flyAudio) {
  // Rewards start only now, once they are in place; a replaceable one begins replacing its earlier
  // version here. The frog's extra call follows its start and marks a new gift: CreateReward does
  // not make it for a restored frog.
  for (const auto& reward : spawned) {
    reward->Start(_rewardControllerStartArgs);
    if (const auto frog = std::dynamic_pointer_cast<FrogRewardController>(reward))
      frog->OnFirstTimeShown();
  }
  if (_particles) {
    // Takes the trail back out of the gift's container, ready for the next gift.
    _particles->Transform()->SetParent(_informer->EffectsContainer());
    _particles->SetActive(false);
  }
  if (flyAudio) flyAudio->Stop();
  const Platform::Ref<IRewardInformer> first = spawned.front()->RewardInformer();
  const float delay = first ? first->EndLevelDelay() : 0.0f;
  // With no delay, or with the first view gone, listeners are called before EndFlight returns, so
  // the clean-up above has to be done by this point.
  if (delay <= 0.0f) {
    _transitionComplete.Raise();
    return;
  }
  const std::weak_ptr<RewardsController> weak = weak_from_this();
  _tweens.push_back(Platform::Tweens::DelayedCall(delay, [weak] {
    if (const auto self = weak.lock()) self->_transitionComplete.Raise();
  }));
}

void RewardsController::Reload() {
  // A reward's reset may start tweens; the list itself does not change here.
  const auto rewards = _rewards;
  for (const auto& reward : rewards) reward->Reset();
  // Finished tweens are dropped only here, once per level; those still running stay listed so that
  // the destructor can kill them.
  std::erase_if(_tweens, [](const Platform::Tween& tween) { return !tween.IsActive(); });
}

Platform::Ref<IReplaceableRewardInformer> RewardsController::FindReplaceableRewardInformer(
    const std::string& informerTag, int level) {
  // Hidden earlier versions are matched as well, because hiding a reward does not take it off the
  // list.
  for (const auto& reward : _rewards) {
    const auto view = reward->RewardInformer().As<IReplaceableRewardInformer>();
    if (view && view->Tag() == informerTag && view->Level() == level) return view;
  }
  return {};
}

}  // namespace Velmoor::App::Bamboo
