#pragma once
// Tween helpers: tweens are the app's timers as well as its animations.
//
// Kill helpers: a null, finished or already killed tween is ignored. With `complete` the tween
// first jumps to its end and its completion runs before the call returns; without it the tween
// stops where it is and its completion never runs.
//
// Hint effects: a blink wave (0 → 1 → 0 once per blink), an elastic ping of an object's scale, a
// scale-up appearance, glows that blink an outline child (named "Outline" by default) or a
// renderer, and tweens that scroll a list until an item is in view. A glow's completion runs once:
// at its natural end or when killed with complete. Sprite renderers and materials start at their
// own colour and dip towards the min-alpha colour in each blink; UI graphics, text labels and the
// forms with an initial alpha start faint and rise to their own colour. These tweens have no
// target (kill by target does not reach them); they are stopped through their handles, and a
// destroyed renderer simply stops being painted. Main thread only.

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Component;
class Graphic;
class Image;
class Material;
class RectTransform;
class RichTextLabel;
class ScrollRect;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Engine {

struct TweenUtil {
  static constexpr std::string_view OutlineName = "Outline";

  // ---- kill -----------------------------------------------------------------------------------

  static void TryKill(const Platform::Tween& tween, bool complete = false);
  static void KillIfActive(const Platform::Tween& tween, bool complete = false);
  // TryKill, then the caller's variable becomes null whether or not anything was killed.
  template <class T>
  static void KillAndClear(T& tween, bool complete = false) {
    TryKill(tween, complete);
    tween = nullptr;
  }

  // ---- waves and scale effects ----------------------------------------------------------------

  // A float tween from 0 to 2 × times over `duration` whose setter gets the blink wave of the
  // value; the library's default ease applies. A fractional `times` ends part-way in a blink.
  static Platform::Tween Blink(float times, float duration, Base::Action<float> setter);
  // A punch of the local scale by (scale, scale, scale): 0.6 s, vibrato 10, elasticity 1.
  static void PingObject(const Platform::Ref<Platform::GameObject>& object, float scale = 0.2f);
  static void PingObject(const Platform::Ref<Platform::Component>& component, float scale = 0.2f);
  // Local scale zero now, then a tween of it to `defaultScale`.
  static Platform::Tween BumpAppearObject(const Platform::Ref<Platform::GameObject>& object,
                                          float duration = 0.6f,
                                          const Platform::Vector3& defaultScale = {},
                                          Platform::Ease easing = Platform::Ease::OutBounce);
  // Shows the outline child, then pings by local scale x ÷ 5.
  static void PingAndOutline(const Platform::Ref<Platform::GameObject>& object);
  static void PingAndOutline(const Platform::Ref<Platform::Component>& component);
  static void DeactivateOutline(const Platform::Ref<Platform::GameObject>& object,
                                std::string_view outLineName = OutlineName);
  static void DeactivateOutline(const Platform::Ref<Platform::Component>& component);
  // Pings by local scale x × pingScale, then glows the outline child's sprite renderer and stays.
  static void PingAndGlowOutlineAndStay(const Platform::Ref<Platform::GameObject>& object,
                                        float pingScale = 0.1f, float duration = 2.0f,
                                        std::string_view outLineName = OutlineName);
  static void PingAndGlowOutlineAndStay(const Platform::Ref<Platform::Component>& component,
                                        float pingScale = 0.1f, float duration = 2.0f,
                                        std::string_view outLineName = OutlineName);
  // Pings by local scale x × pingScale, then GlowOutline with 3 blinks from alpha 0.
  static void PingAndGlowOutline(const Platform::Ref<Platform::GameObject>& object,
                                 float pingScale = 0.1f, float duration = 2.0f);
  static void PingAndGlowOutline(const Platform::Ref<Platform::Component>& component,
                                 float pingScale = 0.1f, float duration = 2.0f);

  // ---- glows ----------------------------------------------------------------------------------

  // Each renderer's alpha dips to minAlpha in every blink; alpha 1 at the end, then onComplete.
  static Platform::Tween GlowOutlineAndStay(
      const std::vector<Platform::Ref<Platform::SpriteRenderer>>& spriteRenderers,
      float duration = 2.0f, float minAlpha = 0.4f, Base::Action<> onComplete = {});
  // Shown; dips from its own colour; its own colour at the end, then onComplete.
  static Platform::Tween GlowOutlineAndStay(const Platform::Ref<Platform::SpriteRenderer>& renderer,
                                            float duration = 2.0f, Base::Action<> onComplete = {},
                                            float minAlpha = 0.4f);
  // Shown; rises to its own colour; its own colour at the end, then onComplete.
  static Platform::Tween GlowOutlineAndStay(const Platform::Ref<Platform::Graphic>& image,
                                            float duration = 2.0f, Base::Action<> onComplete = {},
                                            float minAlpha = 0.4f);
  static Platform::Tween BlinkText(const Platform::Ref<Platform::RichTextLabel>& text,
                                   float duration = 2.0f, Base::Action<> onComplete = {},
                                   float minAlpha = 0.4f);
  // The material's main colour dips from its own; its own at the end, then onComplete.
  static Platform::Tween GlowOutline(const Platform::Ref<Platform::Material>& material,
                                     float duration = 2.0f, float minAlpha = 0.4f,
                                     Base::Action<> onComplete = {});
  // The outline child shown, from alpha initialAlpha rising to its own colour `times` times; at
  // the end alpha initialAlpha and the child hidden.
  static Platform::Tween GlowOutline(const Platform::Ref<Platform::GameObject>& object,
                                     float duration = 2.0f, float minAlpha = 0.4f,
                                     float initialAlpha = 0.0f,
                                     std::string_view outLineName = OutlineName, float times = 3);
  // Shown, from alpha initialAlpha rising to its own colour; alpha 1 at the end, still shown.
  static Platform::Tween GlowSpriteAndStay(const Platform::Ref<Platform::SpriteRenderer>& renderer,
                                           float duration = 2.0f, float initialAlpha = 0.0f,
                                           float minAlpha = 0.4f);
  // The object's own sprite renderer, as above.
  static void GlowSpriteAndStay(const Platform::Ref<Platform::GameObject>& object,
                                float duration = 2.0f, float initialAlpha = 0.0f,
                                float minAlpha = 0.4f);
  // The outline child's first T: a sprite renderer glows as a sprite renderer, a UI image as a UI
  // graphic; anything else (or no T) gives none and changes nothing.
  template <class T>
  static Platform::Tween GlowOutlineAndStay(const Platform::Ref<Platform::GameObject>& object,
                                            float duration = 2.0f, float minAlpha = 0.4f,
                                            std::string_view outLineName = OutlineName,
                                            Base::Action<> onComplete = {}) {
    const Platform::Ref<Platform::Object> found =
        OutlineChild(object, outLineName)->template GetComponent<T>();
    return GlowFound(found, duration, minAlpha, std::move(onComplete));
  }
  // GlowOutlineAndStay<SpriteRenderer> on the component's object, "Outline", no callback.
  template <class C>
  requires(std::is_base_of_v<Platform::Component, C> && !std::is_base_of_v<Platform::Graphic, C> &&
           !std::is_base_of_v<Platform::SpriteRenderer,
                              C>) static void GlowOutlineAndStay(const Platform::Ref<C>& component,
                                                                 float duration = 2.0f,
                                                                 float minAlpha = 0.4f) {
    GlowOutlineAndStay<Platform::SpriteRenderer>(component->GameObject(), duration, minAlpha);
  }

  // ---- stopping a blink -----------------------------------------------------------------------

  // Kills every tween targeting the renderer, alpha 1, its object's active flag := active.
  static void StopSpriteBlink(const Platform::Ref<Platform::SpriteRenderer>& renderer, bool active);
  // Only when the variable is set: KillAndClear on it, then the form above.
  static void StopSpriteBlink(const Platform::Ref<Platform::SpriteRenderer>& renderer,
                              Platform::Tween& tween, bool active);
  // With an array: its entry's tween killed, the outline reset and hidden; the entry stays set.
  static void StopOutlineBlink(const Platform::Ref<Platform::SpriteRenderer>& outline, int index,
                               const std::vector<Platform::Tween>* tweens);
  // Only when the variable is set: KillAndClear, kill by target, alpha 1, active flag.
  static void StopTextBlink(const Platform::Ref<Platform::RichTextLabel>& text,
                            Platform::Tween& tween, bool active);

  // ---- scroll tweens --------------------------------------------------------------------------

  // Scrolls vertically for 1 s until the item stands where the content's top stood; none while
  // the list moves faster than 0.01 on an axis or when the item is already in the viewport.
  // positionCoef has no effect.
  static Platform::Tween ScrollItemToVisibility(
      const Platform::Ref<Platform::ScrollRect>& scrollRect,
      const Platform::Ref<Platform::RectTransform>& item, float positionCoef = 0.0f,
      Platform::Ease ease = Platform::Ease::InOutCubic);
  // Scrolls for 1 s until the item stands at `positionCoef` of the viewport along the axis; none
  // while the list moves or when the content already stands there.
  static Platform::Tween ScrollItemToVisiblePosition(
      const Platform::Ref<Platform::ScrollRect>& scrollRect,
      const Platform::Ref<Platform::RectTransform>& item, float positionCoef = 0.0f,
      bool isVertical = true, Platform::Ease ease = Platform::Ease::InOutCubic);
  // Within 5 units of where ScrollItemToVisiblePosition would put it vertically.
  static bool IsItemInDesiredPosition(const Platform::Ref<Platform::ScrollRect>& scrollRect,
                                      const Platform::Ref<Platform::RectTransform>& item,
                                      float positionCoef);

  // The blink wave for a tween value v in [0, 2 × times].
  static float BlinkWave(float v);

 private:
  static Platform::Ref<Platform::GameObject> OutlineChild(
      const Platform::Ref<Platform::GameObject>& object, std::string_view name);
  static Platform::Tween GlowFound(const Platform::Ref<Platform::Object>& found, float duration,
                                   float minAlpha, Base::Action<> onComplete);
};

}  // namespace Quarn::Engine
