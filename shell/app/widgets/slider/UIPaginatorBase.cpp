/*
 * Keeps one number, _currentOffsetLong, as the carousel's position and derives from it where the
 * two pages sit and which slides they show. Drags, snaps and timed slides write that number and
 * then call Redraw, which moves the pages and tells the listeners. SetUp has to come first, since
 * it makes the pages and measures the rest offset and width that the later arithmetic uses. Timed
 * slides and snaps share one tween handle, so starting one kills the other, and a motion that runs
 * to its end asks for the next delayed slide.
 */
#include "shell/app/widgets/slider/UIPaginatorBase.h"

#include <cmath>

#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/TweenUtil.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App {

namespace {

using Platform::PointerEventData;
using Velmoor::Lib::Extensions::Extensions;

// Ids below 1 pass. The three drag dispatchers check this first, so a second finger cannot change
// _state in the middle of a drag.
bool IsSecondaryPagePointer(const PointerEventData& data) { return data.PointerId() >= 1; }

// x of a screen point in the world, through the camera at depth 0.
float WorldX(const Platform::Camera& camera, Platform::Vector2 screen) {
  return camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f}).x;
}

}  // namespace

void UIPaginatorBase::OnDestroy() {
  // The tween callbacks capture a plain this, so the tween must not outlive the component.
  _currentTween.Kill();
  UIBehaviour::OnDestroy();
}

void UIPaginatorBase::Awake() {
  UIBehaviour::Awake();
  SetUp();
}

void UIPaginatorBase::SetUp() {
  if (setUp_) return;
  // Returning before setUp_ is set leaves a later SetUp call free to try again.
  if (!_pagePanel || !_pageTemplate) {
    Platform::Debug::LogError("UIPaginatorBase needs a page panel and a page template", this);
    return;
  }
  setUp_ = true;
  const auto copy = [this] {
    const auto page =
        Platform::Object::Instantiate(_pageTemplate, _pagePanel.As<Platform::Transform>(), false);
    page->SetActive(true);
    return page->Transform().As<Platform::RectTransform>();
  };
  _leftTransform = copy();
  _rightTransform = copy();
  // Listeners receive the pages before UpdatePageCounts below reports the first transition, so
  // they can fill them in time.
  OnCreation.Invoke(_leftTransform, _rightTransform);
  _pageTemplate->SetActive(false);

  const auto trigger = Quarn::Engine::EngineUtil::GetOrAddComponent<Platform::EventTrigger>(
      _pagePanel->GameObject());
  Platform::Ref<UIPaginatorBase> self(this);
  // Wraps a member function as an event callback that does nothing once the component is gone or
  // when the event data has another type.
  const auto handler = [self](void (UIPaginatorBase::*member)(PointerEventData&)) {
    return [self, member](std::shared_ptr<PointerEventData> data) {
      if (self && data) ((*self).*member)(*data);
    };
  };
  using Type = Platform::EventTriggerType;
  Extensions::AssignEventHandler<PointerEventData>(trigger, Type::BeginDrag,
                                                   handler(&UIPaginatorBase::DispatchBeginDrag));
  Extensions::AssignEventHandler<PointerEventData>(trigger, Type::Drag,
                                                   handler(&UIPaginatorBase::DispatchDrag));
  Extensions::AssignEventHandler<PointerEventData>(trigger, Type::EndDrag,
                                                   handler(&UIPaginatorBase::DispatchEndDrag));
  Extensions::AssignEventHandler<PointerEventData>(trigger, Type::PointerClick,
                                                   handler(&UIPaginatorBase::OnSlideClicked));
  // The untouched left page gives the rest offset and the page width; Redraw and OnDragSlide
  // measure from these, so they are read before anything moves the page.
  _offsetMin = _leftTransform ? _leftTransform->OffsetMin() : Platform::Vector2{};
  _pageSize = {_leftTransform ? _leftTransform->Rect().Width() : 0.0f, 0.0f, 0.0f};
  UpdatePageCounts();
}

void UIPaginatorBase::SetSlideCount(int count) {
  _slideCount = count;
  UpdatePageCounts();
}

std::int64_t UIPaginatorBase::Wrapped(std::int64_t value) const {
  // Adding whole rounds leaves the shown slide unchanged: with 5 slides of 10000 units, -1500
  // becomes 48500, which is slide 4 moved out by 0.85.
  return value < 0 ? value + static_cast<std::int64_t>(_slideCount) * UnitsPerPage() : value;
}

void UIPaginatorBase::SetCurrentOffsetLong(std::int64_t value) {
  _currentOffsetLong = Wrapped(value);
}

int UIPaginatorBase::LeftImageIndex() const {
  if (_slideCount <= 0) return 0;
  // The position has no upper bound, so the remainder brings it back into range: 52500 with 5
  // slides is page 5, slide 0.
  const std::int64_t left = (_currentOffsetLong / UnitsPerPage()) % _slideCount;
  return static_cast<int>(left < 0 ? left + _slideCount : left);
}

int UIPaginatorBase::RightImageIndex() const {
  if (_slideCount <= 0) return 0;
  const int right = LeftImageIndex() + 1;
  return right > _slideCount - 1 ? 0 : right;
}

void UIPaginatorBase::UpdatePageCounts() {
  Redraw();
  StartSlide(true, GetIndexDirection(), 1.0f);
}

float UIPaginatorBase::Redraw() {
  const std::int64_t units = UnitsPerPage();
  const float t = static_cast<float>(_currentOffsetLong % units) / static_cast<float>(units);
  // With a width of 400 and a position of 12500, t is 0.25, so the left page sits 100 left of its
  // rest place and the right one 300 to the right of it.
  const Platform::Vector2 left = _offsetMin - Platform::Vector2{_pageSize.x * t, 0.0f};
  const Platform::Vector2 right = left + Platform::Vector2{_pageSize.x, 0.0f};
  if (_leftTransform) {
    // Giving both offsets the same value shifts the page without changing its size.
    _leftTransform->SetOffsetMin(left);
    _leftTransform->SetOffsetMax(left);
  }
  if (_rightTransform) {
    _rightTransform->SetOffsetMin(right);
    _rightTransform->SetOffsetMax(right);
  }
  if (_slideCount > 0) OnTransitionEvent.Invoke(t, LeftImageIndex(), RightImageIndex());
  return t;
}

void UIPaginatorBase::KillCurrentTween() { Quarn::Engine::TweenUtil::KillAndClear(_currentTween); }

void UIPaginatorBase::MoveBetween(std::int64_t start, std::int64_t end, float v) {
  // v runs from 0 to kUnitsPerPage whatever UnitsPerPage returns, so it is a progress measure and
  // not a distance. Multiplying before dividing keeps the integer steps fine, and v = 10000 lands
  // exactly on end.
  const auto steps = static_cast<std::int64_t>(std::trunc(v));
  _currentOffsetLong = Wrapped(start + (end - start) * steps / kUnitsPerPage);
  Redraw();
}

void UIPaginatorBase::StartSlide(bool withDelay, int slideIndexDelta, float timeScale) {
  // This return comes before the kill, so a delayed request that is refused leaves a running tween
  // alone. It is also where the slide show ends when the delay is 0 or there are fewer than two
  // slides.
  if (withDelay && (_slideCount <= 1 || SlideShowDelay == 0.0f)) return;
  _currentTween.Kill();
  Platform::Sequence sequence =
      Platform::Tweens::Sequence().SetUpdate(true).SetTarget(Platform::Ref<Platform::Object>(this));
  if (withDelay && SlideShowDelay > 0.0f) sequence.AppendInterval(SlideShowDelay);
  const std::int64_t units = UnitsPerPage();
  // The start is taken now, before the delay runs, and MoveBetween computes from it; after setting
  // the position by hand, restart the slide so that it counts from the new place.
  const std::int64_t start = _currentOffsetLong;
  // Dividing and multiplying again drops the part of a page: from 12500 with a delta of 1, 22500
  // becomes 20000, so an interrupted slide still ends on a whole page.
  const std::int64_t end = (start + slideIndexDelta * units) / units * units;
  sequence.Append(Platform::Tweens::To([this, start, end](float v) { MoveBetween(start, end, v); },
                                       0.0f, static_cast<float>(kUnitsPerPage),
                                       SlideAnimationDuration * timeScale)
                      .SetEase(Platform::Ease::Linear));
  // The direction is asked for again at each link of the chain, so a language change takes effect
  // with the next slide, and the time scale returns to 1.
  sequence.AppendCallback([this] { StartSlide(true, GetIndexDirection(), 1.0f); });
  _currentTween = sequence;
}

bool UIPaginatorBase::FlipsForRightToLeft() const {
  if (!_flipDirectionForRtlLanguages) return false;
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  return language && language->IsRightToLeft();
}

int UIPaginatorBase::GetIndexDirection() const { return FlipsForRightToLeft() ? -1 : 1; }

void UIPaginatorBase::DispatchBeginDrag(PointerEventData& data) {
  if (IsSecondaryPagePointer(data)) return;
  OnSlideBeginDrag(data);
  // The scroll view hears of the start before the direction is known, so it is ready if the drag
  // turns out to be vertical.
  if (_scrollRect) _scrollRect->OnBeginDrag(data);
}

void UIPaginatorBase::DispatchDrag(PointerEventData& data) {
  if (IsSecondaryPagePointer(data)) return;
  // The direction is decided once per drag, from the first event that has a camera; equal movement
  // on both axes counts as scrolling.
  if (_state == State::Start) {
    const auto camera = data.EnterEventCamera();
    if (!camera) return;
    const Platform::Vector3 now =
        camera->ScreenToWorldPoint({data.Position().x, data.Position().y, 0.0f});
    const Platform::Vector2 earlier = data.Position() - data.Delta();
    const Platform::Vector3 before = camera->ScreenToWorldPoint({earlier.x, earlier.y, 0.0f});
    _state = std::abs(now.x - before.x) > std::abs(now.y - before.y) ? State::Slide : State::Scroll;
  }
  if (_state == State::Slide) {
    OnDragSlide(data);
  } else if (_state == State::Scroll && _scrollRect) {
    _scrollRect->OnDrag(data);
  }
}

void UIPaginatorBase::DispatchEndDrag(PointerEventData& data) {
  if (IsSecondaryPagePointer(data)) return;
  if (_state == State::Slide) {
    OnSlideEndDrag(data);
  } else if (_state == State::Scroll && _scrollRect) {
    _scrollRect->OnEndDrag(data);
  }
}

void UIPaginatorBase::OnSlideBeginDrag(PointerEventData&) {
  _state = State::Start;
  KillCurrentTween();
  // Movement left over from an earlier drag would distort the average that picks the snap
  // direction.
  _deltaChangeBuffer.Reset();
}

void UIPaginatorBase::OnDragSlide(PointerEventData& data) {
  const auto camera = data.EnterEventCamera();
  if (!camera || _pageSize.x == 0.0f) return;
  const float before = WorldX(*camera, data.Position() - data.Delta());
  const float now = WorldX(*camera, data.Position());
  // Moving left gives a positive change and so advances. With a gain of 200, a width of 400 and
  // 10000 units, 0.5 of world movement adds 0.5 × 200 × 10000 / 400 = 2500, a quarter page.
  const double d = static_cast<double>(before - now) * DragGain() *
                   static_cast<double>(UnitsPerPage()) / _pageSize.x;
  _currentOffsetLong = Wrapped(_currentOffsetLong + static_cast<std::int64_t>(std::trunc(d)));
  _deltaChangeBuffer.Add(before - now);
  Redraw();
}

void UIPaginatorBase::OnSlideEndDrag(PointerEventData&) {
  const float s = _deltaChangeBuffer.GetAverage(30.0f);
  const std::int64_t units = UnitsPerPage();
  const std::int64_t f = _currentOffsetLong % units;
  const std::int64_t p0 = _currentOffsetLong / units * units;
  // A forward drag advances once the next page shows by 15 %; a backward one goes back once the
  // previous page shows by 15 %.
  const std::int64_t keepBelow = s < 0.0f ? units * 85 / 100 : units * 15 / 100;
  // From 12000, a forward release has f = 2000, at least 1500, and goes to 20000; a backward one
  // compares it with 8500 and returns to 10000. An average of 0 counts as forward.
  const std::int64_t target = f >= keepBelow ? p0 + units : p0;
  const std::int64_t start = _currentOffsetLong;
  _currentTween.Kill();
  _currentTween =
      Platform::Tweens::To([this, start, target](float v) { MoveBetween(start, target, v); }, 0.0f,
                           static_cast<float>(kUnitsPerPage), SlideAnimationDuration * 0.5f)
          .SetEase(Platform::Ease::OutBack)
          .SetUpdate(true)
          .SetTarget(Platform::Ref<Platform::Object>(this))
          .OnComplete([this] { StartSlide(true, GetIndexDirection(), 1.0f); });
  // A swipe reports the click event only if clicks slide, whereas OnSlideClicked reports it either
  // way.
  if (SlidesOnClick()) OnSlideOrButtonClick.Invoke();
  _state = State::Nothing;
}

void UIPaginatorBase::OnSlideClicked(PointerEventData& data) {
  // A click that closes a drag is ignored, as the release has already chosen its page.
  if (data.Dragging()) return;
  _currentTween.Kill();
  // A quarter of the usual time: 0.125 seconds at the default duration of 0.5.
  if (SlidesOnClick()) StartSlide(false, GetIndexDirection(), 0.25f);
  OnSlideOrButtonClick.Invoke();
}

}  // namespace Velmoor::App
