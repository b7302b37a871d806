/*
 * Starts replaceable rewards, each retiring the version one level below it. Start looks that
 * version up through the rewards controller, then hides it either directly or from the callback
 * handed to the view's BeginReplacing. The boat kind puts its view under the boat's root first and
 * then runs the same shared start.
 */
#include "games/river_boat/rewards/ReplaceableRewardController.h"

#include "framework/core/logging/LogUtil.h"
#include "games/river_boat/rewards/IRewardsController.h"
#include "games/river_boat/world/IPlayerController.h"
#include "games/river_boat/world/IPlayerInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Bamboo {

namespace {

// Runs possibly long after the lookup, so an empty or destroyed view is simply passed over. The
// object is only deactivated, so it stays available to later lookups.
void Hide(const Platform::Ref<IReplaceableRewardInformer>& view) {
  if (view) view->SceneObject()->SetActive(false);
}

// The boat's BoatRoot (none without a boat).
Platform::Ref<Platform::Transform> BoatRootOf(const RewardControllerStartArgs& args) {
  if (!args.PlayerController) return {};
  const Platform::Ref<IPlayerInformer>& boat = args.PlayerController->View();
  return boat ? boat->BoatRoot() : nullptr;
}

}  // namespace

template <class T>
void ReplaceableRewardControllerBase<T>::Start(const RewardControllerStartArgs& args) {
  // The arguments are stored before the view test, so StartArgs is filled even when the view is
  // gone. A level 3 view searches for level 2 of its tag; a lowest level finds nothing and Hide
  // then does nothing.
  this->StartArgs = args;
  const Platform::Ref<T>& view = this->Informer();
  if (!view) return;
  Platform::Ref<IReplaceableRewardInformer> source;
  if (args.RewardsController != nullptr)
    source = args.RewardsController->FindReplaceableRewardInformer(view->Tag(), view->Level() - 1);
  if (!_dissapiranceAnimationDisabled)
    view->BeginReplacing([source] { Hide(source); });
  else
    Hide(source);
}

// The body of Start lives here, not in the header, so a controller over another view type needs
// its own instantiation line or it will not link.
template class ReplaceableRewardControllerBase<ReplaceableRewardInformer>;
template class ReplaceableRewardControllerBase<ReplaceableBoatInformer>;

ReplaceableRewardController::ReplaceableRewardController(
    Platform::Ref<ReplaceableRewardInformer> view)
    : ReplaceableRewardControllerBase(std::move(view)) {
  Quarn::LogUtil::LogWarning("Created");
}

void ReplaceableBoatController::Start(const RewardControllerStartArgs& args) {
  const Platform::Ref<ReplaceableBoatInformer>& view = Informer();
  const Platform::Ref<Platform::Transform> root = BoatRootOf(args);
  if (view && root) {
    const Platform::Ref<Platform::Transform> transform = view->Transform();
    transform->SetParent(root, true);
    transform->SetLocalRotation(Platform::Quaternion::Identity());
    transform->SetLocalPosition(Platform::Vector3::Zero());
    if (args.RewardsController != nullptr) {
      if (const auto previous =
              args.RewardsController->FindReplaceableRewardInformer(view->Tag(), view->Level() - 1))
        transform->SetLocalPosition(previous->Transform()->LocalPosition());
    }
  }
  // Placement comes before the shared start, because that may deactivate the previous version or
  // raise the replace events, and by then the new part should already sit in its place.
  ReplaceableRewardControllerBase::Start(args);
}

}  // namespace Velmoor::App::Bamboo
