// The video onboarding: the view built from its template, the skip button held back, and the
// outcome each ending reports to the onboarding service and to analytics.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "onboarding/questionnaire/override/YoutubeOnBoardingViewController.h"
#include "onboarding/questionnaire/override/YoutubeOnBoardingViewHierarchy.h"
#include "platform/assets/Resources.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "tests/onboarding/questionnaire/OnBoardingTest.h"

namespace Velmoor::Onboarding::Testing {
namespace {

using nlohmann::json;

// Plays a generated clip through the real controller. A test writes the template with WriteView,
// then calls ShowOverride, which fills controller_ for View and the checks.
class YoutubeOnBoardingTest : public OnBoardingTest {
 protected:
  void SetUp() override {
    OnBoardingTest::SetUp();
    // A real, tiny video: 100 frames of 16x8 at 10 fps, 10 s.
    video_ = TempFolder() / "clip.y4m";
    // The stream closes when SetUp returns, so the whole clip is on disk before a test plays it.
    std::ofstream out(video_, std::ios::binary);
    out << "YUV4MPEG2 W16 H8 F10:1 Ip A1:1 C420jpeg\n";
    // One 4:2:0 frame takes 16 * 8 = 128 brightness bytes and half as many for colour, 192 in all;
    // a wrong size would shift every following frame marker. The fill value rises by 2 per frame
    // up to 198, which still fits in a byte.
    for (int frame = 0; frame < 100; ++frame)
      out << "FRAME\n" << std::string(16 * 8 * 3 / 2, static_cast<char>(frame * 2));
    panel_ = CreateObject("Panel")->Transform();
  }

  // The view template in a resources folder of the test's own.
  void WriteView(const std::string& videoPath) {
    // Must run before ShowOverride, as the controller loads its template from the root set at the
    // end.
    const std::filesystem::path folder = TempFolder() / "Resources";
    const std::filesystem::path file =
        folder / (std::string(YoutubeOnBoardingViewController::ViewPath) + ".prefab.json");
    std::filesystem::create_directories(file.parent_path());
    // The button and its group are both looked up on the child named Skip, so that child carries
    // both components. The path is a parameter so that a test can name a video that does not
    // exist.
    const json view = {
        {"name", "YoutubeVideoView"},
        {"components",
         {{{"type", "Platform.VideoPlayer"}, {"fields", {{"playOnAwake", false}}}},
          {{"type", "Velmoor.Onboarding.YoutubeOnBoardingViewHierarchy"},
           {"fields",
            {{"MediaPlayer", {{"ref", ""}, {"component", "Platform.VideoPlayer"}}},
             {"SkipBtn", {{"ref", "Skip"}, {"component", "Platform.Button"}}},
             {"SkipGroup", {{"ref", "Skip"}, {"component", "Platform.CanvasGroup"}}},
             {"VideoPath", videoPath}}}}}},
        {"children",
         {{{"name", "Skip"},
           {"components", {{{"type", "Platform.CanvasGroup"}}, {{"type", "Platform.Button"}}}}}}}};
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // root points at it.
    std::ofstream(file) << view.dump(1);
    Platform::Resources::SetRoot(folder);
  }

  // The override's decision, then its controller built and shown.
  std::shared_ptr<App::IOnBoardingViewController> ShowOverride(bool restarted = false) {
    // The choice and the server's user have to be in place before Decide, which settles the status
    // and the override controller from them. A restart is a user whose stored type is already
    // "Repeat".
    Choose("OnboardingOverride", "Youtube");
    ServerUser(restarted ? std::optional<std::string>("Repeat") : std::nullopt);
    Decide();
    EXPECT_EQ(service->Status(), OnBoardingStatus::Show);
    controller_ = service->CurrentOverrideController();
    App::OnBoardingViewInitArgs args;
    args.OnBoardingViewPanel = panel_;
    // The panel goes in through Init, which hangs the view under it; Show then starts the time
    // from which the skip delay and the reported seconds count.
    controller_->Init(args);
    controller_->Show();
    return controller_;
  }
  Platform::Ref<YoutubeOnBoardingViewHierarchy> View() const {
    // Gives an empty reference when the controller is missing or of another type, so tests assert
    // View() before reading its fields.
    const auto video = std::dynamic_pointer_cast<YoutubeOnBoardingViewController>(controller_);
    return video ? video->Hierarchy() : Platform::Ref<YoutubeOnBoardingViewHierarchy>();
  }
  // The video played to its end (or, broken, failed at once): completed, with the whole seconds.
  void ExpectCompletion(bool broken) {
    WriteView(broken ? (TempFolder() / "missing.mp4").string() : video_.string());
    ShowOverride();
    // Half a second more than the 10 s clip. The reported time is still 10, as only whole seconds
    // count; a broken video ends at once and reports 0.
    StepSeconds(10.5f);
    EXPECT_EQ(service->Status(), OnBoardingStatus::Pass);
    EXPECT_EQ(StoredType(), OnBoardingType::Repeat);
    EXPECT_EQ(CountLog("VideoPlayer Error: ", Platform::LogType::Error), broken ? 1 : 0);
    // A copy, so that the iterator found below and the end it is compared with belong to the same
    // list.
    const auto events = all->Events();
    const auto completed = std::find_if(events.begin(), events.end(), [](const auto& call) {
      return call.name == "OnBoardingStageCompleted";
    });
    // Has to stop here when the event is absent, because the next check reads through the
    // iterator.
    ASSERT_NE(completed, events.end());
    EXPECT_EQ(completed->properties->ToLogString(),
              broken ? "Stage=youtube_video_1, SecondsToComplete=0"
                     : "Stage=youtube_video_1, SecondsToComplete=10");
    EXPECT_EQ(Count("OnBoardingStageCompleted"), 1);
    // The outcome goes to the service and to analytics only; the controller itself reports neither
    // completion nor answers, even after the video's end.
    EXPECT_FALSE(controller_->IsCompleted());
    EXPECT_TRUE(controller_->CollectedData().empty());
  }
  int Count(const std::string& event) const {
    int count = 0;
    // Adds 1 for each equal name, since the comparison converts to 0 or 1.
    for (const std::string& name : all->EventNames()) count += name == event;
    return count;
  }

  std::filesystem::path video_;
  Platform::Ref<Platform::Transform> panel_;
  std::shared_ptr<App::IOnBoardingViewController> controller_;
};

TEST_F(YoutubeOnBoardingTest, TheSkipButtonShowsAfterFourSecondsOrOneAfterARestart) {
  // The template is written and the decision made anew for each round, and the controller is
  // disposed at its end so that the first view does not run on into the second.
  for (const auto& [restarted, delay] : {std::pair{false, 4.0f}, std::pair{true, 1.0f}}) {
    WriteView(video_.string());
    ShowOverride(restarted);
    ASSERT_TRUE(View());
    EXPECT_TRUE(View()->GameObject()->ActiveSelf());
    EXPECT_EQ(View()->Transform()->Parent(), panel_);
    const auto group = View()->SkipGroup;
    EXPECT_FALSE(group->Interactable());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // Checks just before and 0.4 s after the delay: at 3.8 s and 4.4 s for a first run, at 0.8 s
    // and 1.4 s after a restart. The later point leaves room for the fade to reach full opacity.
    StepSeconds(delay - 0.2f);
    EXPECT_FALSE(group->Interactable()) << delay;
    StepSeconds(0.6f);
    EXPECT_TRUE(group->Interactable()) << delay;
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << delay;
    EXPECT_EQ(Count("OnBoardingStarted"), 1);
    controller_->Dispose();
  }
}

TEST_F(YoutubeOnBoardingTest, ASkipOnlyReportsClosedAndASecondTapIsIgnored) {
  WriteView(video_.string());
  ShowOverride();
  // Past the 4 s delay, so the button already takes taps.
  StepSeconds(4.5f);
  View()->SkipBtn->OnClick().Invoke();
  View()->SkipBtn->OnClick().Invoke();
  EXPECT_EQ(service->Status(), OnBoardingStatus::Pass);
  EXPECT_EQ(StoredType(), OnBoardingType::Repeat);
  EXPECT_EQ(CountLog("SetOnBoardingType Repeat"), 2) << "the decision's and one close";
  // Brings the total to 10.5 s, beyond the clip's end, which would otherwise complete the stage a
  // second way.
  StepSeconds(6.0f);
  EXPECT_EQ(Count("OnBoardingStageCompleted"), 0) << "the end after a skip reports nothing more";
  const auto queued = QueuedNames();
  EXPECT_EQ(std::count(queued.begin(), queued.end(), "onboarding_video_skip"), 1);
  EXPECT_FALSE(controller_->IsCompleted());
}

TEST_F(YoutubeOnBoardingTest, ASkipBeforeTheButtonShowsIsIgnored) {
  WriteView(video_.string());
  ShowOverride();
  StepSeconds(1.0f);
  // Invokes the click directly, so the handler itself has to refuse it; the group being not
  // interactable does not stop this call.
  View()->SkipBtn->OnClick().Invoke();
  EXPECT_EQ(service->Status(), OnBoardingStatus::Show);
}

TEST_F(YoutubeOnBoardingTest, TheVideosEndCompletesWithTheWholeSecondsSinceShow) {
  ExpectCompletion(false);
}

TEST_F(YoutubeOnBoardingTest, APlayerErrorIsLoggedAndCountsAsTheEnd) { ExpectCompletion(true); }

TEST_F(YoutubeOnBoardingTest, DisposingCancelsTheSkipDelay) {
  WriteView(video_.string());
  ShowOverride();
  StepSeconds(1.0f);
  controller_->Dispose();
  // 5 s in total, so the 4 s delay would have run out had Dispose not cancelled it.
  StepSeconds(4.0f);
  // The view can still be reached through the disposed controller, which keeps its reference.
  ASSERT_TRUE(View());
  EXPECT_FALSE(View()->SkipGroup->Interactable());
  EXPECT_EQ(View()->Transform()->Parent(), panel_) << "the view stays under its panel";
}

TEST_F(YoutubeOnBoardingTest, AMissingTemplateIsLoggedAndTheOnboardingEnds) {
  // No template is written, and the root points at a folder without one, so the load in Init finds
  // nothing.
  Platform::Resources::SetRoot(TempFolder() / "Empty");
  // The status is still Show when the controller is fetched inside the helper; it turns to Pass
  // only once the view turns out to be missing.
  ShowOverride();
  EXPECT_TRUE(ExpectLog("no video view at 'Prefabs/UI/OnboardingOverride/YoutubeVideoView'",
                        Platform::LogType::Error));
  EXPECT_EQ(service->Status(), OnBoardingStatus::Pass);
  EXPECT_EQ(StoredType(), OnBoardingType::Repeat) << "the stored type survives";
  // Disposing has to work without a view, too.
  controller_->Dispose();
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
