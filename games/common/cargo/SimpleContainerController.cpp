/*
 * Turns trigger contacts into cargo events, judges whether a cargo fits, and flies a placed one
 * along the view's curve. OnTrigger only reports; a listener is expected to test CanPlace and then
 * call Place, which counts the cargo and hands it to Resolve. Resolve bends the curve to start at
 * the cargo, lifts its renderers to the flight layer and leaves the rest to the tween's callback.
 */
#include "games/common/cargo/SimpleContainerController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/common/tweens/AppTweens.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Renderer.h"

namespace Velmoor::App::Common {

namespace {
using Lib::Extensions::Extensions;
constexpr std::string_view kFlightSortingLayer = "Drag";
}  // namespace

SimpleContainerController::SimpleContainerController(Platform::Ref<IContainerInformer> view)
    : ControllerBase<IContainerInformer>(std::move(view)) {
  if (!informer_) return;
  _triggerEnterSubscription = informer_->TriggerEnter().Subscribe(
      [this](const Platform::Ref<Platform::Collider2D>& c) { OnTrigger(c, _cargoEnter); });
  _triggerExitSubscription = informer_->TriggerExit().Subscribe(
      [this](const Platform::Ref<Platform::Collider2D>& c) { OnTrigger(c, _cargoExit); });
}

SimpleContainerController::~SimpleContainerController() {
  _triggerEnterSubscription.Dispose();
  _triggerExitSubscription.Dispose();
}

void SimpleContainerController::OnTrigger(const Platform::Ref<Platform::Collider2D>& collider,
                                          CargoEvent& event) {
  if (!collider) return;
  const Platform::Ref<Platform::Rigidbody2D> body = collider->AttachedRigidbody();
  if (!body) return;
  // The search starts at the body, not the collider, so a hit on a child collider still finds the
  // cargo. Repeated contacts of one cargo are not merged.
  const Platform::Ref<ICargoInformer> cargo = body->GetComponentInChildren<ICargoInformer>();
  if (cargo) event.Raise(*this, cargo);
}

bool SimpleContainerController::IsFull() const {
  return informer_ && CurrentAmount >= informer_->RequiredAmount();
}

bool SimpleContainerController::CanPlace(const Platform::Ref<ICargoInformer>& cargo) const {
  if (!cargo || !informer_) return false;
  const std::vector<std::string>& tags = cargo->Tags();
  // With allowed tags red and big, a cargo tagged red is refused, while one tagged red, big and
  // old passes.
  for (const std::string& allowed : informer_->AllowedTags())
    if (std::find(tags.begin(), tags.end(), allowed) == tags.end()) return false;
  return !IsFull();
}

void SimpleContainerController::Place(const Platform::Ref<ICargoInformer>& cargo) {
  if (!cargo || !informer_) {
    Quarn::LogUtil::LogError("Place: the cargo or the container is gone");
    return;
  }
  // Counted before the flight, so with a RequiredAmount of 1 a second cargo is refused while the
  // first is still flying. A container without a curve counts it too.
  CurrentAmount += 1;
  cargo->Transform()->SetParent(informer_->Transform(), true);
  if (const auto draggable = cargo->DraggableObject()) draggable->SetEnabled(false);
  if (informer_->ResolveCurve()) {
    Resolve(cargo);
  } else {
    Quarn::LogUtil::Log("Couldn't resolve cargo in " +
                        Extensions::GetFullName(informer_->SceneObject()) + " - curve is null!");
  }
}

void SimpleContainerController::Resolve(const Platform::Ref<ICargoInformer>& cargo) {
  const Platform::Ref<Platform::BezierCurve> curve = informer_->ResolveCurve();
  const Platform::Ref<Platform::Transform> cargoTransform = cargo->Transform();

  std::vector<Platform::BezierControlPoint> points = curve->Points();
  if (!points.empty()) {
    // Control points are in the curve's local space, hence the conversion. The view's own curve is
    // changed, and the next cargo overwrites the same point.
    points.front().position = curve->Transform()->InverseTransformPoint(cargoTransform->Position());
    curve->SetPoints(std::move(points));
  }
  curve->SetDirty();

  float duration = 0.0f;
  if (informer_->ResolveSpeed() > 0.0f) {
    // Measured after the first point has moved, so the speed holds wherever the cargo was dropped:
    // a length of 5 at speed 10 takes 0.5 seconds.
    duration = curve->Length() / informer_->ResolveSpeed();
  } else {
    Quarn::LogUtil::LogError(Base::Format("Resolve speed {0} of {1} is not positive: no flight",
                                          informer_->ResolveSpeed(),
                                          Extensions::GetFullName(informer_->SceneObject())));
  }

  // Must precede the reads below, or the drag's layers would be saved as the ones to put back.
  if (const auto draggable = cargo->DraggableObject()) draggable->RestoreSortingLayers();

  std::string layerName;
  if (const auto first = cargo->SceneObject()->GetComponentInChildren<Platform::Renderer>(true))
    layerName = first->SortingLayerName();
  // Keeps each renderer's order for the landing, but a single layer name, the first renderer's,
  // serves them all.
  auto previousOrders = Extensions::SetSortingOrderRecursivelyWithOffset(cargo->SceneObject(),
                                                                         kFlightSortingLayer, 0);

  // An open curve of 4 points has 3 sections, so the last starts at 2/3; a closed one has 4,
  // starting at 0.75. The minimum of 1 avoids a division by zero for a lone point.
  const int sections =
      std::max<int>(1, static_cast<int>(curve->Points().size()) - (curve->Closed() ? 0 : 1));
  const float lastSectionStart = static_cast<float>(sections - 1) / static_cast<float>(sections);
  const Platform::Ref<IContainerInformer> container = informer_;
  // An easing that overshoots reaches 1 more than once; the container hears of one end.
  auto resolved = std::make_shared<bool>(false);
  // The callback captures the view and the saved orders but not this, so it does not depend on the
  // controller living until the cargo lands.
  AppTweens::TweenBezier(cargoTransform, curve, duration, informer_->ResolveSpeedEasing(),
                         [container, layerName, lastSectionStart, resolved,
                          orders = std::move(previousOrders)](float value) {
                           // Puts layer and orders back as the last section begins, before the
                           // landing, and repeats the same writes on later calls. Renderers
                           // destroyed during the flight are skipped.
                           if (value >= lastSectionStart && orders) {
                             for (const auto& [renderer, order] : *orders) {
                               if (!renderer) continue;
                               renderer->SetSortingLayerName(layerName);
                               renderer->SetSortingOrder(order);
                             }
                           }
                           if (value >= 1.0f && !*resolved && container) {
                             *resolved = true;
                             container->CargoResolve().Invoke();
                           }
                         });

  // Plays as the flight is started, not when the cargo lands.
  if (const auto sound = informer_->CargoResolveSound()) {
    Quarn::LogUtil::Log(Base::Format("Play {0}", sound->Clip() ? sound->Clip()->Name() : ""));
    sound->Play();
  }
}

}  // namespace Velmoor::App::Common
