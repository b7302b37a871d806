#pragma once
// A list of selectable sources shown as the options of the multi-select drop-down on the same
// object (its value a bit mask of the chosen options), kept in step both ways with each element's
// selection property ("IsSelected" unless configured): one option per element labelled by its
// header property ("Name"), bit i mod 32 set when element i is selected; choosing options writes
// the first 32 elements' flags. The options are refreshed when the binding binds, on a reset, on
// the list's value change and on every added element. With _isItemIsContext each opening of the
// option list gives its rows' binding contexts their elements, once per opening.
//
// Elements must be binding sources (else InvalidCastException) and have the header property
// (else NullReferenceException); without a valid selection id the selection parts are skipped.
// A selection change of an element that is no longer in the list is ignored.

#include <cstdint>

#include "framework/binding/PropertyID.h"
#include "framework/binding/lists/ListBindingBase.h"
#include "framework/binding/lists/detail/SelectionHandlers.h"
#include "platform/ui/controls/RichTextDropdown.h"

namespace UIBinding::Lists {

class DropDownListBinding : public ListBindingBase {
 public:
  DropDownListBinding() = default;

  const Base::PropertyID& IsSelectedProperty() const noexcept { return isSelectedProperty_; }
  void SetIsSelectedProperty(Base::PropertyID id) { isSelectedProperty_ = std::move(id); }
  const Base::PropertyID& HeaderProperty() const noexcept { return headerProperty_; }
  void SetHeaderProperty(Base::PropertyID id) { headerProperty_ = std::move(id); }
  bool IsItemIsContext() const noexcept { return isItemIsContext_; }
  void SetIsItemIsContext(bool value) noexcept { isItemIsContext_ = value; }

  void OnBind() override;
  void OnUnbind() override;
  void OnUpdateValue() override;
  ItemView OnElementAdded(const ::Base::Any& element) override;
  void ElementRemoveHandler(std::int32_t index, const ::Base::Any& element) override;
  void FullResetHandler() override { UpdateValue(); }

  // The widget's value changed: the first 32 elements' flags follow its bits.
  void ToggleValueChanged(int value);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  bool UsesSelection() const { return isSelectedProperty_.IsValid(); }
  Base::PropertyPtr SelectionOf(const ::Base::Any& element) const;
  void AttachHandler(const Base::PropertyPtr& property, const ::Base::Any& element);
  void SelectionChanged(const ::Base::Any& element, Base::Property<>& property);
  void BindPopup();

  Base::PropertyID isSelectedProperty_{"IsSelected"};
  Base::PropertyID headerProperty_{"Name"};
  bool isItemIsContext_ = false;
  Platform::Ref<Platform::RichTextDropdown> component_;
  std::int32_t previousSelected_ = -1;
  bool isPopupBinded_ = false;
  detail::SelectionHandlers handlers_;
  ::Base::Delegate<void(int)> valueListener_;
};

}  // namespace UIBinding::Lists
