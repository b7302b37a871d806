/*
 * Looks up the cloud's parts once, when its view is created. The controller then reads them
 * through the view and tests each one, so a cloud without an animator or a collider still starts
 * and resets.
 */
#include "games/river_boat/rewards/CloudReward.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "platform/animation/Animator.h"
#include "platform/physics/2d/Collider2D.h"

namespace Velmoor::App::Bamboo {

void CloudRewardInformer::OnCreated() {
  if (!_cloudAnimator) _cloudAnimator = GetComponentInChildren<Platform::Animator>(true);
  if (!_cloudAnimator)
    Quarn::LogUtil::LogError(Base::Format("MissingComponentException: Animator in {0}",
                                          Lib::Extensions::Extensions::GetFullName(GameObject())));
  // Unlike the animator, a missing collider is not logged; OnReset just skips it.
  if (!_collider2D) _collider2D = GetComponent<Platform::Collider2D>();
}

void CloudRewardController::Start(const RewardControllerStartArgs&) { OnPlay(); }

void CloudRewardController::OnReset() {
  RewardControllerBase::OnReset();
  if (!_view) return;
  if (const auto animator = _view->CloudAnimator()) animator->SetTrigger("Reset");
  if (const auto collider = _view->Collider()) collider->SetEnabled(true);
}

}  // namespace Velmoor::App::Bamboo
