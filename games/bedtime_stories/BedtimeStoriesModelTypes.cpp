/*
 * Describes the game's data, content, state and services to the reflection registry, as the second
 * of the three parts that fill the module. An entry ties a C++ type to a registered name, its
 * bases and, where it has data, its fields as pairs of name and member pointer. The names are
 * plain strings, so renaming a C++ member leaves the registered name as it was.
 */
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "games/bedtime_stories/BedtimeStoriesGameContent.h"
#include "games/bedtime_stories/BedtimeStoriesGameState.h"
#include "games/bedtime_stories/BedtimeStoriesNeighbours.h"
#include "games/bedtime_stories/BedtimeStoriesSkillExercise.h"
#include "games/bedtime_stories/BedtimeStoriesStateData.h"
#include "games/bedtime_stories/BedtimeStoryLevel.h"
#include "games/bedtime_stories/detail/BedtimeStoriesTypeParts.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"

namespace Velmoor::App::BedtimeStories::detail {

void RegisterBedtimeStoriesModelTypes(Base::Reflection::ModuleBuilder& m) {
  // These are the two reference types that the structs below use for their Config fields.
  Quarn::Engine::RegisterAssetReference<StoryConfig>(m);
  Quarn::Engine::RegisterAssetReference<LocalizedSoundsDB>(m);
  m.Struct<LocalizedConfig>("Velmoor.App.BedtimeStories.LocalizedConfig")
      .DefaultConstructor()
      .Field("Name", &LocalizedConfig::Name)
      .Field("Config", &LocalizedConfig::Config);
  m.Struct<AssetBundleReference>("Velmoor.App.BedtimeStories.AssetBundleReference")
      .DefaultConstructor()
      .Field("Config", &AssetBundleReference::Config)
      .Field("Localizations", &AssetBundleReference::Localizations);
  m.Class<BedtimeStoryLevel>("Velmoor.App.BedtimeStories.BedtimeStoryLevel")
      .Base<SelectableLevel>()
      .DefaultConstructor()
      .Field("IconReference", &BedtimeStoryLevel::IconReference)
      .Field("_title", &BedtimeStoryLevel::_title)
      .Field("_titleKey", &BedtimeStoryLevel::_titleKey)
      .Field("_storyBundleRef", &BedtimeStoryLevel::_storyBundleRef);
  // The three fields make up the whole record, so a field added to the struct needs an entry here
  // before reflection can see it.
  m.Class<BedtimeStoriesStateData>("Velmoor.App.BedtimeStories.BedtimeStoriesStateData")
      .DefaultConstructor()
      .Field("CurrentStoryIndex", &BedtimeStoriesStateData::CurrentStoryIndex)
      .Field("ShownStories", &BedtimeStoriesStateData::ShownStories)
      .Field("CompletedStories", &BedtimeStoriesStateData::CompletedStories);

  // The template instance goes in first because the next entry names it as its base.
  RegisterLevelsBundledGameContent<BedtimeStoryLevel>(m);
  m.Class<BedtimeStoriesGameContent>("Velmoor.App.BedtimeStories.BedtimeStoriesGameContent")
      .Base<LevelsBundledGameContent<BedtimeStoryLevel>>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_timeToChangePageAfterChoose",
             &BedtimeStoriesGameContent::_timeToChangePageAfterChoose);
  // The C++ class derives from a template instance, yet the entry names AppStateBase as its base.
  m.Class<BedtimeStoriesGameState>("Velmoor.App.BedtimeStories.BedtimeStoriesGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // The interface is described ahead of the class that implements it and carries its type in the
  // StartAttribute.
  m.Interface<IBedtimeStoriesNeighbours>("Velmoor.App.BedtimeStories.IBedtimeStoriesNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the game finds it.
  m.Class<BedtimeStoriesNeighbours>("Velmoor.App.BedtimeStories.BedtimeStoriesNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IBedtimeStoriesNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IBedtimeStoriesNeighbours>())
      .DefaultConstructor();
  // As with the state, a non-template base is named instead of the direct C++ parent,
  // LevelPhasesSkillExercise<BedtimeStoriesGameContent>.
  m.Class<BedtimeStoriesSkillExercise>("Velmoor.App.BedtimeStories.BedtimeStoriesSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
}

}  // namespace Velmoor::App::BedtimeStories::detail
