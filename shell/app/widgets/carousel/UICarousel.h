#pragma once
// UICarousel: an endless horizontal carousel of large items. A scroll view moves the content
// while the child drags; items wrap from one end to the other, the item in the middle is drawn
// up to 1.1 times larger, and on release the strip glides (critically damped) to the next, the
// previous or the nearest item, which then becomes the active one. With fewer than
// _minElementsCount items nothing wraps or scales. Right-to-left languages lay the items out
// and count the drag direction the other way.
//
// Items are added once (AddItem), then UpdateButtons makes the first active. At most one glide
// runs at a time. Only the mouse and the first touch drag. An empty carousel has no current
// index (-1) and moves nowhere. Main thread only.

#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/app/widgets/carousel/UICarouselItemBase.h"

namespace Velmoor::App {

class UICarousel : public Platform::UIBehaviour,
                   public Platform::IBeginDragHandler,
                   public Platform::IDragHandler,
                   public Platform::IEndDragHandler {
 public:
  UICarousel() = default;

  const Platform::Ref<Platform::RectTransform>& Content() const noexcept { return _content; }
  void SetContent(Platform::Ref<Platform::RectTransform> content) { _content = std::move(content); }
  // The active item's index, else the central one's; -1 without items.
  int CurrentIndex() const;

  void AddItem(const Platform::Ref<UICarouselItemBase>& item);
  // UpdateItem on every item, then the first one active at once.
  void UpdateButtons();
  void MoveToItem(const Platform::Ref<UICarouselItemBase>& item);
  void MoveToItem(int index);
  void MoveToItemImmediate(const Platform::Ref<UICarouselItemBase>& item);
  void MoveNext() { MoveNext(CurrentIndex()); }
  void MovePrevious() { MovePrevious(CurrentIndex()); }
  void MoveNext(int index);
  void MovePrevious(int index);
  // The item nearest the middle (the first of equals); none without items.
  Platform::Ref<UICarouselItemBase> FindCentralVideoButton() const;

  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

  // Wraps and scales the items for the content's position (and, when not dragging, the content).
  void Moving(bool drag);

  const std::vector<Platform::Ref<UICarouselItemBase>>& Elements() const noexcept {
    return _elements;
  }
  const Platform::Ref<UICarouselItemBase>& ActiveButton() const noexcept { return _activeButton; }
  float Step() const noexcept { return _elementWidth + _spasing; }
  float Center() const noexcept { return _center; }
  float Size() const noexcept { return _size; }
  Platform::Vector2 PositionStep() const noexcept { return _positionStep; }
  bool IsGliding() const { return glide_.IsRunning(); }

 protected:
  void Start() override;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  void MoveToItemBegin(const Platform::Ref<UICarouselItemBase>& item);
  void MoveToItemFinish(bool moving);
  Platform::Routine Glide();
  int Count() const noexcept { return static_cast<int>(_elements.size()); }

  Platform::Ref<Platform::RectTransform> _content;
  float _spasing = 100.0f;
  float _elementWidth = 1800.0f;
  int _minElementsCount = 4;
  float _smoothTime = 0.05f;
  float _maxSpeed = 10000.0f;
  float _delta = 1.0f;

  std::vector<Platform::Ref<UICarouselItemBase>> _elements;
  int _elementsCount = 0;
  Platform::Ref<UICarouselItemBase> _activeButton;
  Platform::Ref<UICarouselItemBase> _targetButton;
  Platform::Vector2 _currentVelocity;
  float _dragPositionX = 0.0f;
  int _dragIndex = 0;
  float _maxDelta = 900.0f;
  float _center = 0.0f;
  float _size = 0.0f;
  Platform::Vector2 _positionStep;
  int _buttonsDirection = 1;
  Platform::Coroutine glide_;
};

}  // namespace Velmoor::App
