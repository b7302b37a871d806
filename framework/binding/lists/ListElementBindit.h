#pragma once
// The base of list elements that carry selection, hover and click state: "_isSelected" and
// "_isHovered" (both false at first) are bindable, and a sort key orders the elements (ascending,
// as 32-bit integers; a list of them sorts by it).
//
// SetSelection changes the flag only when it differs: the flag's own change event first, then
// OnSetSelection, then OnSelectionChanged. Click selects and raises OnClick (again on every click,
// with no second selection change); SecondClick only raises OnSecondClick. The item view showing
// the element records its scene object here and tells the element when it is destroyed.

#include <cstdint>
#include <memory>

#include "base/Event.h"
#include "framework/binding/Bindit.h"
#include "framework/binding/lists/ListTypes.h"
#include "platform/engine/GameObject.h"

namespace UIBinding::Lists {

class ListElementBindit : public Base::Bindit {
 public:
  using ElementEvent = ::Base::Event<ListElementBindit&>;

  ElementEvent OnClick;
  ElementEvent OnSecondClick;
  // Raised when the selection flag really changes.
  ElementEvent OnSelectionChanged;

  bool IsSelected() const { return isSelected_->Value(); }
  void SetIsSelected(bool value) { SetSelection(value); }
  void SetSelection(bool value);
  bool IsHovered() const { return isHovered_->Value(); }
  void SetIsHovered(bool value) { isHovered_->SetValue(value); }
  const std::shared_ptr<Base::Property<bool>>& IsSelectedProperty() const { return isSelected_; }
  const std::shared_ptr<Base::Property<bool>>& IsHoveredProperty() const { return isHovered_; }

  // The scene object of the item view that shows the element.
  Platform::Ref<Platform::GameObject> GameObject() const { return gameObject_; }
  void SetGameObject(Platform::Ref<Platform::GameObject> object) {
    gameObject_ = std::move(object);
  }

  // Negative, zero or positive as this element sorts before, with or after `other`.
  virtual int CompareTo(const ListElementBindit& other) const;
  virtual std::int32_t Sort() const { return sort_; }
  virtual void SetSort(std::int32_t value) { sort_ = value; }
  virtual void Click();
  virtual void SecondClick();
  // Called by the item view showing the element when it is destroyed.
  virtual void OnViewDestroyed() {}

  friend bool operator<(const ListElementBindit& a, const ListElementBindit& b) {
    return a.CompareTo(b) < 0;
  }

 protected:
  ListElementBindit() = default;

  // After the flag changed, before OnSelectionChanged.
  virtual void OnSetSelection() {}

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::GameObject> gameObject_;
  std::int32_t sort_ = 0;
  const std::shared_ptr<Base::Property<bool>> isSelected_ =
      std::make_shared<Base::Property<bool>>(false);
  const std::shared_ptr<Base::Property<bool>> isHovered_ =
      std::make_shared<Base::Property<bool>>(false);
};

}  // namespace UIBinding::Lists
