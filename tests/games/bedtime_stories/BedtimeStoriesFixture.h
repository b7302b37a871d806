#pragma once
// The bedtime stories fixture: the real asset manager over small bundles packed by the test (the
// game's content bundle with the carousel, the page view and the overlay; per story a header
// bundle with its level and its own bundle as a dependency, shipped or only on the loopback
// server), the app's root UI with the real UI controller, the app state machine and the content
// descriptor (id 19, "bedtimestories.json").
//
// Story 1, "Owl", shipped: Page1, Page2 and Page3 narrate 40 s each, then Fork1 (remembering;
// question, options and closing lines of 1 s), Page4 (1 s), Fork2 (not remembering) whose left
// leads to Quiet (no narration), then Missing (a narration without a clip), then End (1 s); its
// right to End. Story 2, "Boat", has no configuration; story 3, "Fox", is coming soon; story 4,
// "Sea", is only on the server, with one 1 s page.

#include <cstdint>
#include <memory>
#include <string>

#include "games/bedtime_stories/BedtimeStoriesGameContent.h"
#include "games/bedtime_stories/BedtimeStoriesGameState.h"
#include "games/bedtime_stories/menu/BedtimeStoriesMenuView.h"
#include "games/bedtime_stories/story/StoryController.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::BedtimeStories::Testing {

class BedtimeStoriesTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Packs the bundles, describes the content and starts the services.
  void Prepare();
  // The state started on the app machine from the menu, with its carousel up.
  std::shared_ptr<BedtimeStoriesGameState> Start();
  // The running state's story opened through the carousel (the level of that id), stepped until
  // the first page shows.
  std::shared_ptr<StoryController> Open(BedtimeStoriesGameState& state, std::int32_t id);
  // Steps until the story shows the page of that name (20 s of game time at most).
  bool StepToPage(const StoryController& story, const std::string& page, float seconds = 20.0f);
  Platform::Ref<BedtimeStoryLevel> Level(std::int32_t id) const {
    return content->GetLevelById(id);
  }
  BedtimeStoriesViewInformer& Overlay(const StoryController& story) const {
    return *story.ViewController()->Informer();
  }
  std::shared_ptr<BedtimeStoriesGameContent::Storage> Storage() const {
    return content->GetStorage();
  }
  bool MenuIsNext() const;

  Platform::Ref<BedtimeStoriesGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
};

}  // namespace Velmoor::App::BedtimeStories::Testing
