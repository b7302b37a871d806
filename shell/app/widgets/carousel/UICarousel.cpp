/*
 * Shows a finite list of items as an endless strip by shifting items, and outside a drag the
 * content too, by whole strip lengths. An item's place in view is its own x plus the content's x,
 * and zero means centred; wrapping, scaling, gliding and the nearest item search all use that sum.
 * Each move passes through MoveToItemBegin, which drops the old active item, and MoveToItemFinish,
 * which activates and centres the new one, either at once or after Glide.
 */
#include "shell/app/widgets/carousel/UICarousel.h"

#include <algorithm>
#include <cmath>

#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App {

namespace {

bool IsSecondaryPointer(const Platform::PointerEventData& data) { return data.PointerId() >= 1; }

bool RightToLeft() {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  return language && language->IsRightToLeft();
}

}  // namespace

// How far the content may run past either end of the strip before Moving shifts it back.
void UICarousel::Start() { _maxDelta = _elementWidth * 0.5f; }

void UICarousel::AddItem(const Platform::Ref<UICarouselItemBase>& item) {
  if (!item) return;
  _buttonsDirection = RightToLeft() ? -1 : 1;
  Platform::Ref<UICarousel> self(this);
  // Count() is read before the item is stored, so the index equals its slot in _elements, as
  // MoveToItem(int) needs.
  item->Initialization(Count(), [self](Platform::Ref<UICarouselItemBase> clicked) {
    if (self) self->MoveToItem(clicked);
  });
  if (const auto rect = item->RectTransform())
    rect->SetAnchoredPosition(_positionStep * static_cast<float>(_buttonsDirection));
  _elements.push_back(item);
  // Until the last line, _positionStep.x is this item's offset; after it, the length of the whole
  // strip. With the default sizes, five items give _center 3800, _size 7600 and _positionStep.x
  // 9500.
  _center = 0.5f * _positionStep.x;
  _size = _positionStep.x;
  ++_elementsCount;
  _positionStep.x += Step();
}

void UICarousel::Moving(bool drag) {
  if (Count() < _minElementsCount || !_content) return;
  float p = _content->AnchoredPosition().x;
  // The content is not wrapped during a drag, since OnEndDrag compares its position with the one
  // saved at the start, and a jump would add a whole strip length to the difference.
  if (!drag) {
    if (p > _maxDelta)
      p -= _positionStep.x;
    else if (p + _size < -_maxDelta)
      p += _positionStep.x;
    _content->SetAnchoredPosition({p, 0.0f});
  }
  for (const auto& item : _elements) {
    const auto rect = item ? item->RectTransform() : nullptr;
    if (!rect) continue;
    Platform::Vector2 position = rect->AnchoredPosition();
    float a = p + position.x;
    // Brings items back into view after a content shift. With five default items, content at 1900
    // becomes -7600; the item at -1900 then has a = -9500 and moves to 7600, so it is still
    // centred.
    if (a > _center) {
      position -= _positionStep;
      a -= _positionStep.x;
      rect->SetAnchoredPosition(position);
    } else if (a < -_center) {
      position += _positionStep;
      a += _positionStep.x;
      rect->SetAnchoredPosition(position);
    }
    // The scale is 1.1 in the middle, 1.05 at half an item width and 1.0 from a full width
    // outwards.
    const float s = 1.1f - 0.1f * std::min(1.0f, std::abs(a) / _elementWidth);
    rect->SetLocalScale({s, s, 0.0f});
  }
}

Platform::Ref<UICarouselItemBase> UICarousel::FindCentralVideoButton() const {
  if (_elements.empty() || !_content) return nullptr;
  const float content = _content->AnchoredPosition().x;
  Platform::Ref<UICarouselItemBase> best;
  float bestDistance = 0.0f;
  for (const auto& item : _elements) {
    if (!item || !item->RectTransform()) continue;
    const float distance = std::abs(item->RectTransform()->AnchoredPosition().x + content);
    if (!best || distance < bestDistance) {
      best = item;
      bestDistance = distance;
    }
  }
  return best;
}

int UICarousel::CurrentIndex() const {
  if (_activeButton) return _activeButton->Index();
  const auto central = FindCentralVideoButton();
  return central ? central->Index() : -1;
}

void UICarousel::MoveToItemBegin(const Platform::Ref<UICarouselItemBase>& item) {
  // A glide left running would go on moving the content against the new move or the drag.
  if (glide_.IsRunning()) StopCoroutine(glide_);
  glide_ = {};
  if (_activeButton) _activeButton->SwitchActiveState(false);
  _activeButton = item;
}

void UICarousel::MoveToItemFinish(bool moving) {
  if (!_activeButton || !_content) return;
  _activeButton->SwitchActiveState(true);
  // The negated item position makes the sum of both zero, which centres the item exactly.
  if (const auto rect = _activeButton->RectTransform())
    _content->SetAnchoredPosition({-rect->AnchoredPosition().x, 0.0f});
  if (moving) Moving(false);
}

void UICarousel::MoveToItem(const Platform::Ref<UICarouselItemBase>& item) {
  if (!item) return;
  MoveToItemBegin(item);
  _targetButton = _activeButton;
  // Clears the speed left by an interrupted glide, so the new one starts from rest.
  _currentVelocity = {};
  glide_ = StartCoroutine(Glide());
}

Platform::Routine UICarousel::Glide() {
  const auto target = [this] {
    return _targetButton && _targetButton->RectTransform()
               ? _targetButton->RectTransform()->AnchoredPosition()
               : Platform::Vector2{};
  };
  // The target is read afresh on each pass because Moving may wrap the item and the content to new
  // positions. The limit is a squared distance, so the default 1 ends the glide within one unit,
  // and MoveToItemFinish closes the gap.
  while (_content && (_content->AnchoredPosition() + target()).SqrMagnitude() > _delta) {
    _content->SetAnchoredPosition(Platform::Vector2::SmoothDamp(
        _content->AnchoredPosition(), target() * -1.0f, _currentVelocity, _smoothTime, _maxSpeed,
        Platform::Time::DeltaTime()));
    Moving(false);
    co_await Platform::NextFrame{};
  }
  MoveToItemFinish(false);
}

void UICarousel::MoveToItem(int index) {
  if (index < 0 || index >= Count()) return;
  MoveToItem(_elements[static_cast<std::size_t>(index)]);
}

void UICarousel::MoveNext(int index) {
  if (_elements.empty()) return;
  // The remainder joins the ends: with five items, 4 leads to 0. An index of -1 also gives 0.
  MoveToItem((index + 1) % Count());
}

void UICarousel::MovePrevious(int index) {
  if (_elements.empty()) return;
  int previous = index - 1;
  if (previous < 0) previous += Count();
  MoveToItem(previous);
}

void UICarousel::MoveToItemImmediate(const Platform::Ref<UICarouselItemBase>& item) {
  MoveToItemBegin(item);
  MoveToItemFinish(true);
}

void UICarousel::UpdateButtons() {
  for (const auto& item : _elements)
    if (item) item->UpdateItem();
  if (_elements.empty()) return;
  MoveToItemImmediate(_elements.front());
}

void UICarousel::OnBeginDrag(Platform::PointerEventData& eventData) {
  if (IsSecondaryPointer(eventData) || !_content) return;
  _dragPositionX = _content->AnchoredPosition().x;
  // Must be read before MoveToItemBegin clears the active item. A drag that interrupts a glide
  // therefore counts from the glide's target, not from the item nearest the middle.
  _dragIndex = CurrentIndex();
  MoveToItemBegin(nullptr);
}

void UICarousel::OnDrag(Platform::PointerEventData& eventData) {
  if (IsSecondaryPointer(eventData)) return;
  Moving(true);
}

void UICarousel::OnEndDrag(Platform::PointerEventData& eventData) {
  if (IsSecondaryPointer(eventData) || !_content || _elements.empty()) return;
  // Positive when the content went left. Left to right, a move from 0 to -300 gives 300 and leads
  // to the next item; right to left, to the previous one.
  const float d = _dragPositionX - _content->AnchoredPosition().x;
  // A drag of a full step or more may have passed several items, so the nearest one is taken
  // instead of a neighbour of _dragIndex.
  if (std::abs(d) >= Step()) {
    MoveToItem(FindCentralVideoButton());
    return;
  }
  // A short drag moves exactly one item, the way the finger went.
  if ((d >= 0.0f ? _buttonsDirection : -_buttonsDirection) >= 0)
    MoveNext(_dragIndex);
  else
    MovePrevious(_dragIndex);
}

}  // namespace Velmoor::App
