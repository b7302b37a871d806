#include "shell/analytics/news/NewsTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "shell/analytics/news/ActionsService.h"
#include "shell/analytics/news/IParentalGate.h"
#include "shell/analytics/news/NewsModelData.h"
#include "shell/analytics/news/NewsProvider.h"
#include "shell/analytics/news/NewsSettings.h"

namespace Velmoor::Rarerar::News {

void RegisterNewsTypes(Base::Reflection::ModuleBuilder& m) {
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
  m.Struct<GetNewsListRemoteCommandResponse>(
       "Velmoor.Rarerar.News.GetNewsListRemoteCommandResponse")
      .DefaultConstructor()
      .Field("news", &GetNewsListRemoteCommandResponse::News)
      .Field("last_key", &GetNewsListRemoteCommandResponse::LastNewsId);
  m.Class<NewsModelData>("Velmoor.Rarerar.News.NewsModelData")
      .DefaultConstructor()
      .Field("News", &NewsModelData::News)
      .Field("ReadNewsIds", &NewsModelData::ReadNewsIds)
      .Field("AutoMarkReadDate", &NewsModelData::AutoMarkReadDate);
  m.Class<NewsSettings>("Velmoor.Rarerar.News.NewsSettings")
      .Base<Platform::ScriptableObject>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string(NewsSettings::ResourcePath))
      .DefaultConstructor()
      .Field("AppdId", &NewsSettings::_appdId)
      .Field("AppSprite", &NewsSettings::_appSprite);
  m.Class<NewsProvider>("Velmoor.Rarerar.News.NewsProvider").Base<Quarn::Service::ServiceBase>();
  m.Class<ActionsService>("Velmoor.Rarerar.News.ActionsService")
      .Base<Quarn::Service::ServiceBase>()
      .DefaultConstructor();
  m.Interface<IParentalGate>("Velmoor.Rarerar.News.IParentalGate")
      .Interface<Quarn::Service::IService>();
  m.Class<LockedParentalGate>("Velmoor.Rarerar.News.LockedParentalGate")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IParentalGate>()
      .DefaultConstructor();
}

}  // namespace Velmoor::Rarerar::News
