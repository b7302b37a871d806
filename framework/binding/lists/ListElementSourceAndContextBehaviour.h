#pragma once
// The item view of a list element: a binding context whose target is the component itself, while
// the properties it serves are those of the element it was given with Init (or of defaultData
// until then; with neither it serves none). It marks its element hovered while the pointer is
// over it (and defaultData too), clears that when the pointer leaves and whenever it is enabled
// or disabled, relays clicks of buttons inside it to the element, and tells the element when it
// is destroyed. Item views compare by their elements' sort keys, which orders a list binding's
// full reorder.
//
// No list binding calls Init: the code that assigns an element to an item view does. The click
// relays, the comparison and the destroy step do nothing for an item view without an element.

#include <memory>
#include <string>

#include "base/Event.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/lists/ListElementBindit.h"
#include "platform/ui/events/EventInterfaces.h"

namespace UIBinding::Lists {

class ListElementSourceAndContextBehaviour : public Base::BinditAndContextBehaviour<>,
                                             public Platform::IPointerEnterHandler,
                                             public Platform::IPointerExitHandler {
 public:
  // Raised whenever the component is given an element.
  ::Base::Event<> OnDataChanged;

  ListElementSourceAndContextBehaviour() = default;

  // Shows `element`: records this view's scene object in it, OnDataChange, then OnInit.
  void Init(std::shared_ptr<ListElementBindit> element);
  const std::shared_ptr<ListElementBindit>& Data() const noexcept { return data_; }
  const std::shared_ptr<ListElementBindit>& DefaultData() const noexcept { return defaultData_; }
  void SetDefaultData(std::shared_ptr<ListElementBindit> element) {
    defaultData_ = std::move(element);
  }
  const std::string& DefaultDataName() const noexcept { return defaultDataName_; }

  // The element's properties (defaultData's while there is no element); none without either.
  std::shared_ptr<const Base::PropertyList> GetProperties() override;
  Base::PropertyPtr GetProperty(const Base::PropertyID& id) override;

  virtual int CompareTo(const ListElementSourceAndContextBehaviour& other) const;
  void OnPointerEnter(Platform::PointerEventData& eventData) override;
  void OnPointerExit(Platform::PointerEventData& eventData) override;
  virtual void OnInit() {}
  virtual void OnDataChange(const std::shared_ptr<ListElementBindit>& element);
  // For buttons inside the item view: the element's Click and SecondClick.
  virtual void ButtonClickHandler();
  virtual void SecondButtonClickHandler();

  friend bool operator<(const ListElementSourceAndContextBehaviour& a,
                        const ListElementSourceAndContextBehaviour& b) {
    return a.CompareTo(b) < 0;
  }

 protected:
  void OnEnable() override { SetHovered(false); }
  void OnDisable() override { SetHovered(false); }
  void OnDestroy() override;

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  // The element, else defaultData.
  ListElementBindit* Shown() const;
  void SetHovered(bool value);

  std::shared_ptr<ListElementBindit> defaultData_;
  std::string defaultDataName_;
  std::shared_ptr<ListElementBindit> data_;
};

}  // namespace UIBinding::Lists
