/*
 * Builds blinking, pinging and scrolling effects on top of the tween library. Glows run through
 * Blink, which turns the tween value into a weight between 0 and 1 that sets a colour or alpha; a
 * completion step then paints the resting look. Forms that take an object or a component resolve
 * it to a renderer or an outline child and hand over to the form that does the work. Stopping a
 * blink means killing its handle first and then resetting alpha and visibility by hand, because a
 * plain kill skips the completion step. Scroll tweens move a list's content from a captured start
 * position.
 */
#include "framework/engine/TweenUtil.h"

#include <cmath>
#include <memory>

#include "framework/core/utilities/ColorUtils.h"
#include "framework/engine/EngineUtil.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Quarn::Engine {

using Platform::Color;
using Platform::Ref;
using Platform::Tween;
using Platform::Vector2;
using Platform::Vector3;

namespace {

constexpr int kGlowBlinks = 3;

Color Blend(const Color& a, const Color& b, float w) {
  // Clamping keeps the result between the two colours. For alphas 1 and 0.4, a weight of 0.5 gives
  // 1 + (0.4 - 1) * 0.5 = 0.7.
  w = Platform::Mathf::Clamp01(w);
  return {a.r + (b.r - a.r) * w, a.g + (b.g - a.g) * w, a.b + (b.b - a.b) * w,
          a.a + (b.a - a.a) * w};
}

void Show(const Ref<Platform::Component>& component) {
  if (component) component->GameObject()->SetActive(true);
}

void SetAlpha(const Ref<Platform::SpriteRenderer>& renderer, float alpha) {
  renderer->SetColor(ColorUtils::WithAlpha(renderer->Color(), alpha));
}

// A glow of a target's colour that ends at its own colour, then onComplete: it starts at the
// min-alpha colour and, in each blink, dips from its own colour towards it or (rising) rises from
// it to its own colour.
template <class T>
Tween GlowAndRestore(const Ref<T>& target, float duration, float minAlpha, bool rising,
                     Base::Action<> onComplete) {
  // The target must be live here, as its colour is read at once; later steps test it because it
  // may be destroyed while the tween runs. A glow started while another has the target faded would
  // take the faded colour for its own, so stop the earlier one first.
  const Color own = target->Color();
  const Color faint = ColorUtils::WithAlpha(own, minAlpha);
  target->SetColor(faint);
  // The wave starts at weight 0, so `from` is what the first tick paints and `to` is reached at
  // the middle of each blink.
  const Color from = rising ? faint : own;
  const Color to = rising ? own : faint;
  return TweenUtil::Blink(kGlowBlinks, duration,
                          [target, from, to](float w) {
                            if (target) target->SetColor(Blend(from, to, w));
                          })
      .OnComplete([target, own, onComplete = std::move(onComplete)] {
        // Three whole blinks end at weight 0, which for a rising glow is the faint colour, so the
        // own colour has to be painted back here. This precedes the callback, which therefore
        // finds the target restored, and the callback runs even if the target is gone.
        if (target) target->SetColor(own);
        if (onComplete) onComplete();
      });
}

}  // namespace

// ---- kill ---------------------------------------------------------------------------------------

void TweenUtil::TryKill(const Tween& tween, bool complete) {
  if (tween != nullptr && tween.IsActive()) tween.Kill(complete);
}

void TweenUtil::KillIfActive(const Tween& tween, bool complete) {
  if (tween.IsActive()) tween.Kill(complete);
}

// ---- waves and scale effects --------------------------------------------------------------------

float TweenUtil::BlinkWave(float v) {
  // Taking the remainder by floor folds v into [0, 2), also for negative values; the second half
  // then runs backwards. So 2.5 gives 0.5, 3.5 gives r = 1.5 and again 0.5, and 6 gives 0.
  const float r = v - 2.0f * std::floor(v / 2.0f);
  return r < 1.0f ? r : 2.0f - r;
}

Tween TweenUtil::Blink(float times, float duration, Base::Action<float> setter) {
  // Each blink covers 2 units of v. Three blinks run from 0 to 6 with peaks at 1, 3 and 5, while
  // 1.5 blinks stop at 3, on a peak.
  return Platform::Tweens::To([setter = std::move(setter)](float v) { setter(BlinkWave(v)); }, 0.0f,
                              2.0f * times, duration);
}

void TweenUtil::PingObject(const Ref<Platform::GameObject>& object, float scale) {
  Platform::Tweens::PunchScale(object->Transform(), {scale, scale, scale}, 0.6f, 10, 1.0f);
}

void TweenUtil::PingObject(const Ref<Platform::Component>& component, float scale) {
  PingObject(component->GameObject(), scale);
}

Tween TweenUtil::BumpAppearObject(const Ref<Platform::GameObject>& object, float duration,
                                  const Vector3& defaultScale, Platform::Ease easing) {
  // Zeroed before the tween exists, so the object is not seen at its old size before the first
  // tick.
  object->Transform()->SetLocalScale(Vector3::Zero());
  return Platform::Tweens::Scale(object->Transform(), defaultScale, duration).SetEase(easing);
}

Ref<Platform::GameObject> TweenUtil::OutlineChild(const Ref<Platform::GameObject>& object,
                                                  std::string_view name) {
  // The child must exist under that name, since the lookup result is used directly.
  return object->Transform()->Find(name)->GameObject();
}

void TweenUtil::PingAndOutline(const Ref<Platform::GameObject>& object) {
  OutlineChild(object, OutlineName)->SetActive(true);
  // The punch is sized relative to the object: a local scale x of 2 gives 0.4. The scale is read
  // at the call, so during a running ping it is the momentary one.
  PingObject(object, object->Transform()->LocalScale().x / 5.0f);
}

void TweenUtil::PingAndOutline(const Ref<Platform::Component>& component) {
  PingAndOutline(component->GameObject());
}

void TweenUtil::DeactivateOutline(const Ref<Platform::GameObject>& object,
                                  std::string_view outLineName) {
  OutlineChild(object, outLineName)->SetActive(false);
}

void TweenUtil::DeactivateOutline(const Ref<Platform::Component>& component) {
  DeactivateOutline(component->GameObject());
}

void TweenUtil::PingAndGlowOutlineAndStay(const Ref<Platform::GameObject>& object, float pingScale,
                                          float duration, std::string_view outLineName) {
  PingObject(object, object->Transform()->LocalScale().x * pingScale);
  // The explicit type selects the form that looks up a component on the outline child. It reaches
  // the renderer form through GlowFound, and that is where the child gets shown.
  GlowOutlineAndStay<Platform::SpriteRenderer>(object, duration, 0.4f, outLineName);
}

void TweenUtil::PingAndGlowOutlineAndStay(const Ref<Platform::Component>& component,
                                          float pingScale, float duration,
                                          std::string_view outLineName) {
  PingAndGlowOutlineAndStay(component->GameObject(), pingScale, duration, outLineName);
}

void TweenUtil::PingAndGlowOutline(const Ref<Platform::GameObject>& object, float pingScale,
                                   float duration) {
  PingObject(object, object->Transform()->LocalScale().x * pingScale);
  // Unlike the staying variant, this glow hides the outline child when it completes. The handle is
  // not returned, so the caller cannot stop it early.
  GlowOutline(object, duration, 0.4f, 0.0f, OutlineName, kGlowBlinks);
}

void TweenUtil::PingAndGlowOutline(const Ref<Platform::Component>& component, float pingScale,
                                   float duration) {
  PingAndGlowOutline(component->GameObject(), pingScale, duration);
}

// ---- glows --------------------------------------------------------------------------------------

Tween TweenUtil::GlowOutlineAndStay(const std::vector<Ref<Platform::SpriteRenderer>>& renderers,
                                    float duration, float minAlpha, Base::Action<> onComplete) {
  return Blink(kGlowBlinks, duration,
               [renderers, minAlpha](float w) {
                 // The list is captured by value, so later changes to the caller's vector have no
                 // effect, and empty or destroyed entries are skipped. Only alpha is written,
                 // counted from 1 and not from the renderer's own alpha: with minAlpha 0.4, a
                 // weight of 0.5 gives 0.7.
                 for (const auto& r : renderers)
                   if (r) SetAlpha(r, 1.0f + (minAlpha - 1.0f) * w);
               })
      .OnComplete([renderers, onComplete = std::move(onComplete)] {
        for (const auto& r : renderers)
          if (r) SetAlpha(r, 1.0f);
        if (onComplete) onComplete();
      });
}

Tween TweenUtil::GlowOutlineAndStay(const Ref<Platform::SpriteRenderer>& renderer, float duration,
                                    Base::Action<> onComplete, float minAlpha) {
  Show(renderer);
  return GlowAndRestore(renderer, duration, minAlpha, false, std::move(onComplete));
}

Tween TweenUtil::GlowOutlineAndStay(const Ref<Platform::Graphic>& image, float duration,
                                    Base::Action<> onComplete, float minAlpha) {
  Show(image);
  return GlowAndRestore(image, duration, minAlpha, true, std::move(onComplete));
}

Tween TweenUtil::BlinkText(const Ref<Platform::RichTextLabel>& text, float duration,
                           Base::Action<> onComplete, float minAlpha) {
  Show(text.As<Platform::Component>());
  return GlowAndRestore(text, duration, minAlpha, true, std::move(onComplete));
}

Tween TweenUtil::GlowOutline(const Ref<Platform::Material>& material, float duration,
                             float minAlpha, Base::Action<> onComplete) {
  // There is no Show step here: a material has no scene object to activate.
  return GlowAndRestore(material, duration, minAlpha, false, std::move(onComplete));
}

Tween TweenUtil::GlowOutline(const Ref<Platform::GameObject>& object, float duration,
                             float minAlpha, float initialAlpha, std::string_view outLineName,
                             float times) {
  const Ref<Platform::GameObject> child = OutlineChild(object, outLineName);
  const auto renderer = child->GetComponent<Platform::SpriteRenderer>();
  child->SetActive(true);
  // Read before the initial alpha is painted; otherwise the blinks would peak at that alpha.
  const Color own = renderer->Color();
  const Color faint = ColorUtils::WithAlpha(own, minAlpha);
  renderer->SetColor(ColorUtils::WithAlpha(own, initialAlpha));
  return Blink(times, duration,
               [renderer, faint, own](float w) {
                 // Weight 0 paints the faint colour, so the initial alpha lasts only until the
                 // first tick and the blinks then swing between minAlpha and the own colour.
                 if (renderer) renderer->SetColor(Blend(faint, own, w));
               })
      .OnComplete([renderer, child, initialAlpha] {
        // The renderer and the child are tested separately because either may have been destroyed
        // by now.
        if (renderer) SetAlpha(renderer, initialAlpha);
        if (child) child->SetActive(false);
      });
}

Tween TweenUtil::GlowSpriteAndStay(const Ref<Platform::SpriteRenderer>& renderer, float duration,
                                   float initialAlpha, float minAlpha) {
  Show(renderer);
  const Color own = renderer->Color();
  const Color faint = ColorUtils::WithAlpha(own, minAlpha);
  renderer->SetColor(ColorUtils::WithAlpha(own, initialAlpha));
  return Blink(kGlowBlinks, duration,
               [renderer, faint, own](float w) {
                 if (renderer) renderer->SetColor(Blend(faint, own, w));
               })
      .OnComplete([renderer] {
        // Ends at full alpha even if the renderer's own alpha was lower, whereas GlowAndRestore
        // returns to the own colour.
        if (renderer) SetAlpha(renderer, 1.0f);
      });
}

void TweenUtil::GlowSpriteAndStay(const Ref<Platform::GameObject>& object, float duration,
                                  float initialAlpha, float minAlpha) {
  GlowSpriteAndStay(object->GetComponent<Platform::SpriteRenderer>(), duration, initialAlpha,
                    minAlpha);
}

Tween TweenUtil::GlowFound(const Ref<Platform::Object>& found, float duration, float minAlpha,
                           Base::Action<> onComplete) {
  // The concrete type decides the direction of the glow: sprite renderers dip, images rise.
  // onComplete is moved only inside the branch taken.
  if (const auto sprite = found.As<Platform::SpriteRenderer>()) {
    return GlowOutlineAndStay(sprite, duration, std::move(onComplete), minAlpha);
  }
  if (const auto image = found.As<Platform::Image>()) {
    // The conversion to Graphic selects the rising overload.
    return GlowOutlineAndStay(Ref<Platform::Graphic>(image), duration, std::move(onComplete),
                              minAlpha);
  }
  // No tween is created, so onComplete never runs; callers must not wait for it.
  return nullptr;
}

// ---- stopping a blink ---------------------------------------------------------------------------

void TweenUtil::StopSpriteBlink(const Ref<Platform::SpriteRenderer>& renderer, bool active) {
  // Killing comes before the alpha reset, so that no tween on this target can overwrite it on a
  // later tick.
  Platform::Tweens::Kill(renderer);
  SetAlpha(renderer, 1.0f);
  renderer->GameObject()->SetActive(active);
}

void TweenUtil::StopSpriteBlink(const Ref<Platform::SpriteRenderer>& renderer, Tween& tween,
                                bool active) {
  // A null handle leaves the renderer alone, so `active` is not applied either. A handle that is
  // set but already finished still leads to the full reset.
  if (tween == nullptr) return;
  KillAndClear(tween);
  StopSpriteBlink(renderer, active);
}

void TweenUtil::StopOutlineBlink(const Ref<Platform::SpriteRenderer>& outline, int index,
                                 const std::vector<Tween>* tweens) {
  if (tweens == nullptr) return;
  // StopSpriteBlink nulls the handle it is given, so it gets a copy and the const array stays as
  // it is. An index outside the array, negative ones included, makes at() throw std::out_of_range;
  // a null entry leaves the outline unchanged.
  Tween copy = tweens->at(static_cast<std::size_t>(index));
  StopSpriteBlink(outline, copy, false);
}

void TweenUtil::StopTextBlink(const Ref<Platform::RichTextLabel>& text, Tween& tween, bool active) {
  if (tween == nullptr) return;
  KillAndClear(tween);
  const auto component = text.As<Platform::Component>();
  // Killing by target and switching the object need the component view of the label; the alpha
  // reset goes through the label itself and happens either way.
  if (component) Platform::Tweens::Kill(component);
  text->SetColor(ColorUtils::WithAlpha(text->Color(), 1.0f));
  if (component) component->GameObject()->SetActive(active);
}

// ---- scroll tweens ------------------------------------------------------------------------------

namespace {

// A 1 s tween of the content's anchored position from `from` by `delta`.
Tween ScrollContent(const Ref<Platform::RectTransform>& content, const Vector2& from,
                    const Vector2& delta, Platform::Ease ease) {
  return Platform::Tweens::To(
             [content, from, delta](float v) {
               // Each tick computes the position from the captured start, so rounding does not add
               // up and other movement of the content is overwritten. Clamping stops an
               // overshooting ease from passing the end. From y = 50 with delta 300, v = 0.5 gives
               // 200.
               if (content)
                 content->SetAnchoredPosition(from + delta * Platform::Mathf::Clamp01(v));
             },
             0.0f, 1.0f, 1.0f)
      .SetEase(ease);
}

}  // namespace

Tween TweenUtil::ScrollItemToVisibility(const Ref<Platform::ScrollRect>& scrollRect,
                                        const Ref<Platform::RectTransform>& item,
                                        float /*positionCoef*/, Platform::Ease ease) {
  const auto content = scrollRect->Content();
  const Vector2 current = content->AnchoredPosition();
  const auto view = scrollRect->Transform();
  // Both heights are taken in the scroll view's local space to make them comparable. With the
  // content at 0 and the item at -300 the offset is +300, which lifts the item to where the
  // content stood; x stays unchanged.
  const float contentY = view->InverseTransformPoint(content->Position()).y;
  const float itemY = view->InverseTransformPoint(item->Position()).y;
  const Vector2 offset{0.0f, contentY - itemY};
  if (EngineUtil::HasAnyVelocity(scrollRect)) return nullptr;
  const auto viewport = scrollRect->ViewRect();
  const Vector3 p = viewport->Position();
  const Vector2 s = viewport->Rect().Size();
  const Vector3 itemPosition = item->Position();
  // Only the item's position is tested, not its size. The range starts at the viewport's position
  // and excludes the far edge: with p.y = 100 and a height of 400, y = 100 counts as inside and y
  // = 500 does not.
  if (p.x <= itemPosition.x && itemPosition.x < p.x + s.x && p.y <= itemPosition.y &&
      itemPosition.y < p.y + s.y) {
    return nullptr;
  }
  return ScrollContent(content, current, offset, ease);
}

Tween TweenUtil::ScrollItemToVisiblePosition(const Ref<Platform::ScrollRect>& scrollRect,
                                             const Ref<Platform::RectTransform>& item,
                                             float positionCoef, bool isVertical,
                                             Platform::Ease ease) {
  const auto content = scrollRect->Content();
  const Vector2 current = content->AnchoredPosition();
  const Vector2 target =
      UI::ScrollViewElementSnapper::GetTargetAnchor(scrollRect, item, positionCoef, isVertical);
  if (EngineUtil::HasAnyVelocity(scrollRect)) return nullptr;
  // Compares squared lengths, so the threshold is a distance of 0.00001 units. Callers must expect
  // a null tween when there is nothing to scroll.
  if ((target - current).SqrMagnitude() < 1e-10f) return nullptr;
  return ScrollContent(content, current, target - current, ease);
}

bool TweenUtil::IsItemInDesiredPosition(const Ref<Platform::ScrollRect>& scrollRect,
                                        const Ref<Platform::RectTransform>& item,
                                        float positionCoef) {
  const auto viewport = scrollRect->ViewRect();
  // The share of the free height (viewport minus item) that is subtracted below. For heights 600
  // and 100, positionCoef 0 subtracts 500, 0.5 subtracts 250 and 1 subtracts nothing.
  const float keep = 1.0f - positionCoef;
  const float value = item->Position().y - viewport->Position().y +
                      scrollRect->Content()->AnchoredPosition().y -
                      (keep * viewport->Rect().Height() - keep * item->Rect().Height());
  // The tolerance includes its limit: an item 480 above the viewport's position, with the content
  // at 15 and 500 subtracted, gives -5 and still counts as in place.
  return std::abs(value) <= 5.0f;
}

}  // namespace Quarn::Engine
