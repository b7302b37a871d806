#include "shell/app/gamestates/GameKitTypes.h"

#include "base/reflection/Builder.h"
#include "framework/binding/PropertyField.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/language/LanguageSelectController.h"
#include "shell/app/levels/NavigationItem.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/levels/NavigationViewInformer.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/ViewInformer.h"

namespace Velmoor::App {

void RegisterGameKitTypes(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;
  auto item = m.Class<NavigationItem>("Velmoor.App.NavigationItem");
  item.Base<UIBinding::Sources::SelectableBindit>().DefaultConstructor();
  UIBinding::Base::PropertyField(item, "IsCentered", &NavigationItem::IsCentered);
  UIBinding::Base::PropertyField(item, "State", &NavigationItem::State);
  UIBinding::Base::PropertyField(item, "Image", &NavigationItem::Image);
  UIBinding::Base::PropertyField(item, "IsLoading", &NavigationItem::IsLoading);
  UIBinding::Base::PropertyField(item, "LoadingProgress", &NavigationItem::LoadingProgress);
  m.Class<NavigationPanel>("Velmoor.App.NavigationPanel")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<NavigationViewInformer>("Velmoor.App.NavigationViewInformer")
      .Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_navigationPanel", &NavigationViewInformer::_navigationPanel)
      .Field("FadeoutImage", &NavigationViewInformer::FadeoutImage);

  m.Class<LanguageSelectItemInformer>("Velmoor.App.LanguageSelectItemInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("Button", &LanguageSelectItemInformer::Button)
      .Field("Icon", &LanguageSelectItemInformer::Icon)
      .Field("Text", &LanguageSelectItemInformer::Text)
      .Field("BorderImage", &LanguageSelectItemInformer::BorderImage);
  m.Class<LanguageSelectViewInformer>("Velmoor.App.LanguageSelectViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("BackButton", &LanguageSelectViewInformer::BackButton)
      .Field("ItemTemplate", &LanguageSelectViewInformer::ItemTemplate)
      .Field("ItemsPanel", &LanguageSelectViewInformer::ItemsPanel)
      .Field("ScrollPanel", &LanguageSelectViewInformer::ScrollPanel)
      .Field("TitleMessageText", &LanguageSelectViewInformer::TitleMessageText);
  m.Class<LanguageSelectController>("Velmoor.App.LanguageSelectController")
      .Interface<IController>()
      .Attr<ControllerForAttribute>(
          TypeOf<LanguageSelectViewInformer>(),
          ControllerFactory::ConstructorOf<LanguageSelectController, LanguageSelectViewInformer>());
}

}  // namespace Velmoor::App
