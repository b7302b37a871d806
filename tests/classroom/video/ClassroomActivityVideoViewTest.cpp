// The video lesson on the level screen with the app's player view: the addresses it picks for the
// child's language, the quality and subtitle choices it keeps, the screen's content around pause
// and play, every way out completing the lesson, a lesson without a video, the connection watch,
// and what stays behind when the lesson hides or closes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classroom/activities/video/ClassroomVideoPlayer.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "onboarding/video/Subtitles.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/Toggle.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/content/video/UserVideoStateData.h"
#include "tests/classroom/video/VideoLessonFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;

TEST_F(VideoLessonTest, TheVideoAndSubtitleAddressesFollowTheChildsLanguage) {
  // The two lists are separated by semicolons and looked up independently. A language missing from
  // the video list falls back to the English video, while one missing from the subtitle list gets
  // no subtitles at all. English needs no entry in either.
  struct Case {
    const char* name;
    std::optional<std::string> language;
    std::optional<std::string> localizationsVideo;
    std::optional<std::string> localizationsSubs;
    const char* videoFolder;
    // The subtitles' text loaded; none: the subtitle button hidden.
    std::optional<std::string> subtitles;
  };
  // "Spanish2;spanish" tries both near misses, a longer name and another case, and neither matches
  // Spanish. The list ";" holds empty entries only and also gives no subtitles.
  const Case cases[] = {
      {"English even when others are listed", "English", "German;Spanish", "Spanish", "English",
       "Hello"},
      {"Spanish listed for both", "Spanish", "German;Spanish", "German;Spanish", "Spanish", "Hola"},
      {"Spanish not listed", "Spanish", "German;French", std::nullopt, "English", std::nullopt},
      {"Spanish videos only", "Spanish", "Spanish", "German", "Spanish", std::nullopt},
      {"a listed name must match whole", "Spanish", "Spanish2;spanish", ";", "English",
       std::nullopt},
      {"no language chosen", std::nullopt, "Spanish", std::nullopt, "English", "Hello"},
  };
  // Clips exist for both languages in all three sizes, so a wrong folder shows up as a wrong
  // address rather than as a missing file.
  for (const char* lines : {"360", "540", "720"})
    for (const char* language : {"English", "Spanish"})
      Clip(std::string("Math/") + language + "/lesson_" + lines + ".y4m");
  SubtitleFile("Math/English/lesson.srt", "Hello");
  SubtitleFile("Math/Spanish/lesson.srt", "Hola");
  // Loaded only when the child has them on.
  Video::VideoPlayerView* previousView = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the lesson is shown, because the view reads the choice when it decides whether to
    // load the subtitles.
    UserVideoStateData("Classroom").SubtitlesEnabled().SetValue(true);
    if (c.language) {
      SetLanguage(*c.language);
    } else {
      account->GameLanguage().SetValue(std::nullopt);
    }
    auto properties = LessonProperties();
    // The property names the English file in every case. For a listed Spanish the folder in the
    // address is exchanged, which is why "Hola" is expected although no property names that file.
    properties.emplace_back("subtitles", "Math/English/lesson.srt");
    if (c.localizationsVideo) properties.emplace_back("localizationsVideo", *c.localizationsVideo);
    if (c.localizationsSubs) properties.emplace_back("localizationsSubs", *c.localizationsSubs);
    const auto lesson = ShowLesson(properties);
    ASSERT_TRUE(WaitForState(States::Play));
    const auto view = View();
    if (previousView) {
      EXPECT_EQ(view.Get(), previousView) << "the screen's one view is reused";
    }
    previousView = view.Get();
    const std::string folder = std::string("Math/") + c.videoFolder + "/lesson_";
    // The list keeps the addresses relative and runs from the lowest quality to the highest; the
    // root is put in front only in VideoUrl.
    EXPECT_EQ(
        view->Video()->Qualities,
        (std::vector<std::string>{folder + "360.y4m", folder + "540.y4m", folder + "720.y4m"}));
    EXPECT_EQ(view->VideoUrl(), Root() + "/" + folder + "540.y4m");
    if (c.subtitles) {
      // Subtitles load separately from the video, so reaching Play does not mean that they are
      // there yet.
      ASSERT_TRUE(WaitUntil([&] { return !view->SubtitlesLoading() && view->SubtitlesLoaded(); }));
      ASSERT_TRUE(view->LoadedSubtitles() && !view->LoadedSubtitles()->Empty());
      EXPECT_EQ(view->LoadedSubtitles()->Lines().front()->Text(), *c.subtitles);
      EXPECT_TRUE(view->_subtitlesToggle->GameObject()->ActiveSelf());
    } else {
      EXPECT_FALSE(view->_subtitlesToggle->GameObject()->ActiveSelf());
    }
    // Each round hides and closes its lesson and runs a frame, so the next one starts clean while
    // the screen's view lives on to be reused.
    lesson->Hide({});
    lesson->CloseAndDestroy();
    Step();
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(VideoLessonTest, TheFirstLessonPlaysAtSDAndTheChildsChoicesAreKeptForTheNext) {
  const auto properties = LessonProperties();
  auto first = ShowLesson(properties);
  ASSERT_TRUE(WaitForState(States::Play));
  EXPECT_EQ(View()->CurrentQuality(), VideoQuality::SD);
  EXPECT_EQ(View()->VideoUrl(), Root() + "/Math/English/lesson_540.y4m");
  // These are the handlers of the view's toggles. Both store the choice at once, before the lesson
  // ends, so it is not lost however the child leaves.
  View()->QualityLowValueChanged(true);
  View()->ShowSubtitlesChanged(true);
  EXPECT_EQ(UserVideoStateData("Classroom").Quality().Value(), VideoQuality::Low);
  EXPECT_TRUE(UserVideoStateData("Classroom").SubtitlesEnabled().Value());
  first->Hide({});
  first->CloseAndDestroy();
  Step();

  ShowLesson(properties);
  ASSERT_TRUE(WaitForState(States::Play));
  // Nothing has been chosen in this second lesson: Low comes from the stored state and selects the
  // 360 address, where the first lesson began with 540.
  EXPECT_EQ(View()->CurrentQuality(), VideoQuality::Low);
  EXPECT_EQ(View()->VideoUrl(), Root() + "/Math/English/lesson_360.y4m");
}

TEST_F(VideoLessonTest, TheScreenShowsItsVideoLayoutAndItsContentOnlyWhilePaused) {
  const auto lesson = ShowLesson(LessonProperties());
  // The content is hidden as soon as the lesson is shown, before the video has started to play.
  EXPECT_FALSE(ContentShown());
  EXPECT_FALSE(screenView->_acceptButton->ActiveSelf());
  EXPECT_FALSE(screenView->_faqButton->ActiveSelf());
  EXPECT_TRUE(screenView->_exitButton->ActiveSelf());
  ASSERT_TRUE(WaitForState(States::Play));
  // Behind the screen's own controls.
  EXPECT_EQ(View()->Transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(View()->Transform()->Parent(), screenView->Transform());

  View()->PauseClicked();
  EXPECT_TRUE(ContentShown());
  View()->PlayClicked();
  // Pausing shows the content immediately, but after Play it may take up to half a second to go,
  // so time is stepped before the check.
  StepSeconds(0.5f);
  EXPECT_FALSE(ContentShown());
  // Pausing and going on do not complete the lesson; until a way out is taken the result is
  // Passed, not Completed.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Passed);
}

TEST_F(VideoLessonTest, EveryWayOutOfTheVideoCompletesTheLessonOnce) {
  struct Case {
    const char* name;
    bool missingClip;
    std::function<void(const Ref<ClassroomActivityVideoView>&)> leave;
  };
  const Case cases[] = {
      {"the back button", false, [this](const auto&) { View()->BackClicked(); }},
      {"the next button", false, [this](const auto&) { View()->NextVideoClicked(); }},
      {"the end of the video", false,
       [this](const auto&) { StepUntil([&] { return accepts > 0; }, 5.0f); }},
      {"the connection window after a missing clip", true,
       [this](const Ref<ClassroomActivityVideoView>& lesson) {
         const auto player = lesson->VideoPlayer();
         // The window does not have to be there the moment the error state is reached, so frames
         // are stepped until it opens.
         ASSERT_TRUE(StepUntil([&] { return player->ConfirmWindow() != nullptr; }));
         player->ConfirmWindow()->Informer()->OnConfirmButtonClicked();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter belongs to the fixture and runs on through all cases, so it is reset for each.
    accepts = 0;
    auto properties = LessonProperties();
    // Relies on the order in which LessonProperties lists its entries. The replaced one must be
    // the address the lesson loads first, or the state would not reach Error.
    if (c.missingClip) properties[2].second = "Math/English/missing.y4m";
    const auto lesson = ShowLesson(properties);
    if (c.missingClip) {
      ASSERT_TRUE(WaitForState(States::Error));
    } else {
      ASSERT_TRUE(WaitForState(States::Play));
    }
    c.leave(lesson);
    Step();
    EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
    EXPECT_EQ(accepts, 1);
    // A second way out meanwhile (the end after back) accepts nothing more.
    lesson->EndReached();
    EXPECT_EQ(accepts, 1);
    EXPECT_TRUE(lesson->CanBeFailedComplete());
    bool updated = false;
    lesson->UpdateResult([&] { updated = true; });
    EXPECT_TRUE(updated);
    bool goodbye = false;
    lesson->PlayGoodbyePhrase([&] { goodbye = true; });
    // The callback is not called, not even at once, so a caller must not wait for it before going
    // on with this lesson.
    EXPECT_FALSE(goodbye) << "no goodbye phrase, and no end to call";
    lesson->Hide({});
    EXPECT_FALSE(lesson->GameObject()->ActiveSelf());
    // The view is switched off with the lesson but not destroyed: it can still be read here and
    // serves the next case.
    EXPECT_FALSE(View()->GameObject()->ActiveSelf());
    lesson->CloseAndDestroy();
    Step();
  }
  EXPECT_TRUE(ExpectLog("VideoPlayer error"));
}

TEST_F(VideoLessonTest, ALessonAfterOneLeftMidVideoPlaysItsOwnVideoToTheEnd) {
  const auto properties = LessonProperties();
  const auto first = ShowLesson(properties);
  ASSERT_TRUE(WaitForState(States::Play));
  // Leaves with the video still running, so the shared view goes to the second lesson in the
  // middle of a video.
  View()->NextVideoClicked();
  first->Hide({});
  first->CloseAndDestroy();
  Step();
  ASSERT_EQ(accepts, 1);

  const auto second = ShowLesson(properties);
  Step(2);
  // If the state left over from the first video counted as an end, the second lesson would be
  // accepted within these two frames and the counter would be 2.
  EXPECT_EQ(accepts, 1) << "the view's earlier video is no end of this one";
  EXPECT_EQ(second->CheckResult(), ResultType::Passed);
  ASSERT_TRUE(WaitForState(States::Play));
  ASSERT_TRUE(StepUntil([&] { return accepts == 2; }, 5.0f));
  EXPECT_EQ(second->CheckResult(), ResultType::Completed);
}

TEST_F(VideoLessonTest, ALessonWithoutTitleOrAQualityStartsNoVideoAndShowsTheContentAgain) {
  // Each round drops one of the four properties, so each must be required on its own; the four log
  // entries counted at the end are one per round.
  for (const char* missing : {"titleKey", "quality360", "quality540", "quality720"}) {
    SCOPED_TRACE(missing);
    Properties properties;
    for (const auto& property : LessonProperties())
      if (property.first != missing) properties.push_back(property);
    const auto lesson = ShowLesson(properties);
    Step(3);
    // The opposite of a lesson with a video: without one nothing would cover the screen, so the
    // content must come back.
    EXPECT_TRUE(ContentShown());
    ASSERT_TRUE(View());
    EXPECT_FALSE(View()->Video());
    // The view is created but is given no video, and it stays in its first state instead of going
    // to Error.
    EXPECT_EQ(View()->CurrentState(), States::Initializing);
    EXPECT_EQ(lesson->CheckResult(), ResultType::Passed);
    lesson->CloseAndDestroy();
    Step();
  }
  EXPECT_EQ(CountLog("The activity names no video"), 4);
}

TEST_F(VideoLessonTest, AParameterIsAlsoFoundUnderItsUpperCaseName) {
  Properties properties;
  // The binding copies each pair, and only quality720 gets its name changed. The other names stay
  // as they are, so both spellings are looked up in one lesson.
  for (auto [name, value] : LessonProperties())
    properties.emplace_back(name == "quality720" ? "QUALITY720" : name, value);
  ShowLesson(properties);
  ASSERT_TRUE(WaitForState(States::Play));
  // The 720 address is the last in the list; finding it there shows that the upper-case property
  // was read.
  EXPECT_EQ(View()->Video()->Qualities.back(), "Math/English/lesson_720.y4m");
}

TEST_F(VideoLessonTest, AMissingSubtitleFileIsLoggedAndTheLessonStillEnds) {
  UserVideoStateData("Classroom").SubtitlesEnabled().SetValue(true);
  auto properties = LessonProperties();
  properties.emplace_back("subtitles", "Math/English/none.srt");
  const auto lesson = ShowLesson(properties);
  ASSERT_TRUE(WaitForState(States::Play));
  // Loading must come to an end for a missing file too. A flag left on would make this wait fail.
  ASSERT_TRUE(WaitUntil([&] { return !View()->SubtitlesLoading(); }));
  // Passes both when there are no subtitles at all and when there is an empty set; what matters is
  // that no line can be shown.
  EXPECT_FALSE(View()->LoadedSubtitles() && !View()->LoadedSubtitles()->Empty());
  EXPECT_GE(CountLog("none.srt"), 1);
  ASSERT_TRUE(StepUntil([&] { return accepts > 0; }, 5.0f));
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

TEST_F(VideoLessonTest, ALostConnectionPausesAndOpensOneWindowThatAReturningConnectionCloses) {
  const auto lesson = ShowLesson(LessonProperties());
  ASSERT_TRUE(WaitForState(States::Play));
  const auto player = lesson->VideoPlayer();
  Connection(false);
  EXPECT_EQ(View()->CurrentState(), States::Pause);
  ASSERT_TRUE(player->ConfirmWindow());
  // Kept apart because the player drops its own reference when the connection returns, and the
  // window is still checked after that.
  const auto window = player->ConfirmWindow();
  // An error meanwhile opens no second window.
  View()->OnError.Raise();
  EXPECT_EQ(player->ConfirmWindow(), window);
  Step();
  EXPECT_EQ(OpenConnectionWindows(), 1u);

  Connection(true);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_FALSE(player->ConfirmWindow());
  // The window closed by itself is not the same as the window confirmed: here the lesson goes on,
  // while the confirm button further down completes it.
  EXPECT_EQ(accepts, 0) << "the video goes on";
  EXPECT_EQ(lesson->CheckResult(), ResultType::Passed);
  ASSERT_TRUE(WaitForState(States::Play));

  Connection(false);
  ASSERT_TRUE(player->ConfirmWindow());
  // The second loss opens a new window, so the watch survives a full round of losing and regaining
  // the connection.
  player->ConfirmWindow()->Informer()->OnConfirmButtonClicked();
  Step();
  EXPECT_EQ(accepts, 1);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

TEST_F(VideoLessonTest, HidingKeepsTheViewOffButAliveAndTheMusicAsTheAccountSays) {
  for (const bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn);
    account->IsSoundEnabled().SetValue(soundOn);
    // The music is first set to the opposite of the account's setting. The level checked after
    // hiding can then only be right if it was actively restored.
    Quarn::Sound::SoundPlayer::Instance()->SetMusicEnabled(!soundOn);
    const auto lesson = ShowLesson(LessonProperties());
    ASSERT_TRUE(WaitForState(States::Play));
    Connection(false);
    const auto window = lesson->VideoPlayer()->ConfirmWindow();
    ASSERT_TRUE(window);
    lesson->Hide({});
    EXPECT_TRUE(window->IsClosed()) << "the window goes with the video";
    // Hiding closes the open window without confirming it, so the lesson is not accepted on the
    // way out.
    EXPECT_EQ(accepts, 0);
    // 0 decibels is full level and -80 is silence, matching sound on and off in the account.
    EXPECT_EQ(MusicDecibels(), soundOn ? 0.0f : -80.0f);
    Step();
    ASSERT_TRUE(View());
    EXPECT_FALSE(View()->GameObject()->ActiveSelf());
    // No longer watching the connection.
    Connection(true);
    // The connection was already lost above, so it has to return first for this to be a fresh
    // loss. A player still watching would open a window now.
    Connection(false);
    EXPECT_FALSE(lesson->VideoPlayer()->ConfirmWindow());
    lesson->CloseAndDestroy();
    Step();
  }
}

TEST_F(VideoLessonTest, ALessonClosedWhileItsVideoPlaysStopsTheVideoAndTheWatch) {
  const auto lesson = ShowLesson(LessonProperties());
  ASSERT_TRUE(WaitForState(States::Play));
  // Closes without calling Hide first, so closing alone has to stop the video, switch the view off
  // and end the watch.
  lesson->CloseAndDestroy();
  Step();
  ASSERT_TRUE(View());
  EXPECT_FALSE(View()->GameObject()->ActiveSelf());
  // The number of windows is compared with the one before the loss, so the check does not depend
  // on how many happen to be open.
  const std::size_t before = OpenConnectionWindows();
  Connection(false);
  Step();
  EXPECT_EQ(OpenConnectionWindows(), before);
  // Closing from outside is not one of the child's ways out, so nothing is accepted.
  EXPECT_EQ(accepts, 0);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
