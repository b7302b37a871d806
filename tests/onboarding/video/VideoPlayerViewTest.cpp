// The shared video player view, cloned from its template: where it starts, the watching stages,
// the end, pausing and resuming, a quality switch, the connection, the texts it shows, and what
// it does with addresses it cannot or may not open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "onboarding/video/VideoPlayerView.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentQueries.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/video/VideoPlayer.h"
#include "tests/onboarding/video/VideoFixture.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::Video::Testing {
namespace {

using States = VideoPlayerView::States;

// Play and StagePercents belong together: Play starts id 7 in SD, and StagePercents expects
// exactly these two in each recorded stage. A test that starts another id or quality has to read
// `stages` itself.
class VideoPlayerViewTest : public VideoFixture {
 protected:
  // Starts a clip of `seconds` (id 7, order 3) and waits until it plays.
  void Play(double seconds, float startTime = 0, bool canListNext = false) {
    // Each call writes "clip.y4m" anew, so a test can play clips of different lengths one after
    // another.
    view->StartVideo(Video(7, {Clip("clip.y4m", seconds)}, 3), Base(), VideoQuality::SD, startTime,
                     canListNext, false);
    // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_TRUE(WaitForState(States::Play));
  }
  // Uses EXPECT since gtest's ASSERT macros work only in functions that return void.
  std::vector<std::int32_t> StagePercents() const {
    std::vector<std::int32_t> percents;
    for (const auto& [id, stage, quality] : stages) {
      EXPECT_EQ(id, 7);
      EXPECT_EQ(quality, VideoQuality::SD);
      percents.push_back(stage);
    }
    return percents;
  }
  // Looks at the object's own active flag, not at its parents'. A null reference counts as not
  // shown. The template below does the same for a component by way of its game object.
  bool Shown(const Platform::Ref<Platform::GameObject>& object) const {
    return object && object->ActiveSelf();
  }
  template <class T>
  bool Shown(const Platform::Ref<T>& component) const {
    return component && component->GameObject()->ActiveSelf();
  }
};

TEST_F(VideoPlayerViewTest, StartsTwoSecondsBackButNeverAtZero) {
  const std::string clip = Clip("clip.y4m", 10);
  // Two seconds come off the given time and a negative result becomes 0.01: 1.5 gives 0.01, 5
  // gives 3, and 2 gives exactly 0. No frame runs between the starts, so each one replaces the one
  // before and only the last, at 3 s, gets to play.
  for (const auto& [given, expected] : std::vector<std::pair<float, float>>{
           {1.5f, 0.01f}, {0.0f, 0.01f}, {2.0f, 0.0f}, {100.0f, 98.0f}, {5.0f, 3.0f}}) {
    view->StartVideo(Video(1, {clip}), Base(), VideoQuality::SD, given, false, false);
    EXPECT_FLOAT_EQ(view->StartTime(), expected) << given;
    EXPECT_EQ(view->CurrentState(), States::LoadingToPlay);
  }
  ASSERT_TRUE(WaitForState(States::Play));
  EXPECT_NEAR(view->CurrentTime(), 3.0, 0.1);  // the last start: prepared, then seeked
  EXPECT_TRUE(view->VideoLoaded());
}

TEST_F(VideoPlayerViewTest, WatchedFromTheStartSendsEveryStageThenGoesBackAtTheEnd) {
  Play(6);
  ASSERT_TRUE(StepUntil([&] { return backs == 1; }));
  // One entry per threshold passed, in rising order and without repeats.
  EXPECT_EQ(StagePercents(), (std::vector<std::int32_t>{0, 25, 50, 75, 100}));
  // Without a next video the end acts like the back button: OnBackClicked is raised and the state
  // returns to Initializing.
  EXPECT_EQ(view->CurrentState(), States::Initializing);
  EXPECT_EQ(nexts, 0);
  // Left where it stopped, not at the engine player's rewound 0.
  EXPECT_GE(view->CurrentTime(), 5.9f);
  EXPECT_FLOAT_EQ(view->VideoDuration(), 6.0f);
  // Once 100 is sent the threshold moves to 110, which no percentage reaches, so nothing more can
  // be sent for this video.
  EXPECT_TRUE(ExpectLog("_nextProgressEventSent: 110"));
}

TEST_F(VideoPlayerViewTest, ResumedPastHalfSendsFiftyFirst) {
  Play(10, 8);  // starts at 6 s: 60 %
  ASSERT_TRUE(StepUntil([&] { return backs == 1; }));
  // The first stage sent is the highest one already passed, 50 for a position of 60 %. The skipped
  // 0 and 25 are not sent later.
  EXPECT_EQ(StagePercents(), (std::vector<std::int32_t>{50, 75, 100}));
}

TEST_F(VideoPlayerViewTest, StageHundredOnlyAfterSeventyFive) {
  // Resumed at 80 %: 75 comes first (the threshold then stands at 100), so 100 follows at the
  // end; resumed at 96 % the end comes before the first check, so nothing is sent.
  Play(10, 10);
  ASSERT_TRUE(StepUntil([&] { return backs == 1; }));
  EXPECT_EQ(StagePercents(), (std::vector<std::int32_t>{75, 100}));
  // The recorders run on across starts, so the stages are cleared by hand and the second end is
  // awaited as backs == 2.
  stages.clear();
  Play(10, 11.6f);
  ASSERT_TRUE(StepUntil([&] { return backs == 2; }));
  EXPECT_TRUE(stages.empty());
}

TEST_F(VideoPlayerViewTest, AVideoUnderASecondSendsNoStage) {
  Play(0.8);
  // The clip is over before a full second has played, the time after which the first stage would
  // be due.
  ASSERT_TRUE(StepUntil([&] { return backs == 1; }));
  EXPECT_TRUE(stages.empty());
}

TEST_F(VideoPlayerViewTest, TheEndWithANextVideoAsksForIt) {
  Play(3, 0, true);
  ASSERT_TRUE(StepUntil([&] { return nexts == 1; }));
  // With a next video the view stays in End and only asks; starting the next one is left to
  // whoever handles OnNextVideoClicked.
  EXPECT_EQ(view->CurrentState(), States::End);
  EXPECT_TRUE(view->IsEndReached());
  EXPECT_EQ(backs, 0);
}

TEST_F(VideoPlayerViewTest, StagePercentUsesWholeSeconds) {
  // Both times are cut to whole seconds before dividing: 1.99 of 10 counts as 1 of 10, so 10 %,
  // and 59 of 240 gives 24. A length below one second becomes 0 and yields 0 instead of a division
  // by zero, and a negative position yields 0 too.
  for (const auto& [position, length, percent] : std::vector<std::tuple<double, double, int>>{
           {59.7, 240.4, 24}, {0.5, 0.9, 0}, {5, 0, 0}, {6, 6, 100}, {1.99, 10, 10}, {-1, 10, 0}})
    EXPECT_EQ(VideoPlayerView::StagePercent(position, length), percent) << position;
}

TEST_F(VideoPlayerViewTest, PauseActsOnlyWhilePlayingEndedOrFailed) {
  view->PauseClicked();
  // The click is logged with the current state even when it is ignored, which lets the test tell
  // an ignored click from one that never arrived.
  EXPECT_TRUE(ExpectLog("Pause clicked - Initializing"));
  view->StartVideo(Video(7, {Clip("clip.y4m", 10)}), Base(), VideoQuality::SD, 0, false, false);
  view->PauseClicked();
  EXPECT_TRUE(ExpectLog("Pause clicked - LoadingToPlay"));
  EXPECT_EQ(view->CurrentState(), States::LoadingToPlay);
  EXPECT_TRUE(pauses.empty());
  EXPECT_FALSE(Shown(view->_pauseGroup));

  ASSERT_TRUE(WaitForState(States::Play));
  StepSeconds(2.5f);
  view->PauseClicked();
  EXPECT_EQ(view->CurrentState(), States::Pause);
  EXPECT_EQ(pauses, (std::vector<bool>{true}));
  EXPECT_TRUE(Shown(view->_pauseGroup));
  EXPECT_TRUE(Shown(view->_backButton));
  EXPECT_FALSE(Shown(view->_pauseBtn));
  EXPECT_TRUE(view->_qualityMid->IsOn());
  EXPECT_FALSE(view->_qualityHigh->IsOn());
  // The slider runs from 0 to 1, so about 2.5 s of 10 stands near 0.25.
  EXPECT_NEAR(view->_timeline->Value(), view->CurrentTime() / 10.0f, 0.01);
  const float pausedAt = view->CurrentTime();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(view->CurrentTime(), pausedAt);  // the timeline moved without seeking
  EXPECT_FLOAT_EQ(view->_pauseGroup->Alpha(), 1.0f);
  EXPECT_EQ(view->_currentTime->Text(), "00:02");
  EXPECT_EQ(view->_videoDuration->Text(), "00:10");

  view->_pauseBtn->OnClick().Invoke();  // hidden, but a second pause changes nothing
  EXPECT_EQ(view->CurrentState(), States::Pause);
  view->PlayClicked();
  EXPECT_EQ(view->CurrentState(), States::Play);
  // PlayClicked changes the state at once, but the panel and buttons are checked only after some
  // frames have run.
  StepSeconds(0.5f);
  // Exactly one true and one false: the second pause above raised no event.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Shown(view->_pauseGroup));
  EXPECT_TRUE(Shown(view->_pauseBtn));
  EXPECT_FALSE(Shown(view->_backButton));
  EXPECT_GT(view->CurrentTime(), pausedAt);
}

TEST_F(VideoPlayerViewTest, TheTemplatesControlsReachTheView) {
  Play(10);
  view->_pauseBtn->OnClick().Invoke();
  ASSERT_EQ(view->CurrentState(), States::Pause);
  // Setting the value notifies the view just as a drag does: 0.5 of 10 s seeks to 5 s. The view's
  // own slider updates must not take this path, or every one of them would seek.
  view->_timeline->SetValue(0.5f);  // a drag: seeks
  EXPECT_NEAR(view->CurrentTime(), 5.0, 0.01);
  EXPECT_EQ(view->_currentTime->Text(), "00:05");
  view->_nextBtn->OnClick().Invoke();
  view->_prevBtn->OnClick().Invoke();
  EXPECT_EQ(nexts, 1);
  EXPECT_EQ(prevs, 1);
  view->_subtitlesToggle->SetIsOn(true);
  EXPECT_EQ(subtitleChanges, (std::vector<bool>{true}));
  // This field holds the game object, not the button, so the component has to be fetched first.
  view->_backButton->GetComponent<Platform::Button>()->OnClick().Invoke();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(view->CurrentState(), States::Initializing);
}

TEST_F(VideoPlayerViewTest, ANewQualityLoadsOnResumeAtThePosition) {
  Clip("clip_hd.y4m", 10);
  // The low file is named but never written, so a wrong pick of entry would end in an error
  // instead of playing.
  view->StartVideo(Video(7, {"clip_low.y4m", Clip("clip.y4m", 10), "clip_hd.y4m"}), Base(),
                   VideoQuality::SD, 0, false, false);
  ASSERT_TRUE(WaitForState(States::Play));
  StepSeconds(3);
  view->PauseClicked();
  const float position = view->CurrentTime();
  view->_qualityHigh->SetIsOn(true);
  // The choice is announced at once and kept in NewQuality, while CurrentQuality still names what
  // is loaded. The two agree again after the resume.
  EXPECT_EQ(qualities, (std::vector<VideoQuality>{VideoQuality::HD}));
  EXPECT_EQ(view->NewQuality(), VideoQuality::HD);
  StepSeconds(1);  // nothing is loaded before the resume
  EXPECT_EQ(std::filesystem::path(view->_videoPlayer->Url()).filename(), "clip.y4m");
  EXPECT_EQ(view->CurrentQuality(), VideoQuality::SD);

  view->PlayClicked();
  EXPECT_EQ(view->CurrentState(), States::LoadingToPlay);
  EXPECT_EQ(std::filesystem::path(view->_videoPlayer->Url()).filename(), "clip_hd.y4m");
  ASSERT_TRUE(WaitForState(States::Play));
  // Unlike StartVideo with a resume time, the switch takes no two seconds off. The tolerance of
  // 0.15 s covers three test frames.
  EXPECT_NEAR(view->CurrentTime(), position, 0.15);
  EXPECT_EQ(view->CurrentQuality(), VideoQuality::HD);
  // The current quality picked again is no change.
  view->QualityHighValueChanged(true);
  // False means a toggle going off, which is not a choice of quality, so it raises nothing.
  view->QualityMidValueChanged(false);
  EXPECT_EQ(qualities.size(), 1u);
}

TEST_F(VideoPlayerViewTest, OfflinePausesOnlineResumes) {
  Play(10);
  view->ConnectionAvailabilityChanged(false);
  EXPECT_EQ(view->CurrentState(), States::Pause);
  EXPECT_TRUE(view->_blocked->Enabled());
  EXPECT_TRUE(Shown(view->_backButton));
  view->ConnectionAvailabilityChanged(false);  // paused already: the back button stays
  EXPECT_TRUE(Shown(view->_backButton));
  // Regaining the connection resumes a video that losing it had paused, without a click on play.
  view->ConnectionAvailabilityChanged(true);
  EXPECT_EQ(view->CurrentState(), States::Play);
  EXPECT_FALSE(view->_blocked->Enabled());
  StepSeconds(0.5f);
  EXPECT_FALSE(Shown(view->_backButton));
}

// The lectures keep the view in a hidden layer after Back and go on passing the connection on:
// a video the host left stays left.
TEST_F(VideoPlayerViewTest, AConnectionRegainedAfterBackPlaysNothing) {
  Play(10);
  StepSeconds(1.0f);
  view->ConnectionAvailabilityChanged(false);
  view->BackClicked();
  ASSERT_EQ(view->CurrentState(), States::Initializing);
  const float left = view->CurrentTime();
  view->ConnectionAvailabilityChanged(true);
  StepSeconds(1.0f);
  EXPECT_EQ(view->CurrentState(), States::Initializing);
  // The state alone would not show an engine player still running behind it. Being unprepared as
  // well, it has nothing loaded that could start.
  EXPECT_FALSE(view->_videoPlayer->IsPlaying());
  EXPECT_FALSE(view->_videoPlayer->IsPrepared());
  EXPECT_FLOAT_EQ(view->CurrentTime(), left) << "still where the host left it";
  // The blocked sign still follows the connection, although playback no longer does.
  EXPECT_FALSE(view->_blocked->Enabled());
}

TEST_F(VideoPlayerViewTest, AfterAnErrorTheConnectionPreparesAgain) {
  view->ConnectionAvailabilityChanged(true);  // no video yet: nothing to prepare
  EXPECT_EQ(view->CurrentState(), States::Initializing);
  EXPECT_EQ(errors, 0);
  // The file does not exist yet, so preparing it fails and leaves the view in Error with the video
  // remembered.
  view->StartVideo(Video(7, {"late.y4m"}), Base(), VideoQuality::SD, 0, false, false);
  ASSERT_TRUE(WaitForState(States::Error));
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(ExpectLog("VideoPlayer error: "));
  Clip("late.y4m", 5);  // the file is there now
  // The view prepares the remembered video again by itself; StartVideo is not called a second
  // time.
  view->ConnectionAvailabilityChanged(true);
  EXPECT_EQ(view->CurrentState(), States::LoadingToPlay);
  ASSERT_TRUE(WaitForState(States::Play));
  // An error is a state the child can pause from.
  view->ConnectionAvailabilityChanged(false);
  EXPECT_EQ(view->CurrentState(), States::Pause);
}

TEST_F(VideoPlayerViewTest, BadVideosEndInErrorAndTheViewStillWorks) {
  Platform::Testing::LoopbackServer server;
  server.Script("GET", "/videos/broken.mp4",
                {Platform::Testing::ScriptedReply::Answer(500, "oops")});
  const std::string truncated = Clip("truncated.y4m", 3);
  // Twenty bytes end inside the header line, in the middle of the frame rate, so the file has
  // neither a complete header nor a single frame.
  std::filesystem::resize_file(Platform::Application::DataPath() / "Videos" / truncated, 20);
  struct Case {
    std::string base, file;
  };
  const std::vector<Case> cases = {
      {Base(), "missing.mp4"},
      {Base(), Junk("corrupt.mp4", std::string(4096, '\x5a'))},
      {Base(), truncated},
      {server.BaseUrl() + "/videos", "broken.mp4"},
  };
  int expected = 0;
  for (const Case& bad : cases) {
    // From the second case on the view is already in Error before this call. The wait below means
    // something only because StartVideo leaves that state at once; otherwise it would end on the
    // previous case's error.
    view->StartVideo(Video(7, {bad.file}), bad.base, VideoQuality::SD, 0, false, false);
    // Reading or fetching the file is background work: it takes wall time, not game time.
    ASSERT_TRUE(WaitUntil([&] { return view->CurrentState() == States::Error; })) << bad.file;
    // Each bad video raises OnError exactly once. The log count after the loop holds the message
    // to the same number.
    EXPECT_EQ(errors, ++expected) << bad.file;
  }
  EXPECT_EQ(CountLog("VideoPlayer error: "), expected);
  view->PauseClicked();
  EXPECT_EQ(view->CurrentState(), States::Pause);
  view->BackClicked();
  EXPECT_EQ(backs, 1);
  Play(2);  // the same view plays the next good one
}

TEST_F(VideoPlayerViewTest, OnlyWebAddressesAndTheAppsFilesAreOpened) {
  namespace fs = std::filesystem;
  const fs::path content = Platform::Application::DataPath();
  const fs::path outside = TempFolder() / "outside";
  fs::create_directories(outside);
  // The file really exists, so its refusal comes from where it lies and not from its absence.
  std::ofstream(outside / "secret.mp4") << "x";
  // By its text a path through this link lies in the content folder, but its target does not. The
  // check therefore has to resolve links before comparing folders.
  fs::create_symlink(outside, content / "Link");
  // The scheme is compared whole and without regard to case: "HTTPS" passes, "httpx" does not.
  // Relative paths start at the content folder, and ".." is resolved before the folder is
  // compared. The folder itself and an empty path are refused. Existence plays no part, since
  // "Videos/a.mp4" is never written.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"http://h/v/a.mp4", true},
      {"HTTPS://h/v/a.mp4", true},
      {(content / "Videos/a.mp4").string(), true},
      {"Videos/a.mp4", true},
      {"file://" + (content / "Videos/a.mp4").string(), true},
      {(Platform::Application::PersistentDataPath() / "a.mp4").string(), true},
      {(Platform::Application::TemporaryCachePath() / "a.mp4").string(), true},
      {"ftp://h/v/a.mp4", false},
      {"httpx://h/a.mp4", false},
      {"/etc/passwd", false},
      {"file:///etc/passwd", false},
      {(content / "../outside/secret.mp4").string(), false},
      {"../outside/secret.mp4", false},
      {(content / "Link/secret.mp4").string(), false},
      {content.string(), false},
      {"", false},
  };
  for (const auto& [path, openable] : cases)
    EXPECT_EQ(VideoPlayerView::IsOpenablePath(path), openable) << path;

  view->StartVideo(Video(7, {"passwd"}), "/etc", VideoQuality::SD, 0, false, false);
  // The refusal happens inside StartVideo, with no frame in between, and the empty address below
  // shows that the engine player was never given the path.
  EXPECT_EQ(view->CurrentState(), States::Error);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(view->_videoPlayer->Url().empty());
  EXPECT_TRUE(ExpectLog("Video address refused: /etc/passwd"));
}

TEST_F(VideoPlayerViewTest, AddressIsTheBaseJoinedWithTheQualitysPart) {
  // A slash at the end of the base is not doubled, an entry that starts with a slash replaces the
  // base, and an empty base leaves the entry as it is.
  for (const auto& [base, entry, url] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {"http://h/videos", "a.mp4", "http://h/videos/a.mp4"},
           {"http://h/videos/", "a.mp4", "http://h/videos/a.mp4"},
           {"http://h/videos", "/srv/a.mp4", "/srv/a.mp4"},
           {"", "a.mp4", "a.mp4"}})
    EXPECT_EQ(VideoPlayerView::CombineUrl(base, entry), url);
  view->StartVideo(Video(7, {"ep 1.mp4"}), "http://127.0.0.1:1/videos", VideoQuality::HD, 0, false,
                   false);
  // The single entry also serves HD, and its space is escaped before the engine player gets the
  // address. Only the address matters here, so the test does not wait for loading.
  EXPECT_EQ(view->VideoUrl(), "http://127.0.0.1:1/videos/ep%201.mp4");
  EXPECT_EQ(view->_videoPlayer->Url(), view->VideoUrl());
}

TEST_F(VideoPlayerViewTest, AVideoWithoutQualitiesDoesNotStart) {
  view->StartVideo(Video(7, {}), Base(), VideoQuality::SD, 0, false, false);
  EXPECT_EQ(view->CurrentState(), States::Error);
  EXPECT_EQ(errors, 1);
  // The text is that of the exception GetUrl throws for an empty list. The view logs it and goes
  // to Error, so the caller of StartVideo sees no exception.
  EXPECT_TRUE(ExpectLog("Qualities not defined in video"));
}

TEST_F(VideoPlayerViewTest, TimesAndEpisodeNumbers) {
  // Seconds are cut, not rounded, and a negative time shows as zero. Hours are dropped: 61 minutes
  // read "01:00".
  for (const auto& [seconds, text] : std::vector<std::pair<double, std::string>>{
           {0, "00:00"}, {59.9, "00:59"}, {61, "01:01"}, {61 * 60, "01:00"}, {-3, "00:00"}})
    EXPECT_EQ(VideoPlayerView::FormatTime(seconds), text) << seconds;
  // The number is padded to two digits, and the dot moves to its left for right-to-left text.
  for (const auto& [order, rightToLeft, text] : std::vector<std::tuple<int, bool, std::string>>{
           {3, false, "03."}, {3, true, ".03"}, {12, false, "12."}, {12, true, ".12"}})
    EXPECT_EQ(VideoPlayerView::FormatEpisode(order, rightToLeft), text);
  view->StartVideo(Video(7, {Clip("clip.y4m", 2)}, 3), Base(), VideoQuality::SD, 0, true, false);
  EXPECT_EQ(view->_episode->Text(), "03.");
  // The next and previous buttons follow the last two arguments of StartVideo, here true and
  // false.
  EXPECT_TRUE(Shown(view->_nextBtn));
  EXPECT_FALSE(Shown(view->_prevBtn));
}

TEST_F(VideoPlayerViewTest, TheTextureIsMadeOnceAndClearedForTheNextVideo) {
  const std::string clip = Clip("clip.y4m", 2);
  view->StartVideo(Video(7, {clip}), Base(), VideoQuality::SD, 0, false, false);
  const auto texture = view->Texture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 1024);
  EXPECT_EQ(texture->Height(), 512);
  EXPECT_EQ(texture->Depth(), 32);
  EXPECT_TRUE(view->_rawImage->Texture() == texture);
  EXPECT_TRUE(view->_videoPlayer->TargetTexture() == texture);
  // A colour no clip has drawn here: if the next start did not clear the texture, the pixel check
  // below would still find it.
  texture->Fill(Platform::Color32{200, 10, 10, 255});
  view->StartVideo(Video(8, {clip}), Base(), VideoQuality::SD, 0, false, false);
  EXPECT_TRUE(view->Texture() == texture);
  EXPECT_EQ(texture->GetPixel(5, 5), (Platform::Color32{0, 0, 0, 255}));
  Platform::Object::Destroy(view->GameObject());
  // Destroy takes effect at the end of a frame, hence the steps. The texture reference then tests
  // false, because the texture goes together with the view.
  Step(2);
  EXPECT_FALSE(texture);
}

TEST_F(VideoPlayerViewTest, PanelsAndChoicesAtStart) {
  const std::string clip = Clip("clip.y4m", 2);
  view->StartVideo(Video(7, {clip}), Base(), VideoQuality::SD, 0, false, false);
  // The title has to be set after StartVideo: each start hides the panel, as the second one below
  // shows.
  view->SetTitlePanelText("Lesson one");
  EXPECT_TRUE(Shown(view->_upperTitle));
  EXPECT_EQ(view->_upperTitleText->Text(), "Lesson one");
  EXPECT_TRUE(Shown(view->_qualityHigh));
  view->SetIsQualityChoiceDisabled(true);
  view->HideSubtitleBtn();
  // Both settings are made before this start and must survive it, since a start also sets up the
  // controls.
  view->StartVideo(Video(7, {clip}), Base(), VideoQuality::SD, 0, false, false);
  EXPECT_FALSE(Shown(view->_upperTitle));
  for (const auto& toggle : {view->_qualityHigh, view->_qualityMid, view->_qualityLow})
    EXPECT_FALSE(Shown(toggle));
  EXPECT_FALSE(Shown(view->_subtitlesToggle));
}

TEST_F(VideoPlayerViewTest, TheLecturesFormPlaysTheQualitysFile) {
  // Only the SD file is written, so playing at all proves that the middle name was taken.
  Clip("sd.y4m", 4);
  App::Parents::PlayerVideoData lecture{"Lecture_A", -1, "low.y4m", "sd.y4m", "hd.y4m"};
  // The lectures find the template's player as their base.
  ASSERT_TRUE(view->GetComponent<App::Parents::VideoPlayerViewBase>() == view);
  App::Parents::VideoPlayerViewBase& base = *view;
  base.StartVideo(lecture, Base(), VideoQuality::SD, 0, true, true);
  // The lecture's three names become the usual quality list in the order Low, SD, HD, so the rest
  // of the view treats both forms alike.
  EXPECT_EQ(view->Video()->Qualities, (std::vector<std::string>{"low.y4m", "sd.y4m", "hd.y4m"}));
  EXPECT_EQ(std::filesystem::path(view->_videoPlayer->Url()).filename(), "sd.y4m");
  ASSERT_TRUE(WaitForState(States::Play));
  StepSeconds(1.5f);
  // About 1.5 s of 4 is some 37 %. StagePercent's whole seconds would give 25, so this value has
  // to come from the exact time.
  EXPECT_GT(base.Percentage(), 30);
  // The position must still be readable while the event is being raised, because a host stores the
  // resume time in its handler.
  auto back = base.OnBackClicked.Subscribe([this] { EXPECT_GT(view->CurrentTime(), 1.0f); });
  view->BackClicked();
  EXPECT_EQ(backs, 1);
  back.Dispose();
}

}  // namespace
}  // namespace Velmoor::Video::Testing
