#include "shell/backend/accountwindow/AccountWindowTypes.h"

#include "base/reflection/Builder.h"
#include "shell/backend/accountwindow/ProfileMenuItemDescription.h"
#include "shell/backend/accountwindow/ProfileMenuItemWidgetPresenter.h"
#include "shell/backend/accountwindow/ProfileWindowController.h"
#include "shell/backend/panel/UserIdViewController.h"

namespace Velmoor::Rarerar::Account {

namespace {

void RegisterWindow(Base::Reflection::ModuleBuilder& m) {
  m.Class<ProfileMenuItemDescription>("Velmoor.Rarerar.Account.ProfileMenuItemDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("TabName", &ProfileMenuItemDescription::TabName)
      .Field("ButtonTemplate", &ProfileMenuItemDescription::ButtonTemplate)
      .Field("Icon", &ProfileMenuItemDescription::Icon)
      .Field("TitleTid", &ProfileMenuItemDescription::TitleTid)
      .Field("EnabledFromSettings", &ProfileMenuItemDescription::EnabledFromSettings);
  m.Class<ProfileMenuItemSetDescription>("Velmoor.Rarerar.Account.ProfileMenuItemSetDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Items", &ProfileMenuItemSetDescription::Items);
  m.Class<TabbedWindowInformer>("Velmoor.Rarerar.Account.TabbedWindowInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor()
      .Field("BackButton", &TabbedWindowInformer::BackButton)
      .Field("ContentPanel", &TabbedWindowInformer::ContentPanel)
      .Field("UnscrollableContentPanel", &TabbedWindowInformer::UnscrollableContentPanel)
      .Field("MenuPanel", &TabbedWindowInformer::MenuPanel);
  m.Class<ProfileWindowInformer>("Velmoor.Rarerar.Account.ProfileWindowInformer")
      .Base<TabbedWindowInformer>()
      .DefaultConstructor()
      .Field("UserIdViewHierarchy", &ProfileWindowInformer::UserIdViewHierarchy)
      .Field("PrivacyButton", &ProfileWindowInformer::PrivacyButton)
      .Field("TermsButton", &ProfileWindowInformer::TermsButton);
  using Item = ProfileMenuItemWidgetHierarchy;
  m.Struct<Item::Colors>("Velmoor.Rarerar.Account.ProfileMenuItemWidgetHierarchy+Colors")
      .DefaultConstructor()
      .Field("Background", &Item::Colors::Background)
      .Field("Title", &Item::Colors::Title)
      .Field("Icon", &Item::Colors::Icon);
  m.Class<Item>("Velmoor.Rarerar.Account.ProfileMenuItemWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SelectedBackground", &Item::SelectedBackground)
      .Field("DeselectedBackground", &Item::DeselectedBackground)
      .Field("IconImage", &Item::IconImage)
      .Field("MiddleDivider", &Item::MiddleDivider)
      .Field("Title", &Item::Title)
      .Field("TitleLocalizedText", &Item::TitleLocalizedText)
      .Field("ColorSelected", &Item::ColorSelected)
      .Field("ColorDeselected", &Item::ColorDeselected)
      .Field("Button", &Item::Button)
      .Field("HorizontalLayoutGroup", &Item::HorizontalLayoutGroup)
      .Field("Background", &Item::Background);
}

}  // namespace

void RegisterAccountWindowTypes(Base::Reflection::ModuleBuilder& m) { RegisterWindow(m); }

}  // namespace Velmoor::Rarerar::Account
