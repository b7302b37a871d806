// The parents' lectures: the list read from its text resource, where a lecture resumes, the
// steps around the list's ends, the connection changes the player hears of, and the shipped
// screen's drawn cards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/parents/NestoraView.h"
#include "tests/shell/parents/ParentsAreaTest.h"

namespace Velmoor::App::Parents {
namespace {

// Runs the lectures view with a player that only records, to check the cards, the resume places,
// the steps and the connection news. SetUp writes a list of three lectures as a text resource, and
// Open then makes the view and gives it the player. A click on the view ends in StartVideo, which
// notes what would have played and from where. Tests set currentTime and percentage before leaving
// a lecture, because the view takes the resume place from them at that point.
class FakePlayer final : public VideoPlayerViewBase {
 public:
  struct Start {
    std::string title, address, file;
    float time;
  };
  void StartVideo(const PlayerVideoData& video, const std::string& serverAddress, VideoQuality,
                  float startTime, bool canListNext, bool canListPrevious) override {
    // Stepping wraps round the list, so both directions are open from every lecture, the first and
    // the last included.
    EXPECT_TRUE(canListNext && canListPrevious);
    starts.push_back({video.TitleKey, serverAddress, video.SdFile, startTime});
  }
  std::int32_t Percentage() const override { return percentage; }
  float CurrentTime() const override { return currentTime; }
  void ConnectionAvailabilityChanged(bool available) override { connection.push_back(available); }
  void HideSubtitleBtn() override { subtitlesHidden = true; }
  void SetIsQualityChoiceDisabled(bool disabled) override { qualityDisabled = disabled; }

  std::vector<Start> starts;
  std::vector<bool> connection;
  std::int32_t percentage = 0;
  float currentTime = 0;
  bool subtitlesHidden = false, qualityDisabled = false;
};

// The registry is global and outlives a single test, so the module is added only once. SetUp calls
// this before any test creates a FakePlayer.
void RegisterFakes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("Tests.Nestora") != nullptr) return;
  Base::Reflection::ModuleBuilder m =
      registry.AddModule({.fullName = "Tests.Nestora", .references = {"App_Assembly"}});
  m.Class<FakePlayer>("Tests.Nestora.FakePlayer").Base<VideoPlayerViewBase>().DefaultConstructor();
}

class NestoraViewTest : public ParentsAreaTest {
 protected:
  void SetUp() override {
    ParentsAreaTest::SetUp();
    RegisterFakes();
    Lectures(R"([{"Id":"a","Name":"First","Tid":"Lecture_A","VideoLink":"a.mp4"},
                 {"Id":"b","Name":"Second","Tid":"Lecture_B","VideoLink":"b.mp4"},
                 {"Id":"c","Name":"Third","Tid":"Lecture_C","VideoLink":"c.mp4"}])");
  }
  void Lectures(const std::string& text) {
    const auto folder = TempFolder() / "LectureResources";
    std::filesystem::create_directories(folder / "Configs");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the folder becomes a resource root. Another call overwrites the same file.
    std::ofstream(folder / "Configs" / "nq-lectures.json") << text;
    Platform::Resources::AddRoot(folder);
  }
  void Open() {
    view = CreateWith<NestoraView>("NestoraView");
    player = CreateWith<FakePlayer>("Player");
    view->SetPlayerView(player);
  }
  const std::shared_ptr<VideoItem>& Card(std::size_t i) { return view->Videos().at(i); }

  Platform::Ref<NestoraView> view;
  Platform::Ref<FakePlayer> player;
};

TEST_F(NestoraViewTest, OneCardPerLectureInFileOrder) {
  Open();
  ASSERT_EQ(view->Videos().size(), 3u);
  EXPECT_EQ(Card(1)->Tid->Value(), "Lecture_B");
  EXPECT_TRUE(player->subtitlesHidden);
  EXPECT_TRUE(player->qualityDisabled);
  view->OnVideoCentered(Card(0));
  // Centring another card clears the mark on the one before, so no more than one stays centred.
  view->OnVideoCentered(Card(2));
  EXPECT_FALSE(Card(0)->IsCentered->Value());
  EXPECT_TRUE(Card(2)->IsCentered->Value());
}

TEST_F(NestoraViewTest, ALectureResumesWhereItWasLeft) {
  struct Case {
    float stoppedAt;
    std::int32_t percent;
    float resumesAt;
  };
  Open();
  // A lecture resumes 13 seconds before the place it was left: 60 gives 47 and 500 gives 487. The
  // result does not go below 0, so 10 and 13 both start over. At 99 percent it counts as watched
  // and starts from 0, while 98 still resumes.
  for (const Case& c :
       std::vector<Case>{{10, 20, 0}, {60, 40, 47}, {13, 50, 0}, {500, 98, 487}, {590, 99, 0}}) {
    // The first click only opens the lecture; going back stores its place, and the second click
    // shows where it resumes. Only the last start is compared, as the first still carries the
    // place from the case before.
    view->OnVideoClicked(Card(0));
    player->currentTime = c.stoppedAt;
    player->percentage = c.percent;
    view->OnVideoBackClicked();
    view->OnVideoClicked(Card(0));
    ASSERT_FALSE(player->starts.empty());
    EXPECT_FLOAT_EQ(player->starts.back().time, c.resumesAt) << c.stoppedAt;
    EXPECT_EQ(player->starts.back().file, "a.mp4");
    EXPECT_TRUE(player->starts.back().address.ends_with("Common/Video/Nestora/"));
    view->OnVideoBackClicked();
  }
}

TEST_F(NestoraViewTest, TheLectureFolderIsTheEnvironmentsOnTheRunsBackend) {
  // Set before the view opens. The lecture folder keeps the backend's host and port, but videos
  // takes the place of the final api.
  App::Config::Instance()->EnvConfig()->UseBackend("http://127.0.0.1:9999/api/");
  Open();
  view->OnVideoClicked(Card(0));
  ASSERT_EQ(player->starts.size(), 1u);
  EXPECT_EQ(player->starts.back().address, "http://127.0.0.1:9999/videos/Common/Video/Nestora/");
}

TEST_F(NestoraViewTest, StepsWrapAroundTheListsEnds) {
  Open();
  view->OnVideoClicked(Card(2));
  player->currentTime = 30;
  player->percentage = 10;
  // From the last of three lectures the next is the first, so Lecture_A follows Lecture_C.
  view->OnNextVideoClicked();
  ASSERT_EQ(player->starts.size(), 2u);
  EXPECT_EQ(player->starts.back().title, "Lecture_A");
  // Two steps back from Lecture_A pass through Lecture_C and end on Lecture_B.
  view->OnPreviousVideoClicked();
  view->OnPreviousVideoClicked();
  EXPECT_EQ(player->starts.back().title, "Lecture_B");
  // The lecture left by the step kept its place.
  view->OnNextVideoClicked();
  EXPECT_EQ(player->starts.back().title, "Lecture_C");
  // The player still reports 30 seconds at 10 percent whenever a lecture is left, so the third
  // resumes at 30 - 13 = 17.
  EXPECT_FLOAT_EQ(player->starts.back().time, 17);
}

TEST_F(NestoraViewTest, ThePlayerHearsOfTheConnectionAfterEveryReturnToTheList) {
  Open();
  view->OnVideoClicked(Card(0));
  view->OnVideoBackClicked();
  // Raised while the list is showing, after the player was already left: the view must still pass
  // the news on.
  connection->AvailableChanged().Raise(false);
  view->OnVideoClicked(Card(1));
  view->OnVideoBackClicked();
  connection->AvailableChanged().Raise(true);
  // One entry for each change. A subscription added again with each opened lecture would show up
  // as a repeated value.
  EXPECT_EQ(player->connection, (std::vector<bool>{false, true}));
}

TEST_F(NestoraViewTest, TheShippedScreenDrawsACardPerLectureAndATapPlaysIt) {
  // The test's lectures were added first, so they hide the shipped ones.
  Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
  const auto prefab =
      Platform::Resources::Load<Platform::GameObject>("UI/Views/Nestora/NestoraView_New");
  ASSERT_TRUE(prefab);
  view = Platform::Object::Instantiate(prefab)->GetComponent<NestoraView>();
  ASSERT_TRUE(view);
  player = CreateWith<FakePlayer>("Player");
  view->SetPlayerView(player);
  const auto cards = view->Cards();
  ASSERT_EQ(cards.size(), 3u);
  std::vector<std::string> names;
  for (const auto& card : cards) {
    names.push_back(card->Name());
    EXPECT_TRUE(card->ActiveSelf());
    // The cards must hang under the template's own container, since being made and active would
    // not by itself place them in the list.
    EXPECT_EQ(card->Transform()->Parent(), view->Transform()->Find("VideoSelection/Videos"));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));

  // Goes through the card's own button, not OnVideoClicked, so the template's wiring is tested
  // too.
  cards[1]->GetComponent<AdvancedButton>()->OnClick().Invoke();
  ASSERT_EQ(player->starts.size(), 1u);
  EXPECT_EQ(player->starts.back().title, "Lecture_B");
  EXPECT_EQ(player->starts.back().file, "b.mp4");
  // The list gives way to the player's layer; both must change, or one would cover the other or
  // leave neither showing.
  EXPECT_FALSE(view->_videoSelection->GameObject()->ActiveSelf());
  EXPECT_TRUE(view->_videoLayer->GameObject()->ActiveSelf());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(NestoraViewTest, AMalformedListGivesNoCardsAndAnError) {
  // Three ways to fail: valid JSON that is not an array, an array whose Id is a number, and text
  // that is no JSON.
  for (const char* text : {"{\"Id\":\"a\"}", "[{\"Id\": 5}]", "not json"}) {
    // Drops the asset already loaded from this path; otherwise the next load could return the
    // earlier text and not the file rewritten below.
    Platform::Resources::UnloadAsset(
        Platform::Resources::Load<Platform::TextAsset>(NestoraData::ResourcePath));
    Lectures(text);
    NestoraData::Load();
    // The data is static, so a failed load has to clear what an earlier one left.
    EXPECT_TRUE(NestoraData::VideoDatas().empty()) << text;
    EXPECT_TRUE(ExpectLog("cannot be read", Platform::LogType::Error)) << text;
    // Emptied so that each text must produce an error of its own.
    ClearLog();
  }
}

}  // namespace
}  // namespace Velmoor::App::Parents
