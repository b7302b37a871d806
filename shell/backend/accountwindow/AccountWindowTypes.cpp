/*
 * Describes the data types of the account window to the reflection builder, so that a type or
 * field can be found by a string name and led back to its C++ member. RegisterAccountWindowTypes
 * is the way in and passes one ModuleBuilder through three steps: the window with its tab list,
 * the widgets' views, and the debug flags. An entry ties a dotted type name to the C++ type and
 * then chains what belongs to it. Pointers to members need complete classes, which is why the
 * headers defining these views are included here. Presenters and controllers get no entry.
 */
#include "shell/backend/accountwindow/AccountWindowTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/debug/DebugFlagAttribute.h"
#include "shell/app/widgets/small/IOSStyleToggleComponent.h"
#include "shell/backend/accountwindow/AccountApplicationListItemController.h"
#include "shell/backend/accountwindow/AccountAppsWidgetPresenter.h"
#include "shell/backend/accountwindow/AccountProgressWidgetPresenter.h"
#include "shell/backend/accountwindow/AccountSettingWidgetPresenter.h"
#include "shell/backend/accountwindow/AccountSharingWidgets.h"
#include "shell/backend/accountwindow/AccountSignInWidgets.h"
#include "shell/backend/accountwindow/ProfileMenuItemDescription.h"
#include "shell/backend/accountwindow/ProfileMenuItemWidgetPresenter.h"
#include "shell/backend/accountwindow/ProfileWindowController.h"
#include "shell/backend/login/LoginAccountV3Informer.h"
#include "shell/backend/panel/UserIdViewController.h"

namespace Velmoor::Rarerar::Account {

namespace {

// Types that others here build on come first: TabbedWindowInformer stands before
// ProfileWindowInformer, and the Colors struct before the view that holds two of them.
void RegisterWindow(Base::Reflection::ModuleBuilder& m) {
  // Only the five data members are listed. CanShow and HasSomethingNew are virtual functions for a
  // derived description to override, so they are not fields. A key is a literal of its own:
  // renaming TitleTid in C++ and in the member pointer would still leave the registered name
  // "TitleTid".
  m.Class<ProfileMenuItemDescription>("Velmoor.Rarerar.Account.ProfileMenuItemDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("TabName", &ProfileMenuItemDescription::TabName)
      .Field("ButtonTemplate", &ProfileMenuItemDescription::ButtonTemplate)
      .Field("Icon", &ProfileMenuItemDescription::Icon)
      .Field("TitleTid", &ProfileMenuItemDescription::TitleTid)
      .Field("EnabledFromSettings", &ProfileMenuItemDescription::EnabledFromSettings);
  // The order of Items is the order of the tabs. ResourcePath is a compile-time constant, not data
  // of the asset, hence no entry.
  m.Class<ProfileMenuItemSetDescription>("Velmoor.Rarerar.Account.ProfileMenuItemSetDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Items", &ProfileMenuItemSetDescription::Items);
  // The C++ class derives from the template instance App::WindowInformer<TabbedWindowController>,
  // which has no entry here; the chain names the non-template App::MonoInformerBase as the base
  // instead.
  m.Class<TabbedWindowInformer>("Velmoor.Rarerar.Account.TabbedWindowInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor()
      .Field("BackButton", &TabbedWindowInformer::BackButton)
      .Field("ContentPanel", &TabbedWindowInformer::ContentPanel)
      .Field("UnscrollableContentPanel", &TabbedWindowInformer::UnscrollableContentPanel)
      .Field("MenuPanel", &TabbedWindowInformer::MenuPanel);
  // Lists just the three fields this class adds; the back button and the panels come with the
  // TabbedWindowInformer entry named as its base.
  m.Class<ProfileWindowInformer>("Velmoor.Rarerar.Account.ProfileWindowInformer")
      .Base<TabbedWindowInformer>()
      .DefaultConstructor()
      .Field("UserIdViewHierarchy", &ProfileWindowInformer::UserIdViewHierarchy)
      .Field("PrivacyButton", &ProfileWindowInformer::PrivacyButton)
      .Field("TermsButton", &ProfileWindowInformer::TermsButton);
  using Item = ProfileMenuItemWidgetHierarchy;
  // A nested type is written with a plus sign between the outer and the inner name, so
  // Item::Colors ends in "ProfileMenuItemWidgetHierarchy+Colors". It goes through Struct and names
  // no base.
  m.Struct<Item::Colors>("Velmoor.Rarerar.Account.ProfileMenuItemWidgetHierarchy+Colors")
      .DefaultConstructor()
      .Field("Background", &Item::Colors::Background)
      .Field("Title", &Item::Colors::Title)
      .Field("Icon", &Item::Colors::Icon);
  // Background is the image that the presenter's Redraw tints; SelectedBackground and
  // DeselectedBackground are whole objects that it leaves alone. Title and TitleLocalizedText are
  // separate too: Redraw colours the first and sets the text key on the second.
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

// The views of the widgets, with nested and item types placed before the view they belong to. A
// field added to one of these classes has no registered name until its line is added here.
void RegisterWidgets(Base::Reflection::ModuleBuilder& m) {
  m.Class<AccountLoginWidgetHierarchy>("Velmoor.Rarerar.Account.AccountLoginWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("LoginInformer", &AccountLoginWidgetHierarchy::LoginInformer);
  using SignOut = AccountSignOutAndDeleteWidgetHierarchy;
  // The literal and the member share the spelling LogountButton. Changing the literal changes the
  // name the field is found by; changing just the member stops this chain from compiling.
  m.Class<SignOut>("Velmoor.Rarerar.Account.AccountSignOutAndDeleteWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AccountText", &SignOut::AccountText)
      .Field("EmailText", &SignOut::EmailText)
      .Field("LogountButton", &SignOut::LogountButton)
      .Field("DeleteButton", &SignOut::DeleteButton)
      .Field("AccountIdViewHierarchy", &SignOut::AccountIdViewHierarchy);
  m.Class<AccountSignOutWidgetHierarchy>("Velmoor.Rarerar.Account.AccountSignOutWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Text", &AccountSignOutWidgetHierarchy::Text)
      .Field("Button", &AccountSignOutWidgetHierarchy::Button);
  m.Class<AccountSignUpWidgetHierarchy>("Velmoor.Rarerar.Account.AccountSignUpWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Button", &AccountSignUpWidgetHierarchy::Button);
  using Settings = AccountSettingWidgetHierarchy;
  // The alias Settings is local to this function and does not reach the registered name, so the
  // string spells out the full outer class.
  m.Struct<Settings::Difficulty>("Velmoor.Rarerar.Account.AccountSettingWidgetHierarchy+Difficulty")
      .DefaultConstructor()
      .Field("Age", &Settings::Difficulty::Age)
      .Field("Toggle", &Settings::Difficulty::Toggle);
  m.Class<Settings>("Velmoor.Rarerar.Account.AccountSettingWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("DifficultiesToggleGroup", &Settings::DifficultiesToggleGroup)
      .Field("Difficulties", &Settings::Difficulties)
      .Field("LanguageName", &Settings::LanguageName)
      .Field("LanguageImage", &Settings::LanguageImage)
      .Field("LanguageButton", &Settings::LanguageButton)
      .Field("SoundButton", &Settings::SoundButton);
  m.Class<AccountProgressWidgetItemHierarchy>(
       "Velmoor.Rarerar.Account.AccountProgressWidgetItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Button", &AccountProgressWidgetItemHierarchy::Button)
      .Field("Image", &AccountProgressWidgetItemHierarchy::Image)
      .Field("Checkmark", &AccountProgressWidgetItemHierarchy::Checkmark);
  using Progress = AccountProgressWidgetHierarchy;
  // A second type called Colors: this one has Background and Text, the tab button's has
  // Background, Title and Icon. The outer name before the plus sign keeps the two registered names
  // apart.
  m.Struct<Progress::Colors>("Velmoor.Rarerar.Account.AccountProgressWidgetHierarchy+Colors")
      .DefaultConstructor()
      .Field("Background", &Progress::Colors::Background)
      .Field("Text", &Progress::Colors::Text);
  m.Class<Progress>("Velmoor.Rarerar.Account.AccountProgressWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ItemTemplate", &Progress::ItemTemplate)
      .Field("ResetButtonActiveColors", &Progress::ResetButtonActiveColors)
      .Field("ResetButtonUnactiveColors", &Progress::ResetButtonUnactiveColors)
      .Field("ResetSelectedButtonBack", &Progress::ResetSelectedButtonBack)
      .Field("ResetSelectedButtonText", &Progress::ResetSelectedButtonText)
      .Field("ResetSelectedButton", &Progress::ResetSelectedButton)
      .Field("ResetAllButton", &Progress::ResetAllButton);
  using Row = AccountAppWidgetItemHierarchy;
  // The field Progress belongs to this row class and has nothing to do with the alias Progress
  // above, because &Row::Progress is looked up inside the class.
  m.Class<Row>("Velmoor.Rarerar.Account.AccountAppWidgetItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AppIcon", &Row::AppIcon)
      .Field("TitleText", &Row::TitleText)
      .Field("DescriptionText", &Row::DescriptionText)
      .Field("ButtonText", &Row::ButtonText)
      .Field("Progress", &Row::Progress)
      .Field("Button", &Row::Button);
  m.Class<AccountAppsWidgetHierarchy>("Velmoor.Rarerar.Account.AccountAppsWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ItemTemplate", &AccountAppsWidgetHierarchy::ItemTemplate);
  using Application = AccountApplicationListItemHierarchy;
  m.Class<Application>("Velmoor.Rarerar.Account.AccountApplicationListItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Icon", &Application::Icon)
      .Field("Title", &Application::Title)
      .Field("Message", &Application::Message)
      .Field("ActionImage", &Application::ActionImage)
      .Field("Button", &Application::Button)
      .Field("EmbeddedImages", &Application::EmbeddedImages);
  // The sharing, survey and support views hold one button each, yet stay separate types with
  // separate names, so a lookup by component type can tell them apart.
  m.Class<AccountSharingWidgetHierarchy>("Velmoor.Rarerar.Account.AccountSharingWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("CopyLinkButton", &AccountSharingWidgetHierarchy::CopyLinkButton);
  m.Class<AccountSurveyWidgetHierarchy>("Velmoor.Rarerar.Account.AccountSurveyWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SurveyButton", &AccountSurveyWidgetHierarchy::SurveyButton);
  m.Class<AccountSupportWidgetHierarchy>("Velmoor.Rarerar.Account.AccountSupportWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Button", &AccountSupportWidgetHierarchy::Button);
}

// Registers a static flag rather than a view, so the entry has no base, no constructor and no
// instance field.
void RegisterDebugFlags(Base::Reflection::ModuleBuilder& m) {
  using Quarn::DebugFlags::DebugFlagAttribute;
  // The order in the chain matters: the first Attr follows Class and the second follows
  // StaticField, giving the attribute once for the class and once for the flag. The address of a
  // static member is an ordinary pointer, so no object is needed to reach the flag.
  m.Class<AccountWindowDebugFlags>("Velmoor.Rarerar.Account.AccountWindowDebugFlags")
      .Attr<DebugFlagAttribute>(DebugFlagAttribute(std::nullopt, 0, "Account"))
      .StaticField("AccountDebugMode", &AccountWindowDebugFlags::AccountDebugMode)
      .Attr<DebugFlagAttribute>(DebugFlagAttribute(std::nullopt, 0, "Account"));
}

}  // namespace

void RegisterAccountWindowTypes(Base::Reflection::ModuleBuilder& m) {
  // The three steps add to the same builder and have no type in common; a further group of types
  // can follow as another call.
  RegisterWindow(m);
  RegisterWidgets(m);
  RegisterDebugFlags(m);
}

}  // namespace Velmoor::Rarerar::Account
