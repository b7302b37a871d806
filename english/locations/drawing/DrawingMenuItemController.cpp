/*
 * Shows one gallery item in one of three visual states, reports taps on it, and animates its
 * unlocking and its swing. Initialize sets up the scene objects for the state and subscribes to
 * the button; afterwards only the end of DoOpen changes the state. The swing is kept in an angle
 * and a velocity: HandleChanged pushes the angle when the item has moved, and Update, called with
 * the time step, carries the motion on and writes the rotation. The scene references are tested
 * before use, so an item with some parts missing still works.
 */
#include "english/locations/drawing/DrawingMenuItemController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Format.h"
#include "english/content/GeneralDescription.h"
#include "english/locations/drawing/DrawingLevelDescription.h"
#include "framework/engine/RectTransformUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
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

// Makes an item without a page: LevelDescription() gives a null reference, and a locked item made
// this way keeps the title text it was authored with.
DrawingMenuItemController::DrawingMenuItemController(
    Platform::Ref<DrawingMenuItemHierarchy> hierarchy,
    Platform::Ref<Platform::ScrollRect> scrollRect, VisualState visualState)
    : _hierarchy(std::move(hierarchy)), _scrollRect(std::move(scrollRect)) {
  Initialize(visualState);
}

DrawingMenuItemController::~DrawingMenuItemController() { Dispose(); }

void DrawingMenuItemController::Initialize(VisualState visualState) {
  _visualState = visualState;
  // Without a hierarchy the state is still recorded, but nothing is shown or subscribed.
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
  // Takes the starting point for HandleChanged; measured from a zero vector instead, the first
  // scroll would count the item's whole x as movement and kick it hard.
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

// Works out where the item will end up before the tween has run. If a part is missing, the result
// is an empty tween and screenPosition stays zero.
Platform::Tween DrawingMenuItemController::ScrollToScreen(Platform::Vector3& screenPosition) const {
  screenPosition = Platform::Vector3();
  const auto item = _hierarchy ? _hierarchy->Transform().As<Platform::RectTransform>() : nullptr;
  const auto viewport = _scrollRect ? _scrollRect->ViewRect() : nullptr;
  const auto content = _scrollRect ? _scrollRect->Content() : nullptr;
  if (!item || !viewport || !content) return {};
  const Platform::Bounds itemBounds = Quarn::Engine::RectTransformUtil::GetWorldBounds(item);
  const Platform::Bounds viewBounds = Quarn::Engine::RectTransformUtil::GetWorldBounds(viewport);
  // The shift is the smallest move that brings the crossed edge back to the view's edge. With a
  // view from 0 to 10, an item from 8 to 12 gives 10 - 12 = -2, and one from -3 to 1 gives 3. An
  // item already inside gives 0. If both edges stick out, the left one decides.
  float shift = 0.0f;
  if (itemBounds.Min().x < viewBounds.Min().x)
    shift = viewBounds.Min().x - itemBounds.Min().x;
  else if (itemBounds.Max().x > viewBounds.Max().x)
    shift = viewBounds.Max().x - itemBounds.Max().x;
  const auto canvas = _scrollRect->GetComponentInParent<Platform::Canvas>();
  const Platform::Ref<Platform::Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
  // The bounds were measured before the scroll, so the shift is added to get the x at its end.
  const Platform::Vector2 screen = Platform::RectTransformUtility::WorldToScreenPoint(
      camera, Platform::Vector3(itemBounds.Center().x + shift, 0, 0));
  screenPosition = Platform::Vector3(screen.x, screen.y, 0);
  return Platform::Tweens::MoveX(content, content->Position().x + shift, ScrollDuration);
}

namespace {
// Reads the colour afresh at each step and replaces only its alpha, so the graphic keeps its tint.
Platform::Tween FadeGraphic(const Platform::Ref<Platform::Graphic>& graphic, float alpha,
                            float duration) {
  return Platform::Tweens::ToTarget(
      graphic, [graphic] { return graphic->Color().a; },
      [graphic](float a) {
        Platform::Color colour = graphic->Color();
        colour.a = a;
        graphic->SetColor(colour);
      },
      alpha, duration);
}
}  // namespace

// Builds two timelines that start together, the padlock's shake and the reveal, and ends with a
// callback that opens the item. Until that callback runs the state is unchanged, so taps on a
// locked item are still ignored during the animation.
Platform::Sequence DrawingMenuItemController::DoOpen() {
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (!_hierarchy) return sequence;
  const auto icon = _hierarchy->Icon;
  if (icon) {
    icon->GameObject()->SetActive(true);
    // Starts the thumbnail fully transparent, otherwise it would show at once and the fade to 1
    // would have nothing to do.
    icon->SetColor(Platform::Color(1, 1, 1, 0));
  }
  const auto padLock = _hierarchy->PadLockRoot;
  const auto particles = _hierarchy->UnlockParticleSystem;
  Platform::Sequence reveal =
      Platform::Tweens::Sequence().AppendInterval(0.5f).AppendCallback([particles] {
        if (!particles) return;
        particles->GameObject()->SetActive(true);
        particles->Play();
      });
  // The first tween is appended after the wait and the callback, and the rest are joined to it, so
  // they all run from 0.5 s to 1.2 s whichever of the icon, padlock and lock graphics exist.
  bool first = true;
  auto add = [&reveal, &first](const Platform::Tween& tween) {
    if (first)
      reveal.Append(tween);
    else
      reveal.Join(tween);
    first = false;
  };
  if (icon) add(FadeGraphic(icon, 1.0f, 0.7f));
  if (padLock) add(Platform::Tweens::Scale(padLock, 1.5f, 0.7f));
  if (const auto& locked = _hierarchy->Locked)
    for (const auto& graphic : locked->GetComponentsInChildren<Platform::Graphic>(true))
      add(FadeGraphic(graphic, 0.0f, 0.7f));
  // The shake lasts 1.7 s and the reveal 0.5 + 0.7 = 1.2 s, so with a padlock the item opens at
  // 1.7 s and the thumbnail is complete half a second earlier.
  if (padLock) sequence.Append(Platform::Tweens::PunchRotation(padLock, {0, 0, 8}, 1.7f, 10, 1.1f));
  sequence.Join(reveal);
  const auto locked = _hierarchy->Locked;
  sequence.AppendCallback([this, locked] {
    if (locked) locked->SetActive(false);
    _visualState = VisualState::Open;
  });
  _openSequence = sequence;
  return sequence;
}

// Moves the angle with the old velocity, then changes the velocity using the new angle. This order
// keeps an undamped swing from growing step by step, as it would if both used the old values.
void DrawingMenuItemController::Update(float dt) {
  _angle += _velocity * dt;
  // Damping acts only from a speed of about 1.22 (1.5 is compared with the square). At velocity 2
  // it is 0.2; at 1 it is 0, so a slow sway goes on instead of dying out.
  const float damping = _velocity * _velocity < 1.5f ? 0.0f : 0.1f * _velocity;
  _velocity += dt * (-_acceleratingRatio * _angle - damping);
  if (_hierarchy && _hierarchy->Anchor)
    _hierarchy->Anchor->SetLocalRotation(Platform::Quaternion::Euler(0, 0, _angle));
}

void DrawingMenuItemController::HandleChanged(const Platform::Vector2& /*change*/, float dt) {
  const Platform::Vector3 position = Position();
  const float dx = _lastPosition.x - position.x;
  // Stored before the threshold test, so tiny movements of up to 0.01 per call are dropped and
  // don't add up to a kick later.
  _lastPosition = position;
  if (std::abs(dx) <= 0.01f) return;
  // A push against the current lean gets the full gain of 10. One that would increase the lean
  // gets less the further the item leans: about 7.5 at an angle of 0.2, and 0 from π/4 (about
  // 0.785), which stops scrolling from winding the item up without limit.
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

// Both the open sequence's last callback and the button handlers hold this, so they are ended here
// before the object goes.
void DrawingMenuItemController::Dispose() {
  Quarn::Engine::TweenUtil::TryKill(_openSequence);
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
}

}  // namespace Velmoor::App::Wordvale
