/*
 * Carries a reward view through its arrival: Spawned saves its normal look and puts on the flight
 * look, StartShowTween grows it back, and EndShow restores what was saved. Spawned must therefore
 * come before the other two. The methods do nothing once the view is gone.
 */
#include "games/river_boat/rewards/RewardControllerBase.h"

#include "framework/engine/Extensions.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Bamboo {

RewardControllerCore::RewardControllerCore(Platform::Ref<RewardInformerBase> view)
    : ControllerBase<RewardInformerBase>(std::move(view)) {
  if (informer_) _animator = informer_->GetComponentInChildren<Platform::Animator>();
}

RewardControllerCore::~RewardControllerCore() {
  _showTween.Kill();
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
}

void RewardControllerCore::Spawned(const std::string& transitionLayer, int transitionOrder) {
  if (!informer_) return;
  // Saving has to precede the re-sorting below, and Spawned must not run twice before EndShow, or
  // the flight values would be saved as the normal ones.
  _prevSortingValues.clear();
  for (const auto& renderer : informer_->GetComponentsInChildren<Platform::Renderer>(true)) {
    if (renderer.As<Platform::ParticleSystemRenderer>()) continue;
    _prevSortingValues[renderer] = {renderer->SortingLayerID(), renderer->SortingOrder()};
  }
  Lib::Extensions::Extensions::SetSortingOrderRecursivelyWithOffset(
      informer_->GameObject(), transitionLayer, transitionOrder);
  const Platform::Ref<Platform::Transform> transform = informer_->Transform();
  _prevScale = transform->LocalScale();
  const Platform::Vector3 startScale = informer_->StartScale();
  if (startScale != Platform::Vector3::Zero()) transform->SetLocalScale(startScale);
  if (_animator) _animator->SetEnabled(false);
}

// Grows from the start scale to the saved one, for example from 0.2 to 1. With a zero start scale
// nothing visibly grows, but the tween still times EndShow.
void RewardControllerCore::StartShowTween(float time) {
  if (!informer_) return;
  _showTween.Kill();
  const auto weak = weak_from_this();
  _showTween = Platform::Tweens::Scale(informer_->Transform(), _prevScale, time).OnComplete([weak] {
    if (const auto self = weak.lock()) dynamic_cast<RewardControllerCore&>(*self).EndShow();
  });
}

// Also called without a tween, for rewards restored at start, so it sets the scale itself.
// Renderers destroyed since Spawned are skipped.
void RewardControllerCore::EndShow() {
  if (!informer_) return;
  informer_->Transform()->SetLocalScale(_prevScale);
  for (const auto& [renderer, sorting] : _prevSortingValues) {
    if (!renderer) continue;
    renderer->SetSortingLayerID(sorting.first);
    renderer->SetSortingOrder(sorting.second);
  }
  if (_animator) _animator->SetEnabled(true);
}

void RewardControllerCore::SetCollidersEnabled(bool enabled) {
  if (!informer_) return;
  for (const auto& collider : informer_->GetComponentsInChildren<Platform::Collider2D>(true))
    collider->SetEnabled(enabled);
}

}  // namespace Velmoor::App::Bamboo
