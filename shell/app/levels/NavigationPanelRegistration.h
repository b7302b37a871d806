#pragma once
// What a level strip type declares in its module's registration: its base, and the members its
// view template binds and calls (the bindable lists and flags, and the item and arrow handlers).
//
//   RegisterNavigationPanelMembers(m.Class<NavigationPanel>("Velmoor.App.NavigationPanel"));

#include "base/reflection/Builder.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/PropertyField.h"

namespace Velmoor::App {

template <class Panel>
void RegisterNavigationPanelMembers(Base::Reflection::TypeBuilder<Panel>&& type) {
  type.template Base<UIBinding::Base::BinditAndContextBehaviour<>>().DefaultConstructor();
  UIBinding::Base::PropertyField(type, "IsLocked", &Panel::IsLocked);
  UIBinding::Base::PropertyField(type, "Items", &Panel::Items);
  UIBinding::Base::PropertyField(type, "SelectedItem", &Panel::SelectedItem);
  UIBinding::Base::PropertyField(type, "IsPreviousLocked", &Panel::IsPreviousLocked);
  UIBinding::Base::PropertyField(type, "IsNextLocked", &Panel::IsNextLocked);
  type.Method("OnItemClicked", &Panel::OnItemButtonClicked)
      .Method("OnItemCentered", &Panel::OnItemCentered)
      .Method("OnClickNext", &Panel::OnClickNext)
      .Method("OnClickPrevious", &Panel::OnClickPrevious);
}

}  // namespace Velmoor::App
