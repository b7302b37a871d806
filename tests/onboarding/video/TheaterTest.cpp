// The video section over the shared player view and a host of the test's own: the carousel's
// items and marks, the theater's way through the playable list (wrap-around, coming-soon
// episodes left out), the resume rule, what each watching stage stores, and the way back to the
// carousel, also after a playback error while offline.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "onboarding/video/SelectionInformer.h"
#include "onboarding/video/TheaterController.h"
#include "onboarding/video/TheaterInformer.h"
#include "onboarding/video/VideoController.h"
#include "onboarding/video/VideoInformer.h"
#include "onboarding/video/VideoSelectionViewInformer.h"
#include "platform/engine/GameObject.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/content/video/VideoStateData.h"
#include "tests/onboarding/video/VideoFixture.h"

namespace Velmoor::Video::Testing {
namespace {

using App::VideoStateData;
using Item = VideoSelectionViewInformer::VideoItem;

// The host the section asks: the test's episodes, a watch record in memory and the resume bounds.
class FakeVideoHost final : public App::IVideoGameController {
 public:
  Base::Event<bool>& OnConnectionAvailableChanged() override { return connection; }
  Platform::Ref<App::IVideoSelectionView> VideoSelectionView() override { return selectionView; }
  std::shared_ptr<App::IVideoPlayerController> VideoController() override { return controller; }
  std::string MiniGame() const override { return "Cartoons"; }
  std::vector<Platform::Ref<VideoData>> AvailableVideos() const override {
    std::vector<Platform::Ref<VideoData>> available;
    for (const auto& video : videos)
      if (!video->ComingSoon) available.push_back(video);
    return available;
  }
  const std::vector<Platform::Ref<VideoData>>& Videos() const override { return videos; }
  Platform::Ref<Platform::Sprite> Background() const override { return {}; }
  std::string TitleLocalizationKey() const override { return "Cartoons_Title"; }
  std::string DescriptionLocalizationKey() const override { return "Cartoons_Description"; }
  std::int32_t LastShownVideoIndex() override { return record.LastShownVideoIndex; }
  App::VideoQuality VideoQuality() override { return record.Quality; }
  bool IsSoundEnabled() const override { return true; }
  Platform::Ref<Platform::Transform> VideoTransform() override { return root; }
  Platform::Ref<Platform::GameObject> SelectionPrefab() const override { return selection; }
  Platform::Ref<Platform::GameObject> TheaterPrefab() const override { return theater; }
  std::string ServerUrl() const override { return serverUrl; }
  std::int32_t MinStartSeconds() const override { return minStart; }
  std::int32_t MinEndSeconds() const override { return minEnd; }
  void SaveVideoQuality(App::VideoQuality quality) override { record.Quality = quality; }
  void SaveLastShownVideoIndex(std::int32_t index) override { record.LastShownVideoIndex = index; }
  void SaveShownVideo(std::int32_t id) override {
    if (!VideoIsShown(id)) record.ShownEpisodes.push_back(id);
  }
  bool VideoIsShown(std::int32_t id) override {
    return std::find(record.ShownEpisodes.begin(), record.ShownEpisodes.end(), id) !=
           record.ShownEpisodes.end();
  }
  // As the video content's state answers.
  void BackButtonClicked() override {
    ++backs;
    if (selectionView) selectionView->OnBackButtonPressed();
  }
  void ExitButtonClicked() override { ++exits; }
  float GetSavedVideoTime(std::int32_t id) override {
    const auto found = record.SavedVideoTime.find(id);
    return found == record.SavedVideoTime.end() ? 0.0f : static_cast<float>(found->second);
  }
  void SaveVideoTime(std::int32_t id, std::int32_t seconds) override {
    record.SavedVideoTime[id] = seconds;
  }
  void RemoveSavedVideoTime(std::int32_t id) override { record.SavedVideoTime.erase(id); }

  Base::Event<bool> connection;
  Platform::Ref<VideoSelectionViewInformer> selectionView;
  std::shared_ptr<App::IVideoPlayerController> controller;
  std::vector<Platform::Ref<VideoData>> videos;
  VideoStateData record;
  Platform::Ref<Platform::Transform> root;
  Platform::Ref<Platform::GameObject> selection;
  Platform::Ref<Platform::GameObject> theater;
  std::string serverUrl;
  std::int32_t minStart = 0;
  std::int32_t minEnd = 0;
  int backs = 0;
  int exits = 0;
};

template <class V>
void SetViewField(VideoSelectionViewInformer& view, const char* field, V value) {
  Base::Reflection::TypeOf<VideoSelectionViewInformer>()->GetField(field)->SetValue(
      Base::Reflection::ObjectRef::Of(&view), Base::Any::From(std::move(value)));
}

class TheaterTest : public VideoFixture {
 protected:
  void SetUp() override {
    VideoFixture::SetUp();
    host = std::make_shared<FakeVideoHost>();
    host->serverUrl = Base();
    host->selection = CreateObject("SelectionTemplate");
    host->selection->AddComponent<SelectionInformer>();
    host->theater = CreateObject("TheaterTemplate");
    host->theater->AddComponent<TheaterInformer>();

    // The selection view: its carousel screen and its theater area, which holds the player.
    selectionView = CreateObject("SelectionView")->AddComponent<VideoSelectionViewInformer>();
    carousel = CreateObject("Carousel", selectionView->Transform());
    theaterArea = CreateObject("TheaterArea", selectionView->Transform());
    view->Transform()->SetParent(theaterArea->Transform(), false);
    SetViewField(*selectionView, "_selection", carousel);
    SetViewField(*selectionView, "_theater", theaterArea);
    SetViewField(*selectionView, "_playerView", view);
    host->selectionView = selectionView;
  }
  void TearDown() override {
    if (host->controller) host->controller->Dispose();
    VideoFixture::TearDown();
  }

  // The host opens the section, as the video content's state does.
  void Open() {
    auto informer = CreateObject("Video")->AddComponent<VideoInformer>();
    host->root = informer->Transform();
    informer->Initialize(host);
    host->controller = informer->PlayerController();
    selectionView->Initialize(host);
    Step();
  }
  Platform::Ref<VideoData> Episode(std::int32_t id, double seconds, bool comingSoon = false) {
    auto video = Video(id, {Clip("e" + std::to_string(id) + ".y4m", seconds)}, id);
    video->ComingSoon = comingSoon;
    host->videos.push_back(video);
    return video;
  }
  std::shared_ptr<VideoController> Controller() const {
    return std::dynamic_pointer_cast<VideoController>(host->controller);
  }
  Platform::Ref<TheaterInformer> Theater() const { return Controller()->Theater(); }
  bool Playing(std::int32_t id, float seconds = 15.0f) {
    return StepUntil(
        [&] {
          return view->CurrentState() == VideoPlayerView::States::Play && view->Video() &&
                 view->Video()->Id == id;
        },
        seconds);
  }

  std::shared_ptr<FakeVideoHost> host;
  Platform::Ref<VideoSelectionViewInformer> selectionView;
  Platform::Ref<Platform::GameObject> carousel;
  Platform::Ref<Platform::GameObject> theaterArea;
};

TEST_F(TheaterTest, TheCarouselListsEveryEpisodeWithItsMarksAndSwapsForTheTheater) {
  Episode(1, 3)->IsNew = true;
  Episode(2, 3)->IsNew = true;
  Episode(3, 3, true);
  host->record.ShownEpisodes = {2};
  Open();
  ASSERT_TRUE(Controller()->Selection());
  EXPECT_FALSE(Controller()->IsInTheater());

  const auto items = selectionView->Videos();
  ASSERT_EQ(items.size(), 3u);
  struct Expected {
    bool isNew;
    Item::VideoState state;
  };
  const std::vector<Expected> expected = {
      {true, Item::VideoState::Normal},
      {false, Item::VideoState::Normal},  // shown before
      {false, Item::VideoState::ComingSoon}};
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->Data, host->videos[i]) << i;
    EXPECT_EQ(items[i]->IsNew->Value(), expected[i].isNew) << i;
    EXPECT_EQ(items[i]->State->Value(), expected[i].state) << i;
  }

  // A coming-soon episode does not open; a playable one swaps the carousel for the theater.
  items[2]->OnClicked({}, {});
  EXPECT_FALSE(Controller()->IsInTheater());
  EXPECT_TRUE(carousel->ActiveSelf());
  items[0]->OnClicked({}, {});
  ASSERT_TRUE(Controller()->IsInTheater());
  EXPECT_FALSE(carousel->ActiveSelf());
  EXPECT_TRUE(theaterArea->ActiveSelf());
  EXPECT_FALSE(Controller()->Selection());
  EXPECT_TRUE(Playing(1));
}

TEST_F(TheaterTest, NextAndPreviousWrapAroundThePlayableEpisodes) {
  const auto a = Episode(1, 3);
  const auto b = Episode(2, 3);
  Episode(3, 3, true);
  Open();
  selectionView->ShowVideo(b);
  ASSERT_TRUE(Theater());
  EXPECT_EQ(Theater()->VideoIndex(), 1);
  EXPECT_EQ(Theater()->NextVideoData(), a);
  EXPECT_EQ(Theater()->PrevVideoData(), a);
  EXPECT_TRUE(Theater()->CanListNext());
  ASSERT_TRUE(Playing(2));

  // B plays to its end and on into A, whose neighbours are B both ways.
  ASSERT_TRUE(Playing(1));
  EXPECT_EQ(Theater()->CurrentVideo(), a);
  EXPECT_EQ(Theater()->VideoIndex(), 0);
  EXPECT_EQ(Theater()->NextVideoData(), b);
  EXPECT_EQ(Theater()->PrevVideoData(), b);
  view->PrevVideoClicked();
  EXPECT_TRUE(Playing(2));
}

TEST_F(TheaterTest, TheResumeRuleKeepsOnlyAPositionAwayFromBothEnds) {
  const auto longOne = Episode(1, 300);
  Episode(2, 3);
  Open();

  // 5 s into the episode with MinStartSeconds 10: switching on forgets it.
  host->minStart = 10;
  host->minEnd = 20;
  selectionView->ShowVideo(longOne);
  ASSERT_TRUE(Playing(1));
  StepSeconds(5.0f);
  host->record.SavedVideoTime[1] = 7;
  view->NextVideoClicked();
  EXPECT_EQ(host->record.SavedVideoTime.count(1), 0u);
  ASSERT_TRUE(Playing(2));

  // 60 s of 300 with MinEndSeconds 20 is kept, and the episode later starts at 58 s.
  view->PrevVideoClicked();
  ASSERT_TRUE(Playing(1));
  view->VideoSliderMoved(60.4f / 300.0f);
  Step();
  view->NextVideoClicked();
  EXPECT_EQ(host->record.SavedVideoTime, (std::map<std::int32_t, std::int32_t>{{1, 60}}));
  ASSERT_TRUE(Playing(2));
  view->PrevVideoClicked();
  ASSERT_TRUE(Playing(1));
  EXPECT_FLOAT_EQ(view->StartTime(), 58.0f);
  EXPECT_GE(view->CurrentTime(), 58.0f);

  // Within the last MinEndSeconds the position is forgotten again.
  view->VideoSliderMoved(285.0f / 300.0f);
  Step();
  view->NextVideoClicked();
  EXPECT_EQ(host->record.SavedVideoTime.count(1), 0u);
}

// The order of events that lost a resume position: the episode is opened again, the connection
// drops before the player has prepared it (the back button shows), and the child leaves. The
// player's clock stood at 0 then, which the resume rule took for "left at the start".
TEST_F(TheaterTest, LeavingAnEpisodeBeforeThePlayerHasItKeepsWhereItWasLeft) {
  const auto longOne = Episode(1, 300);
  Episode(2, 3);
  host->minStart = 10;
  host->minEnd = 20;
  host->record.SavedVideoTime[1] = 60;
  Open();
  selectionView->ShowVideo(longOne);
  // The theater's start waits for the end of the frame, the preparation for the next frame.
  Step(1, 0.0f);
  ASSERT_EQ(view->CurrentState(), VideoPlayerView::States::LoadingToPlay);
  ASSERT_FALSE(view->VideoLoaded());
  view->ConnectionAvailabilityChanged(false);
  view->BackClicked();
  EXPECT_EQ(host->backs, 1);
  EXPECT_EQ(host->record.SavedVideoTime, (std::map<std::int32_t, std::int32_t>{{1, 60}}));

  // Opened once more, it resumes there, and a position it has shown is saved again.
  view->ConnectionAvailabilityChanged(true);
  selectionView->ShowVideo(longOne);
  ASSERT_TRUE(Playing(1));
  EXPECT_FLOAT_EQ(view->StartTime(), 58.0f);
  view->PauseClicked();
  view->BackClicked();
  EXPECT_EQ(host->record.SavedVideoTime, (std::map<std::int32_t, std::int32_t>{{1, 58}}));
}

TEST_F(TheaterTest, EachStageStoresTheEpisodeAndItsNewMarkGoesOnTheWayBack) {
  Episode(1, 4)->IsNew = true;
  const auto second = Episode(2, 4);
  second->IsNew = true;
  host->minStart = 2;
  Open();
  selectionView->ShowVideo(second);
  ASSERT_TRUE(Playing(2));
  EXPECT_TRUE(selectionView->Videos()[1]->IsNew->Value());
  // The first stage comes after a second of play.
  ASSERT_TRUE(StepUntil([&] { return !stages.empty(); }));
  EXPECT_EQ(stages.front(), Stage(2, 0, App::VideoQuality::HD));
  EXPECT_EQ(host->record.ShownEpisodes, std::vector<std::int32_t>{2});
  EXPECT_EQ(host->record.LastShownVideoIndex, 1);
  EXPECT_TRUE(selectionView->Videos()[1]->IsNew->Value());

  // Back saves nothing this early, shows the carousel again without the mark and reopens the
  // selection in place of the theater.
  view->PauseClicked();
  view->BackClicked();
  EXPECT_EQ(host->backs, 1);
  EXPECT_TRUE(host->record.SavedVideoTime.empty());
  EXPECT_TRUE(carousel->ActiveSelf());
  EXPECT_FALSE(theaterArea->ActiveSelf());
  EXPECT_FALSE(selectionView->Videos()[1]->IsNew->Value());
  EXPECT_TRUE(selectionView->Videos()[0]->IsNew->Value());
  EXPECT_TRUE(Controller()->Selection());
  EXPECT_FALSE(Controller()->IsInTheater());
  // The old theater's handlers are gone: the player's next starts nothing.
  view->NextVideoClicked();
  Step(3);
  EXPECT_EQ(view->CurrentState(), VideoPlayerView::States::Initializing);
}

TEST_F(TheaterTest, AnErrorWhileOfflineLeadsBackOnceTheCheckConnectionWindowCloses) {
  // The entry scene brings the root UI and the connectivity service; the section's objects
  // outlive its load.
  for (const auto& object : {selectionView->GameObject(), host->selection, host->theater})
    Platform::Object::DontDestroyOnLoad(object);
  LoadEntry();
  const auto connection =
      Quarn::Service::IService::GetOrNull<Rarerar::Connection::ConnectionCheckService>();
  ASSERT_TRUE(connection && connection->Checker());
  const auto windows = [] {
    return Platform::Object::FindObjectsOfType<App::ConfirmWindowInformer>();
  };
  const std::size_t before = windows().size();
  auto missing = Video(1, {"missing.mp4"});
  host->videos.push_back(missing);
  Open();

  // Online, an error leaves the player in its Error state.
  connection->Checker()->AvailableChanged().Raise(true);
  selectionView->ShowVideo(missing);
  ASSERT_TRUE(WaitForState(VideoPlayerView::States::Error));
  Step();
  EXPECT_EQ(windows().size(), before);
  EXPECT_TRUE(Controller()->IsInTheater());

  // Offline, the check-connection window opens; its button leads back to the carousel.
  connection->Checker()->AvailableChanged().Raise(false);
  ASSERT_FALSE(connection->IsAvailable());
  const std::size_t offline = windows().size();
  view->OnError.Raise();
  Step();
  const auto opened = windows();
  ASSERT_EQ(opened.size(), offline + 1);
  EXPECT_EQ(host->backs, 0);
  opened.back()->OnConfirmButtonClicked();
  Step();
  EXPECT_EQ(host->backs, 1);
  EXPECT_TRUE(carousel->ActiveSelf());
  EXPECT_FALSE(Controller()->IsInTheater());
}

TEST_F(TheaterTest, TheQualityAndTheConnectionReachTheirOwnersAndTheCloseControlLeaves) {
  Episode(1, 3);
  Open();
  selectionView->ShowVideo(host->videos[0]);
  ASSERT_TRUE(Playing(1));
  view->QualityLowValueChanged(true);
  EXPECT_EQ(host->record.Quality, App::VideoQuality::Low);
  // The host's connectivity reaches the player: lost while playing, it pauses.
  host->connection.Raise(false);
  EXPECT_EQ(view->CurrentState(), VideoPlayerView::States::Pause);
  EXPECT_EQ(TheaterController::QualityName(App::VideoQuality::Low), std::string("Low"));
  EXPECT_EQ(TheaterController::QualityName(App::VideoQuality::SD), std::string("SD"));
  EXPECT_EQ(TheaterController::QualityName(App::VideoQuality::HD), std::string("HD"));
  selectionView->OnClosePressed();
  EXPECT_EQ(host->exits, 1);
}

}  // namespace
}  // namespace Velmoor::Video::Testing
