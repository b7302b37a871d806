/*
 * Builds one column of pencil objects per set under a shared root and moves that root vertically
 * to bring a set into view. Drags on the panel or on a pencil shift the root directly; releases
 * and the slide buttons change the set index and tween the root to its resting height. Both kinds
 * of movement run the same wrapping pass over the pencils, which is what makes the panel endless.
 * Column offsets, resting heights and the wrapping limits all derive from the camera's view
 * height.
 */
#include "english/locations/drawing/PencilPanelSlider.h"

#include <cmath>

#include "base/Format.h"
#include "english/locations/drawing/DrawingLevelPencilController.h"
#include "english/locations/drawing/DrawingPencilHierarchies.h"
#include "english/services/MainCamera.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Wordvale {

using Platform::PointerEventData;
using Platform::Vector3;

// The hierarchy itself must not be null, but its drag panel and buttons may be missing and then
// simply get no subscription. The handlers capture this, so Dispose has to drop them before the
// object goes.
PencilPanelSlider::PencilPanelSlider(const PencilSets& pencilSets,
                                     Platform::Ref<DrawingPencilPanelHierarchy> hierarchy,
                                     std::shared_ptr<MainCamera> mainCamera)
    : _mainCamera(std::move(mainCamera)), _hierarchy(std::move(hierarchy)) {
  if (const auto& panel = _hierarchy->DragPanel) {
    subscriptions_.push_back(
        panel->BeginDrag.Subscribe([this](PointerEventData& data) { BeginDrag(data); }));
    subscriptions_.push_back(panel->Drag.Subscribe([this](PointerEventData& data) { Drag(data); }));
    subscriptions_.push_back(
        panel->EndDrag.Subscribe([this](PointerEventData& data) { EndDrag(data); }));
  }
  if (const auto& up = _hierarchy->SlideUpButton)
    subscriptions_.push_back(
        up->PointerUp.Subscribe([this](PointerEventData&) { HandleSlideUpButtonPointerUp(); }));
  if (const auto& down = _hierarchy->SlideDownButton)
    subscriptions_.push_back(
        down->PointerUp.Subscribe([this](PointerEventData&) { HandleSlideDownButtonPointerUp(); }));
  CreatePencils(pencilSets);
}

PencilPanelSlider::~PencilPanelSlider() { Dispose(); }

float PencilPanelSlider::ViewHeight() const {
  return _mainCamera ? _mainCamera->GetViewHeight() : 0.0f;
}

Vector3 PencilPanelSlider::WorldPoint(const Platform::Vector2& screen) const {
  return _mainCamera ? _mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : Vector3();
}

void PencilPanelSlider::CreatePencils(const PencilSets& pencilSets) {
  const auto& prefab = _hierarchy->PencilPrefab;
  if (!prefab) return;
  const Vector3 origin = prefab->Transform()->Position();
  const float h = ViewHeight();
  for (std::size_t i = 0; i < pencilSets.size(); ++i) {
    // A null set is skipped before it is counted, so it leaves no gap; a set without pencils still
    // takes up one blank view height.
    if (!pencilSets[i]) continue;
    ++_setCount;
    const auto& pencils = pencilSets[i]->Pencils;
    const float n = static_cast<float>(pencils.size());
    for (std::size_t k = 0; k < pencils.size(); ++k) {
      const auto clone = Platform::Object::Instantiate(prefab, _hierarchy->PencilRoot);
      clone->GameObject()->SetActive(true);
      auto pencil = std::make_shared<DrawingLevelPencilController>(clone, pencils[k]);
      // With 4 pencils the first column runs 1.575, 0.525, -0.525, -1.575. At a view height of 10
      // the second column lies 10 lower, from -8.425 to -11.575.
      pencil->SetPosition({origin.x,
                           (n * 0.5f - static_cast<float>(k) - 0.5f) * PencilSpacing -
                               h * static_cast<float>(_setCount - 1),
                           origin.z});
      subscriptions_.push_back(pencil->ColorSelected().Subscribe(
          [this](DrawingLevelPencilController& selected) { colorSelected_.Raise(selected); }));
      subscriptions_.push_back(
          pencil->BeginDrag().Subscribe([this](PointerEventData& data) { BeginDrag(data); }));
      subscriptions_.push_back(
          pencil->Drag().Subscribe([this](PointerEventData& data) { Drag(data); }));
      subscriptions_.push_back(
          pencil->EndDrag().Subscribe([this](PointerEventData& data) { EndDrag(data); }));
      _pencils.push_back(std::move(pencil));
    }
  }
  prefab->GameObject()->SetActive(false);
}

void PencilPanelSlider::HandleSlideUpButtonPointerUp() {
  // The index is not wrapped to the set count: the root keeps travelling and ArrangePencils brings
  // the columns round to meet it.
  ++_setIndex;
  DoMoveToPosition();
}

void PencilPanelSlider::HandleSlideDownButtonPointerUp() {
  --_setIndex;
  DoMoveToPosition();
}

void PencilPanelSlider::DoMoveToPosition() {
  Quarn::Engine::TweenUtil::TryKill(_moveTween);
  const auto& root = _hierarchy->PencilRoot;
  if (!root) return;
  const float target = ViewHeight() * static_cast<float>(_setIndex);
  // Speed is fixed, not time: 10 units take 1 s and 2.5 units 0.25 s.
  const float duration = std::abs(target - root->Position().y) / MoveSpeed;
  // OutBack runs past the target and comes back, so the wrapping is redone on each update and not
  // just at the end.
  _moveTween = Platform::Tweens::MoveY(root, target, duration)
                   .SetEase(Platform::Ease::OutBack)
                   .OnUpdate([this] { ArrangePencils(); });
}

void PencilPanelSlider::BeginDrag(PointerEventData& eventData) {
  _beginDragOffset = WorldPoint(eventData.Position());
  // A snap still running would pull the root away from the finger.
  Quarn::Engine::TweenUtil::TryKill(_moveTween);
}

void PencilPanelSlider::Drag(PointerEventData& eventData) {
  const auto& root = _hierarchy->PencilRoot;
  if (!root) return;
  // Subtracting two converted points turns the screen delta into a world distance and cancels the
  // camera's own position.
  const Vector3 step =
      WorldPoint(eventData.Position() + eventData.Delta()) - WorldPoint(eventData.Position());
  Vector3 position = root->Position();
  position.y += step.y;
  root->SetPosition(position);
  ArrangePencils();
  Quarn::LogUtil::Log(step.ToString());
}

void PencilPanelSlider::EndDrag(PointerEventData& eventData) {
  const Vector3 release = WorldPoint(eventData.Position());
  const Vector3 moved = release - _beginDragOffset;
  // At a view height of 10 the limit is 0.5, so a drag longer than about 0.71 units changes the
  // set.
  if (moved.SqrMagnitude() > DragThresholdRatio * ViewHeight()) {
    _setIndex += moved.y >= 0.0f ? 1 : -1;
    Quarn::LogUtil::Log(Base::Format("Index {0}", _setIndex));
  }
  DoMoveToPosition();
}

void PencilPanelSlider::ArrangePencils() {
  const float h = ViewHeight();
  const float span = h * static_cast<float>(_setCount);
  // With 3 sets and a view height of 10, span is 30 and c is 25. Sliding down from index 0 puts
  // the third column at -30, which wraps to 0, in the middle of the view. One call shifts a pencil
  // by one span at most.
  const float c = h * (static_cast<float>(_setCount) - 0.5f);
  for (const auto& pencil : _pencils) {
    const float y = pencil->GetPositionY();
    if (y > c)
      pencil->SetPositionY(y - span);
    else if (y < -c)
      pencil->SetPositionY(y + span);
  }
}

void PencilPanelSlider::Dispose() {
  // The tween goes first because its update callback uses this object and its pencils.
  Quarn::Engine::TweenUtil::TryKill(_moveTween);
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  for (const auto& pencil : _pencils) pencil->Dispose();
}

}  // namespace Velmoor::App::Wordvale
