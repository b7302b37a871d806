#include "framework/binding/lists/ToggleGroupListBinding.h"

#include <algorithm>
#include <string>

#include "base/Errors.h"
#include "framework/binding/detail/LiveHandler.h"
#include "framework/binding/lists/detail/ListElements.h"

namespace UIBinding::Lists {

namespace {

Platform::Ref<Platform::Toggle> ToggleOf(const ItemView& view) {
  return view ? view->GetComponent<Platform::Toggle>() : nullptr;
}

}  // namespace

void ToggleGroupListBinding::Awake() {
  ListBinding::Awake();
  component_ = GetComponent<Platform::ToggleGroup>();
}

Base::PropertyPtr ToggleGroupListBinding::SelectionOf(const ::Base::Any& element) const {
  return detail::SelectionHandlers::SelectionOf(element, isSelectedProperty_);
}

void ToggleGroupListBinding::AttachHandler(const Base::PropertyPtr& property,
                                           const ::Base::Any& element) {
  handlers_.Attach(element, property,
                   Base::detail::LiveHandler(this, &ToggleGroupListBinding::SelectionChanged));
}

void ToggleGroupListBinding::OnBind() {
  ListBindingBase::OnBind();
  const IListProperty* list = Property();
  if (list == nullptr || !UsesSelection()) return;
  handlers_.AttachAll(*list, isSelectedProperty_,
                      Base::detail::LiveHandler(this, &ToggleGroupListBinding::SelectionChanged));
}

void ToggleGroupListBinding::OnUnbind() {
  handlers_.DetachAll();
  ListBindingBase::OnUnbind();
}

void ToggleGroupListBinding::OnUpdateValue() {
  ListBinding::OnUpdateValue();
  const IListProperty* list = Property();
  if (list == nullptr || !UsesSelection()) return;
  for (std::int32_t i = 0; i < list->Count(); ++i) {
    const ::Base::Any element = list->GetAt(i);
    Base::PropertyPtr selection = SelectionOf(element);
    Platform::Ref<Platform::Toggle> toggle =
        static_cast<std::size_t>(i) < Items().size() ? ToggleOf(Items()[i]) : nullptr;
    if (!selection || !toggle) continue;
    AttachHandler(selection, element);
    Tie(toggle, selection);
  }
}

ItemView ToggleGroupListBinding::OnElementAdded(const ::Base::Any& element) {
  ItemView view = ListBinding::OnElementAdded(element);
  if (!UsesSelection() || !detail::AsBindit(element)) return view;
  Base::PropertyPtr selection = SelectionOf(element);
  if (!selection) {
    throw ::Base::NullReferenceException("A list element has no property " +
                                         isSelectedProperty_.ToString() + ".");
  }
  AttachHandler(selection, element);
  if (Platform::Ref<Platform::Toggle> toggle = ToggleOf(view)) Tie(toggle, selection);
  return view;
}

void ToggleGroupListBinding::ElementRemoveHandler(std::int32_t index, const ::Base::Any& element) {
  if (UsesSelection() && detail::AsBindit(element)) handlers_.Detach(SelectionOf(element));
  ListBinding::ElementRemoveHandler(index, element);
}

void ToggleGroupListBinding::Tie(const Platform::Ref<Platform::Toggle>& toggle,
                                 const Base::PropertyPtr& property) {
  toggle->SetGroup(component_);
  // One listener per toggle; it writes the property the toggle stands for now.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [](const ToggleListener& entry) { return !entry.toggle; }),
                 toggles_.end());
  auto it = std::find_if(toggles_.begin(), toggles_.end(),
                         [&toggle](const ToggleListener& entry) { return entry.toggle == toggle; });
  if (it != toggles_.end()) {
    it->property = property;
  } else {
    Platform::Ref<ToggleGroupListBinding> self(this);
    ToggleListener entry{toggle, property, [self, toggle](bool) {
                           if (ToggleGroupListBinding* live = self.Get())
                             live->ToggleChanged(toggle);
                         }};
    toggle->OnValueChanged().AddListener(entry.listener);
    toggles_.push_back(std::move(entry));
  }
  if (auto* flag = dynamic_cast<Base::Property<bool>*>(property.get()); flag && flag->Value()) {
    toggle->SetIsOn(true);
  }
}

void ToggleGroupListBinding::ToggleChanged(const Platform::Ref<Platform::Toggle>& toggle) {
  if (!UsesSelection()) return;
  for (const ToggleListener& entry : toggles_) {
    if (entry.toggle != toggle) continue;
    if (Base::PropertyPtr property = entry.property.lock()) ToggleValueChanged(*property, toggle);
    return;
  }
}

void ToggleGroupListBinding::ToggleValueChanged(Base::Property<>& property,
                                                const Platform::Ref<Platform::Toggle>& toggle) {
  if (!UsesSelection() || !toggle) return;
  property.SetValue(::Base::Any::From(toggle->IsOn()));
}

void ToggleGroupListBinding::SelectionChanged(const ::Base::Any& element,
                                              Base::Property<>& property) {
  auto* flag = dynamic_cast<Base::Property<bool>*>(&property);
  const IListProperty* list = Property();
  if (flag == nullptr || list == nullptr) return;
  const std::int32_t index = list->IndexOf(element);
  if (index < 0 || static_cast<std::size_t>(index) >= Items().size()) {
    throw ::Base::ArgumentOutOfRangeException("index", "No item view shows the element.");
  }
  if (Platform::Ref<Platform::Toggle> toggle = ToggleOf(Items()[static_cast<std::size_t>(index)])) {
    toggle->SetIsOn(flag->Value());
  }
}

}  // namespace UIBinding::Lists
