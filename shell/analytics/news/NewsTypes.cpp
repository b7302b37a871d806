/*
 * Describes the news data, services, settings and views to the reflection builder, tying a
 * registered name to each C++ type and member listed. It runs as one function that creates none of
 * these objects; it just records how they can be made and which fields can be reached by name. The
 * strings are separate from the C++ names, so renaming a member leaves the registered name as it
 * was, while editing a string changes what outside data must use.
 */
#include "shell/analytics/news/NewsTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "shell/analytics/news/ActionsService.h"
#include "shell/analytics/news/INewsAnalytics.h"
#include "shell/analytics/news/NewsButtonController.h"
#include "shell/analytics/news/NewsItemHierarchy.h"
#include "shell/analytics/news/NewsModelData.h"
#include "shell/analytics/news/NewsProvider.h"
#include "shell/analytics/news/NewsSettings.h"
#include "shell/analytics/news/NewsWindowController.h"
#include "shell/analytics/news/NewsWindowInformer.h"
#include "shell/analytics/news/StandardNewsAnalytics.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::Rarerar::News {

// The member pointers are checked when compiling, so a removed member is noticed at once. A
// misspelled string is not, and would show up only when something looks the field up by name.
void RegisterNewsTypes(Base::Reflection::ModuleBuilder& m) {
  // Several names differ from their members: "news_date" fills DateString, "news_tid" fills
  // ShortDescriptionTid and "action_icon_url" fills ActionButtonIconUrl. The same struct serves
  // the server's pages and the stored model, so changing a string here affects both.
  m.Struct<NewsData>("Velmoor.Rarerar.News.NewsData")
      .DefaultConstructor()
      .Field("id", &NewsData::Id)
      .Field("platform", &NewsData::Platform)
      .Field("game", &NewsData::Game)
      .Field("news_date", &NewsData::DateString)
      .Field("type", &NewsData::Type)
      .Field("news_tid", &NewsData::ShortDescriptionTid)
      .Field("title_tid", &NewsData::TitleTid)
      .Field("description_tid", &NewsData::DescriptionTid)
      .Field("icon_url", &NewsData::IconUrl)
      .Field("background_url", &NewsData::BackgroundUrl)
      .Field("action_url", &NewsData::ActionUrl)
      .Field("action_icon_url", &NewsData::ActionButtonIconUrl)
      .Field("language", &NewsData::Language)
      .Field("country", &NewsData::Country)
      .Field("pinned", &NewsData::Pinned)
      .Field("button_tid", &NewsData::ButtonTid);
  // LastNewsId is the key NewsLoader passes to its next Start; when it is empty, the load ends
  // after this page.
  m.Struct<GetNewsListRemoteCommandResponse>(
       "Velmoor.Rarerar.News.GetNewsListRemoteCommandResponse")
      .DefaultConstructor()
      .Field("news", &GetNewsListRemoteCommandResponse::News)
      .Field("last_key", &GetNewsListRemoteCommandResponse::LastNewsId);
  // These names belong to data already stored on devices. If "AutoMarkReadDate" were renamed, an
  // old model would no longer supply it, the field would stay 0 and the next first page would set
  // a new threshold.
  m.Class<NewsModelData>("Velmoor.Rarerar.News.NewsModelData")
      .DefaultConstructor()
      .Field("News", &NewsModelData::News)
      .Field("ReadNewsIds", &NewsModelData::ReadNewsIds)
      .Field("AutoMarkReadDate", &NewsModelData::AutoMarkReadDate);
  // The menu attribute takes ResourcePath itself, so the path is written in one place. The
  // underscored fields are public in the class, which lets their addresses be taken here.
  m.Class<NewsSettings>("Velmoor.Rarerar.News.NewsSettings")
      .Base<Platform::ScriptableObject>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string(NewsSettings::ResourcePath))
      .DefaultConstructor()
      .Field("AppdId", &NewsSettings::_appdId)
      .Field("AppSprite", &NewsSettings::_appSprite);
  // No default constructor is registered, as the provider's own constructor requires a storage
  // key; code that has the key must make it.
  m.Class<NewsProvider>("Velmoor.Rarerar.News.NewsProvider").Base<Quarn::Service::ServiceBase>();
  m.Class<ActionsService>("Velmoor.Rarerar.News.ActionsService")
      .Base<Quarn::Service::ServiceBase>()
      .DefaultConstructor();
  m.Interface<INewsAnalytics>("Velmoor.Rarerar.News.INewsAnalytics")
      .Interface<Quarn::Service::IService>();
  // The interface is named here as well as the base, so that reflection knows the class under
  // INewsAnalytics too.
  m.Class<StandardNewsAnalytics>("Velmoor.Rarerar.News.StandardNewsAnalytics")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<INewsAnalytics>()
      .DefaultConstructor();

  // ---- views ----
  m.Struct<NewsItemColors>("Velmoor.Rarerar.News.NewsItemColors")
      .DefaultConstructor()
      .Field("TitleBackground", &NewsItemColors::TitleBackground)
      .Field("TitleTriangle", &NewsItemColors::TitleTriangle)
      .Field("TitleText", &NewsItemColors::TitleText);
  m.Struct<NamedImage>("Velmoor.Rarerar.News.NamedImage")
      .DefaultConstructor()
      .Field("Name", &NamedImage::Name)
      .Field("Image", &NamedImage::Image);
  using Item = NewsItemHierarchy;
  // Unlike those of NewsData, these strings equal the member names. When a member is renamed, keep
  // its string unless whatever refers to the field by name changes too.
  m.Class<Item>("Velmoor.Rarerar.News.NewsItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Date", &Item::Date)
      .Field("Animator", &Item::Animator)
      .Field("TitleText", &Item::TitleText)
      .Field("TitleBackground", &Item::TitleBackground)
      .Field("TitleTriangle", &Item::TitleTriangle)
      .Field("ItemButton", &Item::ItemButton)
      .Field("ExpandedDescription", &Item::ExpandedDescription)
      .Field("ExpandedIcon", &Item::ExpandedIcon)
      .Field("ExpandedIconBack", &Item::ExpandedIconBack)
      .Field("ExpandedLoader", &Item::ExpandedLoader)
      .Field("UnreadColors", &Item::UnreadColors)
      .Field("ReadColors", &Item::ReadColors)
      .Field("BigImageDescription", &Item::BigImageDescription)
      .Field("BigImageIcon", &Item::BigImageIcon)
      .Field("BigImageActionButton", &Item::BigImageActionButton)
      .Field("BigImageActionButtonImage", &Item::BigImageActionButtonImage)
      .Field("BigImageLoader", &Item::BigImageLoader)
      .Field("BigImageGroup", &Item::BigImageGroup)
      .Field("EmbeddedImages", &Item::EmbeddedImages)
      .Field("PinnedColors", &Item::PinnedColors)
      .Field("BigImageCustomButton", &Item::BigImageCustomButton)
      .Field("BigImageCustomButtonTitle", &Item::BigImageCustomButtonTitle)
      .Field("StandardPanel", &Item::StandardPanel)
      .Field("BigPanel", &Item::BigPanel);
  using Window = NewsWindowInformer;
  // OnCloseButtonClicked is the one method registered in this function, which makes it callable by
  // name; a rename of the string would cut off such callers.
  m.Class<Window>("Velmoor.Rarerar.News.NewsWindowInformer")
      .Base<App::MonoInformerBase>()
      .DefaultConstructor()
      .Field("Caption", &Window::Caption)
      .Field("TitleStatus", &Window::TitleStatus)
      .Field("TitleVersion", &Window::TitleVersion)
      .Field("UpdateButton", &Window::UpdateButton)
      .Field("NewsItemPrefab", &Window::NewsItemPrefab)
      .Field("ScrollViewPort", &Window::ScrollViewPort)
      .Field("ScrollDownGameObject", &Window::ScrollDownGameObject)
      .Field("ItemsPanelRectTransform", &Window::ItemsPanelRectTransform)
      .Field("ScrollViewEventTrigger", &Window::ScrollViewEventTrigger)
      .Field("ScrollRect", &Window::ScrollRect)
      .Field("AppImage", &Window::AppImage)
      .Method("OnCloseButtonClicked", &Window::OnCloseButtonClicked);
  // The attribute pairs the informer's type with a function that builds the controller from an
  // informer. The controller is therefore made through that function, and no default constructor
  // is registered for it.
  m.Class<NewsWindowController>("Velmoor.Rarerar.News.NewsWindowController")
      .Interface<App::IWindowController>()
      .Attr<App::ControllerForAttribute>(
          Base::Reflection::TypeOf<NewsWindowInformer>(),
          App::ControllerFactory::ConstructorOf<NewsWindowController, NewsWindowInformer>());
  // This view carries no controller attribute, so the pairing used for the window above does not
  // apply to it.
  m.Class<AccountNewsWidgetHierarchy>("Velmoor.Rarerar.News.AccountNewsWidgetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Informer", &AccountNewsWidgetHierarchy::Informer);
  // The default constructor lets the object be made empty first, with its four fields filled by
  // name afterwards.
  m.Class<NewsButtonHierarchy>("Velmoor.Rarerar.News.NewsButtonHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Button", &NewsButtonHierarchy::Button)
      .Field("Animator", &NewsButtonHierarchy::Animator)
      .Field("Badge", &NewsButtonHierarchy::Badge)
      .Field("BadgeLabel", &NewsButtonHierarchy::BadgeLabel);
}

}  // namespace Velmoor::Rarerar::News
