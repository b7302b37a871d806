/*
 * Describes the video types to the reflection module, so that they can be created by name and
 * their fields reached by name. The value types and assets come first, then the content
 * descriptor, the app state and the save record. A field added to one of these classes stays
 * invisible to reflection until it gets a line here.
 */
#include "shell/content/video/VideoTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/content/video/VideoConfig.h"
#include "shell/content/video/VideoGameContent.h"
#include "shell/content/video/VideoGameState.h"
#include "shell/content/video/VideoStateData.h"

namespace Velmoor::App {

void RegisterVideoTypes(Base::Reflection::ModuleBuilder& m) {
  // The strings are the names known outside the code; renaming an enumerator in C++ need not
  // change them, while changing a string breaks data that refers to it.
  m.Enum<VideoQuality>("Velmoor.App.VideoQuality")
      .Value(VideoQuality::Low, "Low")
      .Value(VideoQuality::SD, "SD")
      .Value(VideoQuality::HD, "HD");
  // The plus sign separates the outer type from the nested one.
  m.Enum<VideoData::ItemType>("Velmoor.App.VideoData+ItemType")
      .Value(VideoData::ItemType::None, "None")
      .Value(VideoData::ItemType::Story, "Story")
      .Value(VideoData::ItemType::Cartoon, "Cartoon")
      .Value(VideoData::ItemType::Song, "Song");
  // One video of the list. ComingSoon, IsNew and Qualities hold the asset's own values until
  // VideoGameState::UpdateConfigs overwrites them at a start.
  m.Class<VideoData>("Velmoor.App.VideoData")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Id", &VideoData::Id)
      .Field("Order", &VideoData::Order)
      .Field("TitleKey", &VideoData::TitleKey)
      .Field("DescriptionKey", &VideoData::DescriptionKey)
      .Field("Cover", &VideoData::Cover)
      .Field("ComingSoon", &VideoData::ComingSoon)
      .Field("IsNew", &VideoData::IsNew)
      .Field("Type", &VideoData::Type)
      .Field("Qualities", &VideoData::Qualities);
  // Video, Selection, Theater and View are what the state clones or hands to its views; Videos
  // holds the items registered above.
  m.Class<VideoConfig>("Velmoor.App.VideoConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Video", &VideoConfig::Video)
      .Field("Selection", &VideoConfig::Selection)
      .Field("Theater", &VideoConfig::Theater)
      .Field("View", &VideoConfig::View)
      .Field("Videos", &VideoConfig::Videos)
      .Field("Background", &VideoConfig::Background)
      .Field("TitleLocalizationKey", &VideoConfig::TitleLocalizationKey)
      .Field("DescriptionLocalizationKey", &VideoConfig::DescriptionLocalizationKey);
  // The descriptor's _config field below is of this reference type, not of VideoConfig itself.
  Quarn::Engine::RegisterAssetReference<VideoConfig>(m);
  m.Class<VideoGameContent>("Velmoor.App.VideoGameContent")
      .Base<BundledGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_config", &VideoGameContent::_config);
  // Marked, but the registry reads game modules only: the songs and cartoons modules register
  // their own classes derived from these.
  m.Class<VideoGameState>("Velmoor.App.VideoGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // A plain record without a base. The default constructor matters: it gives a new save its first
  // values, such as -1 for the last shown index.
  m.Class<VideoStateData>("Velmoor.App.VideoStateData")
      .DefaultConstructor()
      .Field("ShownEpisodes", &VideoStateData::ShownEpisodes)
      .Field("SavedVideoTime", &VideoStateData::SavedVideoTime)
      .Field("LastShownVideoIndex", &VideoStateData::LastShownVideoIndex)
      .Field("Quality", &VideoStateData::Quality);
}

}  // namespace Velmoor::App
