/*
 * Describes the navigation, level selection and language selection types to the reflection
 * builder, so that code can reach them and their members through text names. Each chain ties a C++
 * type to its full dotted name, then adds what applies to it: a base, a default constructor, and
 * fields as pairs of a name and a member pointer. The work is one straight pass that keeps no
 * state of its own; all results go into the builder passed in. The name strings are independent of
 * the C++ identifiers, so renaming a member leaves its registered name as it was, and changing a
 * string changes what a lookup by name must ask for.
 */
#include "shell/app/gamestates/GameKitTypes.h"

#include "base/reflection/Builder.h"
#include "framework/binding/PropertyField.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/language/LanguageSelectController.h"
#include "shell/app/levels/LevelSelectItemInformer.h"
#include "shell/app/levels/LevelSelectViewInformer.h"
#include "shell/app/levels/NavigationItem.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/levels/NavigationPanelRegistration.h"
#include "shell/app/levels/NavigationViewInformer.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/ViewInformer.h"

namespace Velmoor::App {

void RegisterGameKitTypes(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;
  // The class builder is kept in a variable because PropertyField is a free function that takes it
  // as an argument, so these members cannot join the chain. They are registered as bindable
  // properties, unlike the plain fields of the types below.
  auto item = m.Class<NavigationItem>("Velmoor.App.NavigationItem");
  item.Base<UIBinding::Sources::SelectableBindit>().DefaultConstructor();
  UIBinding::Base::PropertyField(item, "IsCentered", &NavigationItem::IsCentered);
  UIBinding::Base::PropertyField(item, "State", &NavigationItem::State);
  UIBinding::Base::PropertyField(item, "Image", &NavigationItem::Image);
  UIBinding::Base::PropertyField(item, "IsLoading", &NavigationItem::IsLoading);
  UIBinding::Base::PropertyField(item, "LoadingProgress", &NavigationItem::LoadingProgress);
  // The panel's own members are registered by the helper, which receives the class builder; a
  // member added to the panel belongs there and not in this function.
  RegisterNavigationPanelMembers(m.Class<NavigationPanel>("Velmoor.App.NavigationPanel"));
  // The first field is registered with its leading underscore, unlike the underscored members of
  // the level selection types below, so a lookup must include it.
  m.Class<NavigationViewInformer>("Velmoor.App.NavigationViewInformer")
      .Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_navigationPanel", &NavigationViewInformer::_navigationPanel)
      .Field("FadeoutImage", &NavigationViewInformer::FadeoutImage);

  // A plain value type without a base. The inner border and the icon each have a normal, a fade
  // and a coming-soon colour; the outer border has no fade colour.
  m.Struct<LevelSelectItemColors>("Velmoor.App.LevelSelectItemColors")
      .DefaultConstructor()
      .Field("InnerBorderNormalColor", &LevelSelectItemColors::InnerBorderNormalColor)
      .Field("InnerBorderFadeColor", &LevelSelectItemColors::InnerBorderFadeColor)
      .Field("InnerBorderComingSoonColor", &LevelSelectItemColors::InnerBorderComingSoonColor)
      .Field("IconNormalColor", &LevelSelectItemColors::IconNormalColor)
      .Field("IconFadeColor", &LevelSelectItemColors::IconFadeColor)
      .Field("IconComingSoonColor", &LevelSelectItemColors::IconComingSoonColor)
      .Field("OuterBorderNormalColor", &LevelSelectItemColors::OuterBorderNormalColor)
      .Field("OuterBorderComingSoonColor", &LevelSelectItemColors::OuterBorderComingSoonColor);
  // The members carry an underscore and a small first letter, the registered names neither:
  // _iconStarCompleted is found as "IconStarCompleted". A new member needs its own line here to be
  // reachable by name.
  m.Class<LevelSelectItemInformer>("Velmoor.App.LevelSelectItemInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("Button", &LevelSelectItemInformer::_button)
      .Field("Icon", &LevelSelectItemInformer::_icon)
      .Field("NotLoadedIcon", &LevelSelectItemInformer::_notLoadedIcon)
      .Field("IconNew", &LevelSelectItemInformer::_iconNew)
      .Field("IconComingSoon", &LevelSelectItemInformer::_iconComingSoon)
      .Field("IconPanel", &LevelSelectItemInformer::_iconPanel)
      .Field("IconStarNotCompleted", &LevelSelectItemInformer::_iconStarNotCompleted)
      .Field("IconStarCompleted", &LevelSelectItemInformer::_iconStarCompleted)
      .Field("IconDownloading", &LevelSelectItemInformer::_iconDownloading)
      .Field("IconLocked", &LevelSelectItemInformer::_iconLocked)
      .Field("IconAds", &LevelSelectItemInformer::_iconAds)
      .Field("OuterBorder", &LevelSelectItemInformer::_outerBorder)
      .Field("Colors", &LevelSelectItemInformer::_colors)
      .Field("LevelConnections", &LevelSelectItemInformer::_levelConnections)
      .Field("BodyTransform", &LevelSelectItemInformer::_bodyTransform);
  // Follows the naming of the item above, but as a view it derives from MonoInformerBase directly,
  // where the navigation view is registered over ViewInformer.
  m.Class<LevelSelectViewInformer>("Velmoor.App.LevelSelectViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("BackButton", &LevelSelectViewInformer::_backButton)
      .Field("ItemTemplate", &LevelSelectViewInformer::_itemTemplate)
      .Field("ItemsPanel", &LevelSelectViewInformer::_itemsPanel)
      .Field("TitleMessage1Text", &LevelSelectViewInformer::_titleMessage1Text)
      .Field("TitleMessage1Button", &LevelSelectViewInformer::_titleMessage1Button)
      .Field("TitleMessage2Text", &LevelSelectViewInformer::_titleMessage2Text)
      .Field("TitleMessage2Button", &LevelSelectViewInformer::_titleMessage2Button)
      .Field("WagonAnchor", &LevelSelectViewInformer::_wagonAnchor)
      .Field("IconGridLayoutGroup", &LevelSelectViewInformer::_iconGridLayoutGroup)
      .Field("HelpHand", &LevelSelectViewInformer::_helpHand)
      .Field("Pointer", &LevelSelectViewInformer::_pointer)
      .Field("PointerPath", &LevelSelectViewInformer::_pointerPath);

  // A nested type is joined to its outer type by a plus sign in the registered name, where C++
  // writes a double colon; a lookup with a dot in that place would ask for a different name.
  m.Struct<LanguageSelectItemInformer::Colors>("Velmoor.App.LanguageSelectItemInformer+Colors")
      .DefaultConstructor()
      .Field("Text", &LanguageSelectItemInformer::Colors::Text)
      .Field("Background", &LanguageSelectItemInformer::Colors::Background);
  // Here the members are public and already spelled like their registered names, so both sides of
  // each pair agree.
  m.Class<LanguageSelectItemInformer>("Velmoor.App.LanguageSelectItemInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("Button", &LanguageSelectItemInformer::Button)
      .Field("Icon", &LanguageSelectItemInformer::Icon)
      .Field("Text", &LanguageSelectItemInformer::Text)
      .Field("BorderImage", &LanguageSelectItemInformer::BorderImage)
      .Field("RegularColors", &LanguageSelectItemInformer::RegularColors)
      .Field("SelectedColors", &LanguageSelectItemInformer::SelectedColors);
  m.Class<LanguageSelectViewInformer>("Velmoor.App.LanguageSelectViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("BackButton", &LanguageSelectViewInformer::BackButton)
      .Field("ItemTemplate", &LanguageSelectViewInformer::ItemTemplate)
      .Field("ItemsPanel", &LanguageSelectViewInformer::ItemsPanel)
      .Field("ScrollPanel", &LanguageSelectViewInformer::ScrollPanel)
      .Field("TitleMessageText", &LanguageSelectViewInformer::TitleMessageText);
  // The controller has no default constructor registered. The attribute instead pairs the informer
  // type it serves with a factory for its constructor, so the type given to TypeOf and the second
  // argument of ConstructorOf must stay the same informer.
  m.Class<LanguageSelectController>("Velmoor.App.LanguageSelectController")
      .Interface<IController>()
      .Attr<ControllerForAttribute>(
          TypeOf<LanguageSelectViewInformer>(),
          ControllerFactory::ConstructorOf<LanguageSelectController, LanguageSelectViewInformer>());
}

}  // namespace Velmoor::App
