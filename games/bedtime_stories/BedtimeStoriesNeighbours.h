#pragma once
// The app's side of the bedtime stories module: the asset manager, the root UI controller and
// the sound player. The one file of the module that reaches the shell's singletons; made at
// start-up into the Permanent layer (its StartAttribute) under IBedtimeStoriesNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/bedtime_stories/IBedtimeStoriesNeighbours.h"

namespace Velmoor::App::BedtimeStories {

class BedtimeStoriesNeighbours final : public Quarn::Service::ServiceBase,
                                       public IBedtimeStoriesNeighbours {
 public:
  BedtimeStoriesNeighbours() = default;

  std::optional<BundleQueryState> GetStoryBundleQuery(const EntryPtr& storyBundle,
                                                      BedtimeStoriesGameContent& content) override;
  BundleQueryState UpdateQuery(const BundleQueryState& query) override;
  void StartDownloadQueryWithConnectionCheck(const BundleQueryState& query,
                                             std::function<void()> onCompleted) override;
  void UnloadGameContentBundles(BedtimeStoriesGameContent& content) override;
  void UnloadLevelContentBundles(BedtimeStoriesGameContent& content) override;
  Platform::Ref<Platform::GameObject> CreateForegroundForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) override;
  void FadeInAll(Base::Action<> onCovered) override;
  void FadeOutAll() override;
  void FadeInAndOut(Base::Action<> onCovered) override;
  void EnableBackgroundSound(float volume) override;
  void DisableBackgroundSound() override;
  Quarn::Sound::AudioInfo PlayMusic(const Platform::Ref<Platform::AudioClip>& clip) override;
};

}  // namespace Velmoor::App::BedtimeStories
