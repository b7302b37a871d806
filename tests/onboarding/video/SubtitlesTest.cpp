// Subtitles: parsing SubRip blocks (times, margins, markup, bad blocks), the line at a time, the
// letter-by-letter reveal with balanced tags, the subtitle player following the engine player,
// and the player view's loads from a file or an address.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Errors.h"
#include "onboarding/video/SubtitlePlayer.h"
#include "onboarding/video/Subtitles.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/video/VideoPlayer.h"
#include "tests/onboarding/video/VideoFixture.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::Video::Testing {
namespace {

// Two lines that meet at 2.0 s, one with margins and braces, one bold; CR LF throughout.
const std::string kSubtitleFile =
    "1\r\n00:00:00,500 --> 00:00:02,000\r\n{i}Hello{/i} there\r\n\r\n"
    "2\r\n00:00:02,000 --> 00:00:04,000 X1:-10 X2:10 Y1:0 Y2:5\r\n<b>Bold</b> move\r\n\r\n"
    "3\r\n00:00:06,000 --> 00:00:08,000\r\nLast\r\n";

// Passes CR LF as the line break. Blocks are then parted by two of them in a row, as in the file
// text above.
Subtitles ParseSubtitles(const std::string& text) { return Subtitles(text, "\r\n"); }

TEST(Subtitles, ParsesBlocksWithTimesMarginsAndText) {
  const Subtitles subtitles = ParseSubtitles(kSubtitleFile);
  ASSERT_EQ(subtitles.Lines().size(), 3u);
  const Subtitle& first = *subtitles.Lines()[0];
  EXPECT_EQ(first.Index(), 1);
  EXPECT_FLOAT_EQ(first.Start(), 0.5f);
  EXPECT_FLOAT_EQ(first.End(), 2.0f);
  EXPECT_FLOAT_EQ(first.Duration(), 1.5f);
  // The file has braces around Hello; parsing has already turned them into angle-bracket tags. The
  // first block gives no margins, so X1 is 0.
  EXPECT_EQ(first.Text(), "<i>Hello</i> there");
  EXPECT_EQ(first.X1(), 0);
  const Subtitle& second = *subtitles.Lines()[1];
  EXPECT_EQ(second.X1(), -10);
  EXPECT_EQ(second.X2(), 10);
  EXPECT_EQ(second.Y1(), 0);
  EXPECT_EQ(second.Y2(), 5);
  EXPECT_EQ(second.Text(), "<b>Bold</b> move");
  // The duration is the end of the last line, 8 s, with the gaps counted. The three lines' own
  // durations add up to just 5.5 s.
  EXPECT_FLOAT_EQ(subtitles.Duration(), 8.0f);
  EXPECT_EQ(second.ToString(),
            "Index: 2\nText: <b>Bold</b> move\nStart: 2\nEnd: 4\nDuration: 2\nX1: -10\nX2: "
            "10\nY1: 0\nY2: 5");
}

TEST(Subtitles, TimesAndMarkup) {
  // The digits after the comma are thousandths of a second: 00:01:02,500 is 60 + 2 + 0.5 = 62.5.
  for (const auto& [text, seconds] : std::vector<std::pair<std::string, float>>{
           {"00:01:02,500", 62.5f}, {"01:00:00,001", 3600.001f}, {"00:00:00,000", 0.0f}})
    EXPECT_FLOAT_EQ(Subtitles::ParseTime(text), seconds) << text;
  // Braces around i, b or u become tags, while {ab} stays as plain text. A font tag turns into a
  // color tag without the quotes, and its closing tag changes with it so that the pair still
  // matches.
  for (const auto& [text, converted] : std::vector<std::pair<std::string, std::string>>{
           {"{i}a{/i}", "<i>a</i>"},
           {"{b}x{/b} {u}y{/u}", "<b>x</b> <u>y</u>"},
           {"{ab}", "{ab}"},
           {R"(<font color="#ff0000">red</font>)", "<color=#ff0000>red</color>"},
           {"plain", "plain"}})
    EXPECT_EQ(Subtitles::ConvertMarkup(text), converted) << text;
}

TEST(Subtitles, BadBlocksAreSkippedAndLogged) {
  const std::string lfOnly =
      "1\n00:00:00,500 --> 00:00:02,000\nHello\n\n2\n00:00:03,000 --> "
      "00:00:04,000\nAgain\n";
  EXPECT_TRUE(ParseSubtitles(lfOnly).Empty());  // one block: the separator is CR LF CR LF
  // Three blocks and some trailing blank lines. The first has no number or times, the second is
  // the good first block cut from the file text, and the third has a one-digit seconds field. The
  // bad ones are dropped without losing the good one between them.
  const Subtitles mixed = ParseSubtitles(
      "x\r\nnot a block\r\n\r\n" + kSubtitleFile.substr(0, kSubtitleFile.find("2\r\n")) +
      "3\r\n00:00:0,000 --> 00:00:01,000\r\nshort time\r\n\r\n\r\n\r\n");
  ASSERT_EQ(mixed.Lines().size(), 1u);
  EXPECT_EQ(mixed.Lines()[0]->Index(), 1);
  // An empty list has no last line to take an end from, so asking for its duration throws.
  EXPECT_THROW((void)Subtitles().Duration(), Base::InvalidOperationException);
}

TEST(Subtitles, TheEarlierLineWinsAtASharedInstant) {
  const Subtitles subtitles = ParseSubtitles(kSubtitleFile);
  EXPECT_EQ(subtitles.GetSubtitleAt(2.0f)->Index(), 1);
  EXPECT_EQ(subtitles.GetSubtitleAt(2.01f)->Index(), 2);
  EXPECT_EQ(subtitles.GetSubtitleAt(0.5f)->Index(), 1);
  EXPECT_EQ(subtitles.GetSubtitleAt(5.0f), Subtitle::Empty());
  EXPECT_EQ(subtitles.GetSubtitleAt(0.0f), Subtitle::Empty());
  EXPECT_TRUE(Subtitle::Empty()->Text().empty());
}

// The count covers visible characters and leaves out tags. For the bold sample, 2 shows Bo and
// adds the closing tag; 4 shows the whole bold word but is not complete, as five characters
// follow; 9 is complete. Nested tags close innermost first. A lone < counts as a character, and
// the umlauts count by letter although each takes two bytes in UTF-8.
TEST(Subtitles, ARevealKeepsItsTagsClosed) {
  struct Case {
    std::string text;
    std::size_t visible;
    std::string shown;
    bool complete;
  };
  for (const Case& c :
       std::vector<Case>{{"<b>Bold</b> move", 2, "<b>Bo</b>", false},
                         {"<b>Bold</b> move", 4, "<b>Bold</b>", false},
                         {"<b>Bold</b> move", 9, "<b>Bold</b> move", true},
                         {"<i>a<b>bc</b></i>", 2, "<i>a<b>b</b></i>", false},
                         {"<i>a</i>", 1, "<i>a</i>", true},
                         {"<color=#ff0000>red</color>", 1, "<color=#ff0000>r</color>", false},
                         {"2 < 3", 3, "2 <", false},
                         {"äöü", 2, "äö", false},
                         {"", 1, "", true}}) {
    // Starts as the opposite of the expected value, so a call that did not set the flag would fail
    // the check.
    bool complete = !c.complete;
    EXPECT_EQ(Subtitles::RevealPrefix(c.text, c.visible, &complete), c.shown) << c.text;
    EXPECT_EQ(complete, c.complete) << c.text;
  }
}

// Puts a video player and a subtitle player on one object, with a separate label for the text. The
// video is added first so that the subtitle player can find it there, and playing on awake is off
// so that time starts with PlayClip.
class SubtitlePlayerTest : public VideoFixture {
 protected:
  void SetUp() override {
    VideoFixture::SetUp();
    screen = CreateObject("Screen");
    video = screen->AddComponent<Platform::VideoPlayer>();
    video->SetPlayOnAwake(false);
    player = screen->AddComponent<SubtitlePlayer>();
    label = CreateWith<Platform::RichTextUI>("Label");
    player->_text = label;
    subtitles = std::make_shared<Subtitles>(kSubtitleFile, "\r\n");
  }
  // Returns once the engine player is really running, since the tests then read or set its time.
  void PlayClip(double seconds) {
    video->SetUrl(
        (Platform::Application::DataPath() / "Videos" / Clip("sub.y4m", seconds)).string());
    video->Play();
    ASSERT_TRUE(StepUntil([&] { return video->IsPlaying(); }));
  }

  Platform::Ref<Platform::GameObject> screen;
  Platform::Ref<Platform::VideoPlayer> video;
  Platform::Ref<SubtitlePlayer> player;
  Platform::Ref<Platform::RichTextUI> label;
  std::shared_ptr<Subtitles> subtitles;
};

TEST_F(SubtitlePlayerTest, FindsItsVideoPlayerAndNeedsSubtitles) {
  EXPECT_TRUE(player->_videoPlayer == video);
  // Without subtitles, Play logs the problem and stays stopped. The later call passes subtitles
  // but no video, and relies on the player found on the same object.
  player->Play(SubtitlePlayer::Mode::Instant);
  EXPECT_TRUE(ExpectLog("No subtitles assigned"));
  EXPECT_FALSE(player->IsPlaying());
  player->Play(subtitles, SubtitlePlayer::Mode::Instant);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(ExpectLog("Start playing"));
}

TEST_F(SubtitlePlayerTest, WritesTheLineLetterByLetterWithItsMargins) {
  PlayClip(10);
  player->Play(subtitles, SubtitlePlayer::Mode::CharacterByCharacter, video);
  ASSERT_TRUE(StepUntil([&] { return video->Time() >= 0.55; }));
  // The first letter at once; the whole line after 0.3 of its 1.5 s.
  EXPECT_EQ(label->Text(), "<i>H</i>");
  // The reveal takes 0.3 of the line's 1.5 s, which is 0.45 s, so a line that starts at 0.5 is
  // whole by 0.95 and 1.1 leaves some room.
  ASSERT_TRUE(StepUntil([&] { return video->Time() >= 1.1; }));
  EXPECT_EQ(label->Text(), "<i>Hello</i> there");
  ASSERT_TRUE(StepUntil([&] { return video->Time() >= 2.1; }));
  EXPECT_TRUE(player->CurrentSubtitle() == subtitles->Lines()[1]);
  // The label's margin takes the file's values in the order X1, Y1, X2, Y2. The second line has
  // been up for about 0.1 s of its 0.6 s reveal, so one letter shows, with its bold tag closed.
  EXPECT_EQ(label->Margin(), (Platform::Vector4(-10, 0, 10, 5)));
  EXPECT_EQ(label->Text(), "<b>B</b>");
  ASSERT_TRUE(StepUntil([&] { return video->Time() >= 4.2; }));
  EXPECT_EQ(label->Text(), "");  // Subtitle::Empty clears the label
}

TEST_F(SubtitlePlayerTest, EnablingWritesAtOnceEvenWhilePaused) {
  PlayClip(10);
  video->SetTime(3.0);
  video->Pause();
  player->SetEnabled(false);
  player->Play(subtitles, SubtitlePlayer::Mode::CharacterByCharacter, video);
  Step();
  EXPECT_EQ(label->Text(), "");  // disabled: nothing follows
  // Enabling writes the label for the current time without waiting for a frame. At 3.0 the second
  // line has been up for 1 s, longer than its 0.6 s reveal, so it appears whole.
  player->SetEnabled(true);
  EXPECT_EQ(label->Text(), "<b>Bold</b> move");
  // 6.5 lies within the third line, so text that stays the same shows that a paused video gets no
  // frame updates.
  video->SetTime(6.5);
  Step();
  EXPECT_EQ(label->Text(), "<b>Bold</b> move");  // paused: no ordinary update
}

TEST_F(SubtitlePlayerTest, StopsTheVideoWithinATenthOfASecondOfTheEnd) {
  PlayClip(8);
  player->Play(subtitles, SubtitlePlayer::Mode::Instant, video);
  // Clip and subtitles both end at 8 s, and the jump to 7.0 shortens the wait. After the end the
  // video is no longer prepared, which tells a stop from a pause.
  video->SetTime(7.0);
  ASSERT_TRUE(StepUntil([&] { return video->Time() >= 7.5; }));
  EXPECT_EQ(label->Text(), "Last");
  ASSERT_TRUE(StepUntil([&] { return !player->IsPlaying(); }, 2.0f));
  EXPECT_EQ(label->Text(), "");
  EXPECT_FALSE(video->IsPlaying());
  EXPECT_FALSE(video->IsPrepared());
}

class SubtitleLoadTest : public VideoFixture {
 protected:
  // Binary mode keeps the CR LF pairs as written, which the parser needs to part the blocks. The
  // file goes into the data folder because the view refuses paths outside it.
  std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
    const auto path = Platform::Application::DataPath() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Waits until the view is no longer loading, which happens after a failure as well as a success,
  // so callers check the result themselves.
  void Load(const std::string& path, bool enabled) {
    view->LoadSubtitles(path, enabled);
    ASSERT_TRUE(WaitUntil([&] { return !view->SubtitlesLoading(); }));
  }
};

TEST_F(SubtitleLoadTest, AFileLoadsInTheBackgroundAndStartsTheSubtitles) {
  // Written with a byte order mark, as editors often save them.
  Load(WriteFile("lesson.srt", "\xEF\xBB\xBF" + kSubtitleFile).string(), true);
  ASSERT_TRUE(view->LoadedSubtitles());
  // Three lines, the first one included, show that the byte order mark did not spoil the first
  // block's number.
  EXPECT_EQ(view->LoadedSubtitles()->Lines().size(), 3u);
  EXPECT_TRUE(view->_subtitlesToggle->IsOn());
  EXPECT_TRUE(view->_subtitlePlayer->IsPlaying());
  EXPECT_TRUE(view->_subtitlePlayer->Enabled());
  EXPECT_EQ(view->_subtitlePlayer->CurrentMode(), SubtitlePlayer::Mode::CharacterByCharacter);
  EXPECT_TRUE(view->_subtitleObject->GameObject()->ActiveSelf());
  // Turned off and on: no new load, the container follows.
  view->_subtitlesToggle->SetIsOn(false);
  EXPECT_FALSE(view->_subtitlePlayer->Enabled());
  EXPECT_FALSE(view->_subtitleObject->GameObject()->ActiveSelf());
  view->_subtitlesToggle->SetIsOn(true);
  EXPECT_TRUE(view->_subtitleObject->GameObject()->ActiveSelf());
  // One change comes from the load itself and two from the toggle, in that order.
  EXPECT_EQ(subtitleChanges, (std::vector<bool>{true, false, true}));
}

TEST_F(SubtitleLoadTest, DisabledLoadsNothingUntilTheToggleAsks) {
  const std::string path = WriteFile("lesson.srt", kSubtitleFile).string();
  Load(path, false);
  EXPECT_FALSE(view->SubtitlesLoaded());
  EXPECT_FALSE(view->_subtitlesToggle->IsOn());
  EXPECT_FALSE(view->_subtitlePlayer->Enabled());
  // The earlier call loaded nothing but left the view its path. Turning the toggle on starts the
  // load, again in the background, hence the second wait.
  view->_subtitlesToggle->SetIsOn(true);
  ASSERT_TRUE(WaitUntil([&] { return !view->SubtitlesLoading(); }));
  EXPECT_EQ(view->LoadedSubtitles()->Lines().size(), 3u);
  EXPECT_TRUE(view->_subtitlePlayer->IsPlaying());
}

TEST_F(SubtitleLoadTest, ADownloadIsParsedAndLogged) {
  Platform::Testing::LoopbackServer server;
  server.Script("GET", "/subs/a.srt",
                {Platform::Testing::ScriptedReply::Answer(200, kSubtitleFile)});
  server.Script("GET", "/subs/gone.srt", {Platform::Testing::ScriptedReply::Answer(404, "")});
  Load(server.BaseUrl() + "/subs/a.srt", true);
  ASSERT_TRUE(view->LoadedSubtitles());
  EXPECT_EQ(view->LoadedSubtitles()->Lines().size(), 3u);
  EXPECT_TRUE(ExpectLog("Subtitles loaded:Index: 1\nText: <i>Hello</i> there"));
  // The second load comes after a successful one, so an empty result also shows that a failed
  // download drops the earlier subtitles.
  Load(server.BaseUrl() + "/subs/gone.srt", true);
  EXPECT_FALSE(view->LoadedSubtitles());
  EXPECT_TRUE(ExpectLog("Error loading subtitle file from internet: HTTP/1.1 404"));
  EXPECT_TRUE(view->_subtitlesToggle->IsOn());  // set as asked; nothing is shown
}

TEST_F(SubtitleLoadTest, MissingUnreadableOrRefusedFilesShowNothing) {
  namespace fs = std::filesystem;
  const fs::path folder = Platform::Application::DataPath() / "folder.srt";
  fs::create_directories(folder);
  std::ofstream(TempFolder() / "outside.srt") << kSubtitleFile;
  // A folder with a subtitle name is reported like an absent file. An existing file outside the
  // data folder and an ftp address are refused before that, with a message of their own.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {(Platform::Application::DataPath() / "absent.srt").string(), "Subtitle file not found: "},
      {folder.string(), "Subtitle file not found: "},
      {(TempFolder() / "outside.srt").string(), "Subtitle path refused: "},
      {"ftp://h/a.srt", "Subtitle path refused: "},
  };
  for (const auto& [path, line] : cases) {
    Load(path, true);
    EXPECT_FALSE(view->LoadedSubtitles()) << path;
    EXPECT_TRUE(ExpectLog(line + path)) << path;
  }
  // An unparsable file gives an empty list: no line is ever shown.
  Load(WriteFile("lf.srt",
                 "1\n00:00:00,000 --> 00:00:05,000\nHi\n\n"
                 "2\n00:00:06,000 --> 00:00:07,000\nYo\n")
           .string(),
       true);
  // Here the load itself succeeds, so there is a subtitle list, unlike in the cases above. It is
  // empty because a file with bare LF breaks forms one block that cannot be read.
  ASSERT_TRUE(view->LoadedSubtitles());
  EXPECT_TRUE(view->LoadedSubtitles()->Empty());
  EXPECT_TRUE(ExpectLog("Invalid subtitle block: "));
}

// The generated test episode and its SubRip file, played headless: the label follows the video.
TEST_F(SubtitleLoadTest, TheGeneratedEpisodePlaysWithItsSubtitles) {
  const auto videos = ContentDir() / "Server" / "Videos";
  if (!std::filesystem::exists(videos / "episode1_Low.mp4") ||
      !std::filesystem::exists(videos / "episode1.srt"))
    GTEST_SKIP() << "the test episodes are not generated in this checkout";
  // The data folder moves to the content folder first, because the episode's subtitle file lies
  // under it and would be refused otherwise.
  Platform::Application::SetDataPath(ContentDir());
  view->StartVideo(Video(1, {"episode1_Low.mp4"}), videos.string(), VideoQuality::Low, 0, false,
                   false);
  view->LoadSubtitles((videos / "episode1.srt").string(), true);
  ASSERT_TRUE(WaitForState(VideoPlayerView::States::Play));
  ASSERT_TRUE(WaitUntil([&] { return view->SubtitlesLoaded(); }));
  const auto subtitles = view->LoadedSubtitles();
  ASSERT_TRUE(subtitles && !subtitles->Empty());
  // Letter by letter, at most one a frame: each line whole well before its end.
  for (const auto& line : subtitles->Lines()) {
    // Lines that end in the last 0.3 s are left out, since the subtitles stop the video shortly
    // before its end and the wait below might not be met. The others are read 0.1 s before their
    // end, when the reveal must be done.
    if (line->End() > view->VideoDuration() - 0.3f) break;
    ASSERT_TRUE(StepUntil([&] { return view->CurrentTime() >= line->End() - 0.1f; }));
    EXPECT_EQ(view->_subtitleText->Text(), line->Text());
  }
  // The subtitles stop the player just before its end, which ends the video.
  ASSERT_TRUE(StepUntil([&] { return backs == 1; }, 12.0f));
  EXPECT_EQ(view->_subtitleText->Text(), "");
  // The subtitles stop the video within a tenth of a second of their end, so the last time read
  // stays close to the full length and 0.2 s is enough slack.
  EXPECT_GE(view->CurrentTime(), view->VideoDuration() - 0.2f);
}

}  // namespace
}  // namespace Velmoor::Video::Testing
