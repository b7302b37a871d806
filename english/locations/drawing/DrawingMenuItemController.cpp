#include "english/locations/drawing/DrawingMenuItemController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Format.h"
#include "english/content/GeneralDescription.h"
#include "english/locations/drawing/DrawingLevelDescription.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Wordvale {

using Platform::PointerEventData;

DrawingMenuItemController::DrawingMenuItemController(
    Platform::Ref<DrawingLevelDescription> level, Platform::Ref<DrawingMenuItemHierarchy> hierarchy,
    Platform::Ref<Platform::ScrollRect> scrollRect, bool locked)
    : _levelDescription(std::move(level)),
      _hierarchy(std::move(hierarchy)),
      _scrollRect(std::move(scrollRect)) {
  Initialize(locked ? VisualState::Locked : VisualState::Open);
}

DrawingMenuItemController::DrawingMenuItemController(
    Platform::Ref<DrawingMenuItemHierarchy> hierarchy,
    Platform::Ref<Platform::ScrollRect> scrollRect, VisualState visualState)
    : _hierarchy(std::move(hierarchy)), _scrollRect(std::move(scrollRect)) {
  Initialize(visualState);
}

DrawingMenuItemController::~DrawingMenuItemController() { Dispose(); }

void DrawingMenuItemController::Initialize(VisualState visualState) {
  _visualState = visualState;
  if (!_hierarchy) return;
  if (_hierarchy->Icon) _hierarchy->Icon->GameObject()->SetActive(visualState == VisualState::Open);
  if (_hierarchy->Locked) _hierarchy->Locked->SetActive(visualState == VisualState::Locked);
  if (_hierarchy->ComingSoon)
    _hierarchy->ComingSoon->SetActive(visualState == VisualState::ComingSoon);
  if (visualState == VisualState::Locked && _hierarchy->LockedTitle && _levelDescription &&
      _levelDescription->Word)
    _hierarchy->LockedTitle->SetText(
        Base::Format(LockedTitleFormat, _levelDescription->Word->AvatarLevel));
  if (const auto& button = _hierarchy->Button) {
    subscriptions_.push_back(
        button->PointerUp.Subscribe([this](PointerEventData& data) { HandlePointerUp(data); }));
    // A drag that starts on an item scrolls the gallery.
    subscriptions_.push_back(button->InitializePotentialDrag.Subscribe([this](PointerEventData& d) {
      if (_scrollRect) _scrollRect->OnInitializePotentialDrag(d);
    }));
    subscriptions_.push_back(button->BeginDrag.Subscribe([this](PointerEventData& d) {
      if (_scrollRect) _scrollRect->OnBeginDrag(d);
    }));
    subscriptions_.push_back(button->Drag.Subscribe([this](PointerEventData& d) {
      if (_scrollRect) _scrollRect->OnDrag(d);
    }));
    subscriptions_.push_back(button->EndDrag.Subscribe([this](PointerEventData& d) {
      if (_scrollRect) _scrollRect->OnEndDrag(d);
    }));
  }
  ResetLastPosition();
}

Platform::Ref<Platform::Image> DrawingMenuItemController::Icon() const {
  return _hierarchy ? _hierarchy->Icon : nullptr;
}

Platform::Vector3 DrawingMenuItemController::Position() const {
  return _hierarchy ? _hierarchy->Transform()->Position() : Platform::Vector3();
}

void DrawingMenuItemController::SetIcon(const Platform::Ref<Platform::Sprite>& thumbnail) {
  if (const auto icon = Icon()) icon->SetSprite(thumbnail);
}

void DrawingMenuItemController::ResetLastPosition() { _lastPosition = Position(); }

void DrawingMenuItemController::Update(float dt) {
  _angle += _velocity * dt;
  const float damping = _velocity * _velocity < 1.5f ? 0.0f : 0.1f * _velocity;
  _velocity += dt * (-_acceleratingRatio * _angle - damping);
  if (_hierarchy && _hierarchy->Anchor)
    _hierarchy->Anchor->SetLocalRotation(Platform::Quaternion::Euler(0, 0, _angle));
}

void DrawingMenuItemController::HandleChanged(const Platform::Vector2& /*change*/, float dt) {
  const Platform::Vector3 position = Position();
  const float dx = _lastPosition.x - position.x;
  _lastPosition = position;
  if (std::abs(dx) <= 0.01f) return;
  float k = 10.0f;
  if (dx * _angle > 0.0f)
    k = std::clamp(10.0f * (1.0f - std::abs(4.0f * _angle / std::numbers::pi_v<float>)), 0.0f,
                   10.0f);
  _angle += dx * k * dt;
}

void DrawingMenuItemController::HandlePointerUp(PointerEventData& eventData) {
  if (eventData.Dragging() || _visualState != VisualState::Open) return;
  clicked_.Raise(_levelDescription);
}

void DrawingMenuItemController::Dispose() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
}

}  // namespace Velmoor::App::Wordvale
