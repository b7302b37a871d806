#pragma once
// UIPaginatorBase: an endless carousel of pages made of two page objects recycled for any number
// of slides. The pages follow the finger horizontally, snap to a page on release, slide on by
// themselves after SlideShowDelay, and can be driven by taps; vertical drags go to an enclosing
// scroll view. Listeners supply the content: the slider moves the two pages and reports which
// slide each shows (OnTransitionEvent: t, left slide, right slide).
//
// Position: P (CurrentOffsetLong) counts ten-thousandths of a page (UnitsPerPage). With N slides
// the left page shows L = (P div units) mod N, the right one L + 1 (0 after the last), and the
// left page has moved out by t = (P mod units) / units. P is never negative: N × units is added
// whenever an update would make it so. With N = 0 there is no slide: L = R = 0 and no transition
// is reported.
//
// The slide show is a chain of tween sequences on unscaled time, each starting the next; a
// drag, a tap, an arrow or an indicator kills the running one and the chain restarts after the
// resulting slide. Only the mouse and the first touch drag. Set-up (two pages from the template,
// the panel's input entries, the first UpdatePageCounts) runs when the component is created.
// Main thread only.

#include <cstdint>
#include <memory>

#include "framework/engine/scene/FloatChangeBuffer.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class PointerEventData;
class ScrollRect;
}  // namespace Platform

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

// The two pages, left and right, once made.
using OnPageTransitionEngineEvent =
    Platform::InspectorEvent<Platform::Ref<Platform::RectTransform>,
                             Platform::Ref<Platform::RectTransform>>;
// t, the left slide and the right slide.
using OnTransitionEngineEvent = Platform::InspectorEvent<float, int, int>;

class UIPaginatorBase : public Platform::UIBehaviour {
 public:
  enum class State : std::int32_t { Nothing = 0, Start = 1, Slide = 2, Scroll = 3 };

  int SlideCount() const noexcept { return _slideCount; }
  // Then UpdatePageCounts.
  void SetSlideCount(int count);
  std::int64_t CurrentOffsetLong() const noexcept { return _currentOffsetLong; }
  // A negative value gets N × units added; nothing is redrawn.
  void SetCurrentOffsetLong(std::int64_t value);
  int LeftImageIndex() const;
  int RightImageIndex() const;
  State CurrentState() const noexcept { return _state; }
  const Platform::Tween& CurrentTween() const noexcept { return _currentTween; }
  const Platform::Ref<Platform::RectTransform>& LeftPage() const noexcept { return _leftTransform; }
  const Platform::Ref<Platform::RectTransform>& RightPage() const noexcept {
    return _rightTransform;
  }

  // Redraw, then the slide show (one slide in the index direction, after the delay).
  virtual void UpdatePageCounts();
  // Places the pages and reports the transition; returns t.
  virtual float Redraw();
  void ForceRedraw() { Redraw(); }
  void StartSlide(bool withDelay, int slideIndexDelta, float timeScale);
  // -1 when flipping for right-to-left languages and the current language is one, else 1.
  int GetIndexDirection() const;

  void OnSlideBeginDrag(Platform::PointerEventData& data);
  void OnDragSlide(Platform::PointerEventData& data);
  void OnSlideEndDrag(Platform::PointerEventData& data);
  void OnSlideClicked(Platform::PointerEventData& data);

  float SlideShowDelay = 0.0f;
  float SlideAnimationDuration = 0.5f;
  OnPageTransitionEngineEvent OnCreation;
  OnTransitionEngineEvent OnTransitionEvent;
  bool DontSlideOnClick = false;
  Platform::InspectorEvent<> OnSlideOrButtonClick;

 protected:
  UIPaginatorBase() = default;

  void Awake() override;
  void OnDestroy() override;
  // The pages, the panel's input entries and the first UpdatePageCounts (once).
  void SetUp();
  bool IsSetUp() const noexcept { return setUp_; }
  void KillCurrentTween();
  bool FlipsForRightToLeft() const;

  // What a derived slider changes.
  virtual std::int64_t UnitsPerPage() const { return kUnitsPerPage; }
  virtual float DragGain() const { return static_cast<float>(_offsetSensitivity); }
  virtual bool SlidesOnClick() const { return !DontSlideOnClick; }

  static constexpr std::int64_t kUnitsPerPage = 10000;

  int _slideCount = 0;
  int _offsetSensitivity = 200;
  Platform::Ref<Platform::RectTransform> _pagePanel;
  Platform::Ref<Platform::GameObject> _pageTemplate;
  Platform::Ref<Platform::ScrollRect> _scrollRect;
  bool _flipDirectionForRtlLanguages = false;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  // P := start + (end − start) × trunc(v) div units (kept non-negative), then Redraw.
  void MoveBetween(std::int64_t start, std::int64_t end, float v);
  std::int64_t Wrapped(std::int64_t value) const;
  void DispatchBeginDrag(Platform::PointerEventData& data);
  void DispatchDrag(Platform::PointerEventData& data);
  void DispatchEndDrag(Platform::PointerEventData& data);

  Velmoor::Lib::Util::FloatChangeBuffer _deltaChangeBuffer{10};
  Platform::Vector2 _offsetMin;
  Platform::Vector3 _pageSize;
  std::int64_t _currentOffsetLong = 0;
  Platform::Tween _currentTween;
  Platform::Ref<Platform::RectTransform> _leftTransform;
  Platform::Ref<Platform::RectTransform> _rightTransform;
  State _state = State::Nothing;
  bool setUp_ = false;
};

}  // namespace Velmoor::App
