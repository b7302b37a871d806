/*
 * Keeps the widget's options, its bit mask and the elements' selection flags in agreement.
 * OnUpdateValue builds options and mask from the whole list, SelectionChanged then patches a
 * single bit, and ToggleValueChanged carries the widget's value back to the flags. Writes to the
 * widget's value go through SetValueWithoutNotify, which stops the two directions from feeding
 * each other. The widget's listener is tied to enable and disable, the selection handlers to bind
 * and unbind, and Update watches for the popup to open.
 */
#include "framework/binding/lists/DropDownListBinding.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/binding/detail/LiveHandler.h"
#include "framework/binding/lists/detail/ListElements.h"
#include "platform/ui/controls/Toggle.h"

namespace UIBinding::Lists {

void DropDownListBinding::Awake() {
  ListBindingBase::Awake();
  component_ = GetComponent<Platform::RichTextDropdown>();
}

void DropDownListBinding::OnEnable() {
  ListBindingBase::OnEnable();
  if (!IsToSource() || !component_) return;
  // The delegate is kept in a field because OnDisable has to hand back the one that was added; it
  // is built once and reused on later enables.
  if (!valueListener_) {
    Platform::Ref<DropDownListBinding> self(this);
    valueListener_ = [self](int value) {
      if (DropDownListBinding* live = self.Get()) live->ToggleValueChanged(value);
    };
  }
  component_->OnValueChanged().AddListener(valueListener_);
}

void DropDownListBinding::OnDisable() {
  if (component_ && valueListener_) component_->OnValueChanged().RemoveListener(valueListener_);
  ListBindingBase::OnDisable();
}

Base::PropertyPtr DropDownListBinding::SelectionOf(const ::Base::Any& element) const {
  return detail::SelectionHandlers::SelectionOf(element, isSelectedProperty_);
}

void DropDownListBinding::AttachHandler(const Base::PropertyPtr& property,
                                        const ::Base::Any& element) {
  handlers_.Attach(element, property,
                   Base::detail::LiveHandler(this, &DropDownListBinding::SelectionChanged));
}

void DropDownListBinding::OnBind() {
  ListBindingBase::OnBind();
  const IListProperty* list = Property();
  if (list == nullptr || !UsesSelection()) return;
  handlers_.AttachAll(*list, isSelectedProperty_,
                      Base::detail::LiveHandler(this, &DropDownListBinding::SelectionChanged));
}

void DropDownListBinding::OnUnbind() {
  handlers_.DetachAll();
  ListBindingBase::OnUnbind();
}

void DropDownListBinding::OnUpdateValue() {
  const IListProperty* list = Property();
  if (list == nullptr || !component_) return;
  // The options are collected here and handed over in one go, so an element that throws below
  // leaves the widget's present options as they were.
  std::vector<Platform::OptionData> options;
  options.reserve(static_cast<std::size_t>(list->Count()));
  for (std::int32_t i = 0; i < list->Count(); ++i) {
    Base::PropertyPtr header = detail::RequireBindit(list->GetAt(i))->GetProperty(headerProperty_);
    if (!header) {
      throw ::Base::NullReferenceException("A list element has no property " +
                                           headerProperty_.ToString() + ".");
    }
    // A header without text still yields an option with an empty label, so option i keeps standing
    // for element i.
    options.emplace_back(header->ValueToString().value_or(std::string()));
  }
  component_->SetOptions(std::move(options));
  if (!UsesSelection()) return;
  std::uint32_t mask = 0;
  for (std::int32_t i = 0; i < list->Count(); ++i) {
    const ::Base::Any element = list->GetAt(i);
    Base::PropertyPtr selection = SelectionOf(element);
    // An element without the property keeps its option and contributes no bit; OnElementAdded
    // throws for such an element instead.
    if (!selection) continue;
    AttachHandler(selection, element);
    if (auto* flag = dynamic_cast<Base::Property<bool>*>(selection.get()); flag && flag->Value()) {
      // With elements 0 and 2 selected the mask becomes 1 | 4 = 5. The shift is unsigned, so
      // element 31 can use the sign bit of the widget's int value.
      mask |= 1u << (i % 32);
    }
  }
  // A display update: notifying would write the flags back, and past 32 elements onto others.
  component_->SetValueWithoutNotify(static_cast<int>(mask));
}

ItemView DropDownListBinding::OnElementAdded(const ::Base::Any& element) {
  if (IsFromSource()) UpdateValue();
  if (UsesSelection() && detail::AsBindit(element)) {
    Base::PropertyPtr selection = SelectionOf(element);
    if (!selection) {
      throw ::Base::NullReferenceException("A list element has no property " +
                                           isSelectedProperty_.ToString() + ".");
    }
    AttachHandler(selection, element);
  }
  // Options are not item views, so there is none to return.
  return nullptr;
}

void DropDownListBinding::ElementRemoveHandler(std::int32_t index, const ::Base::Any& element) {
  (void)index;
  if (!UsesSelection() || !detail::AsBindit(element)) return;
  handlers_.Detach(SelectionOf(element));
}

void DropDownListBinding::SelectionChanged(const ::Base::Any& element, Base::Property<>& property) {
  auto* flag = dynamic_cast<Base::Property<bool>*>(&property);
  const IListProperty* list = Property();
  if (flag == nullptr || list == nullptr || !component_) return;
  const std::int32_t index = list->IndexOf(element);
  // An element that left the list (a reset does not detach) has no option.
  if (index < 0) return;
  // Only this element's bit is touched: with value 5, clearing element 2 gives 5 & ~4 = 1 and
  // leaves element 0 selected.
  const std::uint32_t bit = 1u << (index % 32);
  const auto value = static_cast<std::uint32_t>(component_->Value());
  component_->SetValueWithoutNotify(static_cast<int>(flag->Value() ? value | bit : value & ~bit));
}

void DropDownListBinding::ToggleValueChanged(int value) {
  const IListProperty* list = Property();
  if (!UsesSelection() || list == nullptr) return;
  // An int value carries 32 bits, and shifting by 32 or more would be undefined, so later elements
  // keep their flags.
  const std::int32_t count = std::min(32, list->Count());
  for (std::int32_t i = 0; i < count; ++i) {
    if (Base::PropertyPtr selection = SelectionOf(list->GetAt(i))) {
      // For three elements a value of 6 writes false, true, true. A flag changed here may call
      // SelectionChanged, which updates the widget without notifying and so does not lead back
      // into this loop.
      selection->SetValue(::Base::Any::From(((static_cast<std::uint32_t>(value) >> i) & 1u) != 0));
    }
  }
}

void DropDownListBinding::Update() {
  if (!isItemIsContext_ || !component_) return;
  if (!component_->IsExpanded()) {
    isPopupBinded_ = false;
    return;
  }
  if (isPopupBinded_) return;
  // Set before binding, so the rows are bound once even though Update keeps running while the
  // popup is open; closing it clears the flag for the next opening.
  isPopupBinded_ = true;
  BindPopup();
}

void DropDownListBinding::BindPopup() {
  const IListProperty* list = Property();
  std::int32_t i = 0;
  for (const Platform::Ref<Platform::Toggle>& toggle :
       GetComponentsInChildren<Platform::Toggle>()) {
    Platform::Ref<Base::IBindingContext> context = toggle->GetComponent<Base::IBindingContext>();
    if (Base::IBindingContext* live = context.Get(); live != nullptr && live->IsTargetSettable()) {
      const bool inList = list != nullptr && i < list->Count();
      // Rows beyond the end of the list get an empty target, so they do not go on showing an
      // earlier element.
      live->SetTarget(inList ? detail::AsBindit(list->GetAt(i)) : Base::BinditRef());
    }
    // Counted for toggles without a settable context too, because rows are matched to elements
    // purely by position.
    ++i;
  }
}

}  // namespace UIBinding::Lists
