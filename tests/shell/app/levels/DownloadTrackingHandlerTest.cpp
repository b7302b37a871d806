// Level download tracking over the real bundle catalogue: what an item shows, when a level is
// tracked and when it stops being tracked. The catalogue's cache states are set by the test.
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Time.h"
#include "shell/app/levels/DownloadTrackingHandler.h"
#include "tests/shell/app/levels/LevelsFixture.h"

namespace Velmoor::App::Testing {
namespace {

// Checks the handler that follows level downloads and reports them to items. RecordingItem stands
// in for a tile and keeps the last values it was given; it starts at -1 and unset, so a call that
// did not come can be told from a report. A test asks for a level's cache state with or without
// tracking, changes bundle states with Cache(), then calls Update() on a frame whose number
// divides by ten, since other frames are skipped. A tracked level leaves the list once its own
// bundles and the content's are there.
struct RecordingItem final : ITrackingItemInformer {
  void SetDownLoadFill(float progress) override { fill = progress; }
  void SetDownloading(bool isDownloading) override { downloading = isDownloading; }
  float fill = -1;
  std::optional<bool> downloading;
};

class DownloadTrackingHandlerTest : public LevelsTest {
 protected:
  void SetUp() override {
    LevelsTest::SetUp();
    levels = MakeLevels(3, false);
    for (int i = 0; i < 3; ++i) items.push_back(std::make_shared<RecordingItem>());
  }
  // Steps to the next frame whose number is a multiple of 10, then runs the handler's update.
  void UpdateOnTenthFrame(DownloadTrackingHandler<RecordingItem>& handler) {
    // Steps at least once, so two calls in a row run on different frames: from frame 20 the next
    // is 30.
    do Step();
    while (Platform::Time::FrameCount() % 10 != 0);
    handler.Update();
  }

  std::vector<Platform::Ref<SelectableLevel>> levels;
  std::vector<std::shared_ptr<RecordingItem>> items;
};

TEST_F(DownloadTrackingHandlerTest, ALevelOnTheDeviceShowsFullAndIsNotTracked) {
  Cache("shared-1");
  DownloadTrackingHandler<RecordingItem> handler(*content);
  // The content's own bundle is still missing, yet the level counts as on the device; that bundle
  // holds back a level that is already tracked, not this first question.
  EXPECT_TRUE(handler.GetCacheState(levels[0], items[0], true).IsDownloaded());
  EXPECT_EQ(items[0]->downloading, false);
  EXPECT_EQ(items[0]->fill, 1);
  EXPECT_TRUE(handler.TrackingItems().empty());
}

TEST_F(DownloadTrackingHandlerTest, AMissingLevelIsTrackedOnceWithTheFirstItem) {
  DownloadTrackingHandler<RecordingItem> handler(*content);
  EXPECT_FALSE(handler.GetCacheState(levels[0], items[0], false).IsDownloaded());
  EXPECT_TRUE(handler.TrackingItems().empty()) << "not asked to track";
  EXPECT_EQ(items[0]->fill, 0);
  handler.GetCacheState(levels[0], items[0], true);
  // The level is tracked already, so the second item does not replace the first and no second
  // entry appears.
  handler.GetCacheState(levels[0], items[1], true);
  ASSERT_EQ(handler.TrackingItems().size(), 1u);
  EXPECT_EQ(handler.TrackingItems()[0].item, items[0]);
  EXPECT_EQ(items[0]->downloading, true);
  // The level's query: its own bundle (there) and its dependency (not yet).
  EXPECT_FLOAT_EQ(items[0]->fill, (0.5f + 0.8f) * 0.5f) << "the mean with the content's progress";
}

TEST_F(DownloadTrackingHandlerTest, ALevelStaysTrackedUntilTheContentBundlesArriveToo) {
  DownloadTrackingHandler<RecordingItem> handler(*content);
  handler.GetCacheState(levels[0], items[0], true);
  Cache("shared-1");
  UpdateOnTenthFrame(handler);
  ASSERT_EQ(handler.TrackingItems().size(), 1u) << "the content's own bundle is still missing";
  EXPECT_FLOAT_EQ(items[0]->fill, (1.0f + 0.8f) * 0.5f) << "four of its five bundles are there";
  EXPECT_EQ(items[0]->downloading, true);
  Cache("alpha-content");
  UpdateOnTenthFrame(handler);
  EXPECT_TRUE(handler.TrackingItems().empty());
  EXPECT_EQ(items[0]->fill, 1);
  EXPECT_EQ(items[0]->downloading, false);
  EXPECT_FALSE(handler.GetQueryState(levels[0]).IsDownloaded()) << "untracked: the default";
}

TEST_F(DownloadTrackingHandlerTest, TwoLevelsFinishingInOnePassAreBothRemovedAndTheThirdStays) {
  Cache("alpha-content");
  DownloadTrackingHandler<RecordingItem> handler(*content);
  for (int i = 0; i < 3; ++i) handler.GetCacheState(levels[i], items[i], true);
  Cache("shared-1");
  Cache("shared-2");
  // Entries 0 and 1 are neighbours and end in the same pass, which would expose a loop that skips
  // an entry after removing one.
  UpdateOnTenthFrame(handler);
  ASSERT_EQ(handler.TrackingItems().size(), 1u);
  EXPECT_EQ(handler.TrackingItems()[0].level, levels[2]);
  EXPECT_EQ(items[0]->fill, 1);
  EXPECT_EQ(items[1]->fill, 1);
  EXPECT_FLOAT_EQ(items[2]->fill, (1.0f + 0.5f) * 0.5f);
}

TEST_F(DownloadTrackingHandlerTest, UpdateWorksOnlyOnEveryTenthFrame) {
  Cache("alpha-content");
  DownloadTrackingHandler<RecordingItem> handler(*content);
  handler.GetCacheState(levels[0], items[0], true);
  Cache("shared-1");
  do Step();
  while (Platform::Time::FrameCount() % 10 == 0);
  // Everything is there, but the frame's number does not divide by ten, so the entry has to stay.
  handler.Update();
  EXPECT_EQ(handler.TrackingItems().size(), 1u);
  UpdateOnTenthFrame(handler);
  EXPECT_TRUE(handler.TrackingItems().empty());
}

}  // namespace
}  // namespace Velmoor::App::Testing
