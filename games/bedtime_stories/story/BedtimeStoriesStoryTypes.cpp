/*
 * Registers the story side of the module in two steps: first the assets that describe a story,
 * then the components that show it. The assets form a graph: a StoryConfig names its first page, a
 * plain page names one next page and a fork names a left and a right one. Registered names are
 * strings written apart from the member pointers, so renaming a C++ member leaves its registered
 * name as it was until the string is edited too.
 */
#include "base/reflection/Builder.h"
#include "games/bedtime_stories/detail/BedtimeStoriesTypeParts.h"
#include "games/bedtime_stories/story/BedtimeStoriesViewInformer.h"
#include "games/bedtime_stories/story/StoryConfig.h"
#include "games/bedtime_stories/story/StoryPageInformer.h"
#include "games/bedtime_stories/story/StoryPageSkinChanger.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::BedtimeStories::detail {

namespace {

// Goes from the value types to the assets, with the page base ahead of the two page classes that
// name it as their base.
void RegisterStoryAssets(Base::Reflection::ModuleBuilder& m) {
  // Pairs the enum's values with their names; a new page type needs its own Value entry here.
  m.Enum<PageType>("Velmoor.App.BedtimeStories.PageType")
      .Value(PageType::Normal, "Normal")
      .Value(PageType::Fork, "Fork");
  m.Struct<StorySoundData>("Velmoor.App.BedtimeStories.StorySoundData")
      .DefaultConstructor()
      .Field("Clip", &StorySoundData::Clip)
      .Field("Volume", &StorySoundData::Volume)
      .Field("Delay", &StorySoundData::Delay);
  // Abstract and without a default constructor, so pages are created as one of the two classes
  // below. Its three fields are listed once here and not repeated for them.
  m.Class<StoryPageConfigBase>("Velmoor.App.BedtimeStories.StoryPageConfigBase")
      .Base<Platform::ScriptableObject>()
      .Abstract()
      .Field("Background", &StoryPageConfigBase::Background)
      .Field("BackgroundSound", &StoryPageConfigBase::BackgroundSound)
      .Field("SoundId", &StoryPageConfigBase::SoundId);
  // Adds one field to the base's three, so a plain page carries four: its background, two sound
  // entries and the page that follows.
  m.Class<StoryPageConfig>("Velmoor.App.BedtimeStories.StoryPageConfig")
      .Base<StoryPageConfigBase>()
      .DefaultConstructor()
      .Field("NextPage", &StoryPageConfig::NextPage);
  // Adds eight fields to the base's three, eleven in all. The left and right sides mirror each
  // other with a page and two sound ids, so a change to one side's fields usually needs its twin
  // on the other.
  m.Class<StoryPageConfigFork>("Velmoor.App.BedtimeStories.StoryPageConfigFork")
      .Base<StoryPageConfigBase>()
      .DefaultConstructor()
      .Field("Foreground", &StoryPageConfigFork::Foreground)
      .Field("LeftPage", &StoryPageConfigFork::LeftPage)
      .Field("LeftSoundId", &StoryPageConfigFork::LeftSoundId)
      .Field("LeftSoundFinalId", &StoryPageConfigFork::LeftSoundFinalId)
      .Field("RightPage", &StoryPageConfigFork::RightPage)
      .Field("RightSoundId", &StoryPageConfigFork::RightSoundId)
      .Field("RightSoundFinalId", &StoryPageConfigFork::RightSoundFinalId)
      .Field("RememberChoose", &StoryPageConfigFork::RememberChoose);
  m.Class<StoryConfig>("Velmoor.App.BedtimeStories.StoryConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("NameTid", &StoryConfig::NameTid)
      .Field("FirstPage", &StoryConfig::FirstPage)
      .Field("BackgroundSound", &StoryConfig::BackgroundSound);
  m.Class<LocalizedSoundsDB>("Velmoor.App.BedtimeStories.LocalizedSoundsDB")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Sounds", &LocalizedSoundsDB::Sounds);
}

// Covers the skin settings, the skin changer, the page view and the overlay. SkinSettings comes
// first, ahead of the class with the _skinsSettings field.
void RegisterStoryViews(Base::Reflection::ModuleBuilder& m) {
  m.Struct<SkinSettings>("Velmoor.App.BedtimeStories.SkinSettings")
      .DefaultConstructor()
      .Field("Id", &SkinSettings::Id)
      .Field("SkinId", &SkinSettings::SkinId);
  m.Class<StoryPageSkinChanger>("Velmoor.App.BedtimeStories.StoryPageSkinChanger")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_skeletonMecanim", &StoryPageSkinChanger::_skeletonMecanim)
      .Field("_skinsSettings", &StoryPageSkinChanger::_skinsSettings);
  m.Class<StoryPageInformer>("Velmoor.App.BedtimeStories.StoryPageInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_pagesContainer", &StoryPageInformer::_pagesContainer)
      .Field("_mask", &StoryPageInformer::_mask)
      .Field("_leftPageDarkner", &StoryPageInformer::_leftPageDarkner)
      .Field("_rightPageDarkner", &StoryPageInformer::_rightPageDarkner)
      .Field("_maskDeltaPosition", &StoryPageInformer::_maskDeltaPosition)
      .Field("_maxScale", &StoryPageInformer::_maxScale)
      .Field("_maxDarknerAlpha", &StoryPageInformer::_maxDarknerAlpha);
  using View = BedtimeStoriesViewInformer;
  // The direct C++ base is the WindowInformer template; the base registered here is
  // MonoInformerBase. The fork, first-page and quit flags and both tweens are private runtime
  // state and stay out of the list, as SetPage and the clicks set them anew.
  m.Class<View>("Velmoor.App.BedtimeStories.BedtimeStoriesViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_homeButton", &View::_homeButton)
      .Field("_homeButtonImage", &View::_homeButtonImage)
      .Field("_normalHomeSprite", &View::_normalHomeSprite)
      .Field("_pressedHomeSprite", &View::_pressedHomeSprite)
      .Field("_leftButton", &View::_leftButton)
      .Field("_rightButton", &View::_rightButton)
      .Field("_prevButton", &View::_prevButton)
      .Field("_nextButton", &View::_nextButton)
      .Field("_pauseButton", &View::_pauseButton)
      .Field("_unpauseButton", &View::_unpauseButton)
      .Field("_playImage", &View::_playImage)
      .Field("_pauseImage", &View::_pauseImage)
      .Field("_normalGroup", &View::_normalGroup)
      .Field("_endGroup", &View::_endGroup)
      .Field("_restartGroup", &View::_restartGroup)
      .Field("_storyName", &View::_storyName)
      .Field("_storyName2", &View::_storyName2)
      .Field("_replayButton", &View::_replayButton)
      .Field("_forceHomeButton", &View::_forceHomeButton)
      .Field("_continueButton", &View::_continueButton)
      .Field("_restartButton", &View::_restartButton);
}

}  // namespace

// The entry point declared in the shared header; the two helpers above are local to this source.
void RegisterBedtimeStoriesStoryTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterStoryAssets(module);
  RegisterStoryViews(module);
}

}  // namespace Velmoor::App::BedtimeStories::detail
