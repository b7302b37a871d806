/*
 * Handles one point of a contour, with or without a visible dot. CreateFromTemplate builds it and
 * stores its place, box and angle, which the hit test uses even when there is no view. Two
 * independent tweens change the look: the redraw tween cross-fades between visual states, and the
 * alpha tween fades the whole dot. They meet in _currentShowAlpha, which SetAlpha writes and the
 * redraw reads at every step, so a dot can change state while it fades. Both tweens capture the
 * bare controller pointer and must die with it.
 */
#include "games/numbers/sticker/ControlPointController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "framework/math/geometry/Vector2Util.h"
#include "games/numbers/sticker/NumbersControlPointInformer.h"
#include "platform/tween/Tweens.h"
#include "shell/app/widgets/disk/DiskPanelController.h"

namespace Velmoor::App::Numbers {

namespace {

// Durations at or below this apply at once.
constexpr float kDotNoDuration = std::numeric_limits<float>::denorm_min();
// Directions no longer than this count as having none, which avoids dividing by a length near
// zero.
constexpr float kDotMinDirectionLength = 0.00001f;

// Returns null when the view has no entry for the state, and the callers then leave the look as it
// is.
const ControlPointVisualSettings* DotSettingsFor(const NumbersControlPointInformer& view,
                                              ControlPointVisualState state) {
  const auto& settings = view.VisualSettings();
  const auto found = std::find_if(settings.begin(), settings.end(),
                                  [state](const auto& entry) { return entry.State == state; });
  return found == settings.end() ? nullptr : &*found;
}

// Replaces only the alpha and keeps the renderer's colour. It is a template so that labels and
// sprites can share it.
template <class T>
void SetDotAlphaOf(const Platform::Ref<T>& renderer, float alpha) {
  if (!renderer) return;
  Platform::Color color = renderer->Color();
  color.a = alpha;
  renderer->SetColor(color);
}

Platform::Color DotColorWithAlpha(Platform::Color color, float alpha) {
  color.a = alpha;
  return color;
}

// Mixes only red, green and blue. The alpha is given by the caller, because during a redraw it
// follows the dot's fade and not the state's colours.
Platform::Color DotLerpRgb(const Platform::Color& from, const Platform::Color& to, float t,
                        float alpha) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          alpha};
}

}  // namespace

std::shared_ptr<ControlPointController> ControlPointController::CreateFromTemplate(
    std::int32_t index, std::int32_t contourIndex, const Platform::Vector3& position,
    const Platform::Ref<Platform::GameObject>& dotTemplate, bool last,
    const NumbersGameConfig& config, const Platform::Ref<Platform::Transform>& parent,
    std::int32_t labelNumber, const Platform::Vector2& direction, const Platform::Vector2& size,
    bool excludeFirst) {
  // A configuration without middle points makes every point a dot.
  const std::int32_t middle = std::max(1, config.ControlMiddlePointCount);
  std::shared_ptr<ControlPointController> point;
  Platform::Ref<Platform::GameObject> instance;
  // Only each middle-th point gets a dot: with a ControlMiddlePointCount of 5, indices 0, 5 and 10
  // have one and 1 to 4 do not. The points between, and all points when there is no template, get
  // a controller with a null view that still answers hit tests.
  if (index % middle != 0 || !dotTemplate) {
    point = std::make_shared<ControlPointController>(nullptr);
  } else {
    instance = Platform::Object::Instantiate(dotTemplate);
    instance->Transform()->SetParent(parent, true);
    instance->Transform()->SetPosition(position);
    point = std::make_shared<ControlPointController>(
        instance->GetComponent<NumbersControlPointInformer>());
  }
  point->_config = config;
  point->_pointIndex = index;
  point->_countourPointIndex = contourIndex;
  if (const auto& view = point->Informer()) {
    view->Init(direction, size);
    // Dots sit at multiples of middle, so the division gives 0 only for index 0. With excludeFirst
    // that dot has an empty label.
    const std::string text =
        excludeFirst && index / middle == 0 ? std::string() : std::to_string(labelNumber);
    if (view->Label()) view->Label()->SetText(text);
    if (view->LabelShadow()) view->LabelShadow()->SetText(text);
    // Draws the initial state directly, since SetVisualState ignores a state that is already set
    // and would never apply it.
    point->StartRedraw(0.0f);
  }
  if (instance) {
    // The last dot starts switched off, and FadeTo switches it on when it is shown or hidden.
    instance->SetActive(!last);
    // Set after the parenting, which may have changed the local scale to keep the world size.
    instance->Transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (const auto& view = point->Informer(); view && view->ArrowSpriteRenderer())
      view->ArrowSpriteRenderer()->SetEnabled(false);
  }

  point->_drawPointGameObject = instance;
  point->_position = position;
  point->_boxSize = size;
  point->_state = DrawPointState::NotMarked;
  // Stored with length 1, so (3, 4) becomes (0.6, 0.8). A direction that is too short becomes the
  // zero vector.
  point->_boxDirection = direction.Magnitude() > kDotMinDirectionLength
                             ? direction / direction.Magnitude()
                             : Platform::Vector2(0.0f, 0.0f);
  point->_angle = Quarn::Vector2Util::SignedAngle(point->_boxDirection, {0.0f, 1.0f});
  return point;
}

ControlPointController::ControlPointController(Platform::Ref<NumbersControlPointInformer> informer)
    : ControllerBase<NumbersControlPointInformer>(std::move(informer)) {}

ControlPointController::~ControlPointController() {
  // Their callbacks reach this controller.
  _alphaTween.Kill();
  _redrawTween.Kill();
}

// Asking for the current state again does nothing, so a running redraw is not restarted. The
// effect panel comes on only for a timed change to Active, so a state applied at once stays
// without it.
void ControlPointController::SetVisualState(ControlPointVisualState state, float duration) {
  if (!informer_ || state == _visualState) return;
  _visualState = state;
  StartRedraw(duration);
  if (state == ControlPointVisualState::Active && duration > 0.0f && informer_->FxPanel())
    informer_->FxPanel()->SetActive(true);
}

void ControlPointController::StartRedraw(float duration) {
  if (!informer_) return;
  const ControlPointVisualSettings* found = DotSettingsFor(*informer_, _visualState);
  if (!found) return;
  // Copied because the tween's callbacks use the settings long after this method has returned.
  const ControlPointVisualSettings settings = *found;
  const auto& view = informer_;
  // Two redraws at once would write the same colours, so the old one ends before either path
  // below.
  _redrawTween.Kill();
  if (duration <= kDotNoDuration) {
    if (view->BackgroundSprite()) view->BackgroundSprite()->SetSprite(settings.Background);
    if (view->ShadowSprite()) view->ShadowSprite()->SetSprite(settings.Background);
    FinishDraw(settings);
    return;
  }

  // Hands the sprite now on display to the renderer that will fade it out.
  const auto shown = [](const Platform::Ref<Platform::SpriteRenderer>& from,
                        const Platform::Ref<Platform::SpriteRenderer>& to) {
    if (!to) return;
    to->SetSprite(from ? from->Sprite() : nullptr);
    to->SetEnabled(true);
  };
  // This has to come before the new sprites are set, or the new picture would fade out over
  // itself.
  shown(view->BackgroundSprite(), view->PrevBackgroundSprite());
  shown(view->ShadowSprite(), view->PrevShadowSprite());
  if (view->BackgroundSprite()) view->BackgroundSprite()->SetSprite(settings.Background);
  if (view->ShadowSprite()) view->ShadowSprite()->SetSprite(settings.Background);

  const auto colorOf = [](const auto& renderer) {
    return renderer ? renderer->Color() : Platform::Color::White();
  };
  // The starting colours are taken once. Read inside the tween they would already be mixed, and
  // each step would build on the last.
  const Platform::Color label = colorOf(view->Label());
  const Platform::Color shadowLabel = colorOf(view->LabelShadow());
  const Platform::Color background = colorOf(view->BackgroundSprite());
  const Platform::Color shadow = colorOf(view->ShadowSprite());
  _redrawTween =
      Platform::Tweens::To(
          [this, view, settings, label, shadowLabel, background, shadow](float t) {
            const float k = std::clamp(t, 0.0f, 1.0f);
            // Read at every step and not captured, so a Show or Hide running at the same time
            // carries through.
            const float alpha = _currentShowAlpha;
            if (view->Label())
              view->Label()->SetColor(DotLerpRgb(label, settings.LabelColor, k, alpha));
            if (view->LabelShadow())
              view->LabelShadow()->SetColor(DotLerpRgb(shadowLabel, settings.ShadowColor, k, alpha));
            // The new sprite gains what the previous one loses: at t = 0.25 with a shown alpha of
            // 0.8, the new one has 0.2 and the previous one 0.6.
            if (view->BackgroundSprite())
              view->BackgroundSprite()->SetColor(DotColorWithAlpha(background, alpha * t));
            if (view->ShadowSprite()) view->ShadowSprite()->SetColor(DotColorWithAlpha(shadow, alpha * t));
            if (view->PrevBackgroundSprite())
              view->PrevBackgroundSprite()->SetColor(DotColorWithAlpha(background, alpha * (1.0f - t)));
            if (view->PrevShadowSprite())
              view->PrevShadowSprite()->SetColor(DotColorWithAlpha(shadow, alpha * (1.0f - t)));
          },
          0.0f, 1.0f, duration)
          .SetTarget(Platform::Ref<Platform::Object>(view))
          .OnComplete([this, settings] { FinishDraw(settings); });
}

// Both the immediate and the timed redraw end here, with the labels on the state's exact colours
// and the fading copies switched off.
void ControlPointController::FinishDraw(const ControlPointVisualSettings& settings) {
  const auto& view = informer_;
  if (!view) return;
  if (view->Label()) view->Label()->SetColor(settings.LabelColor);
  if (view->LabelShadow()) view->LabelShadow()->SetColor(settings.ShadowColor);
  if (view->PrevBackgroundSprite()) view->PrevBackgroundSprite()->SetEnabled(false);
  if (view->PrevShadowSprite()) view->PrevShadowSprite()->SetEnabled(false);
}

void ControlPointController::Show(float duration) { FadeTo(1.0f, duration); }

void ControlPointController::Hide(float duration) { FadeTo(0.0f, duration); }

void ControlPointController::FadeTo(float alpha, float duration) {
  if (!informer_) return;
  // Hidden dots stay active: the sticker fades them back in later.
  if (_drawPointGameObject) _drawPointGameObject->SetActive(true);
  _alphaTween.Kill();
  if (duration <= kDotNoDuration) {
    SetAlpha(alpha);
    return;
  }
  // Starts from the alpha reached so far, so a Hide that interrupts a Show at 0.4 runs from 0.4 to
  // 0 without a jump.
  _alphaTween =
      Platform::Tweens::To([this](float a) { SetAlpha(a); }, _currentShowAlpha, alpha, duration)
          .SetTarget(Platform::Ref<Platform::Object>(informer_))
          .OnComplete([this, alpha] { SetAlpha(alpha); });
}

void ControlPointController::SetAlpha(float alpha) {
  // Stored before the checks, so the value is kept even when there is no view or no settings to
  // draw it with.
  _currentShowAlpha = alpha;
  if (!informer_) return;
  const ControlPointVisualSettings* settings = DotSettingsFor(*informer_, _visualState);
  if (!settings) return;
  // The labels scale their state's own alpha: 0.5 shown with a label alpha of 0.8 gives 0.4. The
  // sprites below take the shown alpha as it is.
  SetDotAlphaOf(informer_->Label(), alpha * settings->LabelColor.a);
  SetDotAlphaOf(informer_->LabelShadow(), alpha * settings->ShadowColor.a);
  for (const auto& sprite :
       informer_->GameObject()->GetComponentsInChildren<Platform::SpriteRenderer>(true))
    SetDotAlphaOf(sprite, alpha);
}

void ControlPointController::SetDirectionAndEnableArrow(const Platform::Vector3& target) {
  if (!informer_ || !informer_->ArrowSpriteRenderer()) return;
  const auto& arrow = informer_->ArrowSpriteRenderer();
  arrow->SetEnabled(true);
  const auto transform = arrow->Transform();
  Platform::Vector3 toTarget = target - transform->Position();
  // The height difference is dropped so that the angle is measured purely in the drawing plane.
  toTarget.z = 0.0f;
  const float angle =
      DiskPanelController::SignedAngle({0.0f, 1.0f, 0.0f}, toTarget, {0.0f, 0.0f, 1.0f});
  // The angle is counted from straight up and added to the arrow's present rotation, so the arrow
  // is expected to point up before the call.
  transform->Rotate({0.0f, 0.0f, angle}, Platform::Space::Self);
}

void ControlPointController::Scale(float scale) {
  // Kept even for points without a dot, because the hit area grows and shrinks with it.
  _scale = scale;
  if (!informer_ || !_drawPointGameObject) return;
  _drawPointGameObject->Transform()->SetLocalScale({scale, scale, scale});
  informer_->SetScale(scale);
}

bool ControlPointController::IsPointInArea(const Platform::Vector3& worldPoint) const {
  // The box's y axis runs along the contour, its x axis across it.
  const Platform::Vector2 offset(worldPoint.x - _position.x, worldPoint.y - _position.y);
  // The offset is turned into the box's own axes, so the test below is two plain comparisons.
  const Platform::Vector2 local = Quarn::Vector2Util::Rotate(offset, -_angle);
  // The sizes are half extents and the edges count as inside: a box of (0.5, 1) at scale 2 reaches
  // 1 to either side across and 2 along.
  return std::abs(local.x) <= _boxSize.x * _scale && std::abs(local.y) <= _boxSize.y * _scale;
}

void ControlPointController::Destroy() {
  if (!informer_ || !_drawPointGameObject) return;
  // Switched off first, so the dot disappears at once, whenever the engine carries out the
  // removal.
  _drawPointGameObject->SetActive(false);
  Platform::Object::Destroy(_drawPointGameObject);
}

}  // namespace Velmoor::App::Numbers
