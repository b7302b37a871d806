#pragma once
// A ListBinding whose item views carry toggles kept in step both ways with their elements'
// selection properties ("IsSelected" unless configured), all in the toggle group on the same
// object: a selected element switches its view's toggle on (an unselected one leaves it as it
// is), and a toggle's change writes its element's flag, so the group switching the previous
// toggle off clears that element's flag. A reset updates instead of rebuilding unconditionally.
//
// Elements must be binding sources (InvalidCastException otherwise); an added element must have
// the selection property (NullReferenceException); a selection change of an element without an
// item view is an ArgumentOutOfRangeException.

#include <memory>
#include <vector>

#include "framework/binding/PropertyID.h"
#include "framework/binding/lists/ListBinding.h"
#include "framework/binding/lists/detail/SelectionHandlers.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"

namespace UIBinding::Lists {

class ToggleGroupListBinding : public ListBinding {
 public:
  ToggleGroupListBinding() = default;

  const Base::PropertyID& IsSelectedProperty() const noexcept { return isSelectedProperty_; }
  void SetIsSelectedProperty(Base::PropertyID id) { isSelectedProperty_ = std::move(id); }

  void OnBind() override;
  void OnUnbind() override;
  void OnUpdateValue() override;
  ItemView OnElementAdded(const ::Base::Any& element) override;
  void ElementRemoveHandler(std::int32_t index, const ::Base::Any& element) override;
  void FullResetHandler() override { UpdateValue(); }

  // The toggle's state becomes the property's value.
  void ToggleValueChanged(Base::Property<>& property,
                          const Platform::Ref<Platform::Toggle>& toggle);

 protected:
  void Awake() override;

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  struct ToggleListener {
    Platform::Ref<Platform::Toggle> toggle;
    std::weak_ptr<Base::Property<>> property;
    ::Base::Delegate<void(bool)> listener;
  };

  bool UsesSelection() const { return isSelectedProperty_.IsValid(); }
  Base::PropertyPtr SelectionOf(const ::Base::Any& element) const;
  void AttachHandler(const Base::PropertyPtr& property, const ::Base::Any& element);
  // Puts the toggle into the group, makes it write `property`, switches it on for a true value.
  void Tie(const Platform::Ref<Platform::Toggle>& toggle, const Base::PropertyPtr& property);
  void SelectionChanged(const ::Base::Any& element, Base::Property<>& property);
  void ToggleChanged(const Platform::Ref<Platform::Toggle>& toggle);

  Base::PropertyID headerProperty_{"Name"};
  Base::PropertyID isSelectedProperty_{"IsSelected"};
  Platform::Ref<Platform::ToggleGroup> component_;
  detail::SelectionHandlers handlers_;
  std::vector<ToggleListener> toggles_;
};

}  // namespace UIBinding::Lists
