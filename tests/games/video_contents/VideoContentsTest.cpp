// The cartoons' and songs' modules: each content runs in the other's name-sake state, keeps its
// watch record with the account under its own type (a corrupt one is set aside and starts
// fresh), and its skill exercise reads that record; the shipped descriptors and bundle hold
// what the video section needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/reflection/TypeOf.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "games/video_contents/CartoonsGameContent.h"
#include "games/video_contents/CartoonsGameState.h"
#include "games/video_contents/CartoonsSkillExercise.h"
#include "games/video_contents/SongsGameContent.h"
#include "games/video_contents/SongsGameState.h"
#include "games/video_contents/SongsSkillExercise.h"
#include "onboarding/video/SelectionInformer.h"
#include "onboarding/video/TheaterInformer.h"
#include "onboarding/video/VideoInformer.h"
#include "onboarding/video/VideoPlayerView.h"
#include "onboarding/video/VideoSelectionViewInformer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/permissions/SetupAudioSession.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/skills/SkillsConfig.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::VideoContents {
namespace {

using Platform::Ref;
using Record = Rarerar::Data::ContentDataController<VideoStateData>;

// The account is built anew for each test. Helpers work on the record that the account holds for a
// content, so a content has to be registered before RecordOf or Watched is used on it.
class VideoContentsTest : public Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    // The permanent layer is emptied before anything is added, so the storage and the account that
    // code finds through the container are the two made below, not leftovers of the base set-up.
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
    // The same account object is kept in the fixture and in the container. What a test changes
    // through `account` is therefore what an exercise sees when it looks the account up by itself.
    account = layer->Add<FunvaleAccount>(std::make_shared<FunvaleAccount>());
    // The corrupt-record test writes its file straight into this folder, and an ofstream does not
    // create missing directories.
    std::filesystem::create_directories(Platform::Application::PersistentDataPath());
  }

  // The shipped descriptor, its watch record registered with the account.
  template <class C>
  Ref<C> Shipped(const char* name) {
    // A missing descriptor comes back as null and skips the registration, so callers assert the
    // result before they use it.
    const auto content = Platform::Resources::Load<C>(std::string("Configs/Contents/") + name);
    if (content) content->RegisterContentData(*account);
    return content;
  }
  // The cast gives null when the content has no record with this account or when its record is of
  // another data type.
  std::shared_ptr<Record> RecordOf(VideoGameContent& content) {
    return std::dynamic_pointer_cast<Record>(content.GetContentData(*account));
  }
  // Replaces the whole list of shown episodes in memory and saves nothing. The record is
  // dereferenced unchecked, so the content must have been registered first.
  void Watched(VideoGameContent& content, std::vector<std::int32_t> episodes) {
    RecordOf(content)->Data()->ShownEpisodes = std::move(episodes);
  }

  std::shared_ptr<FunvaleAccount> account;
};

TEST_F(VideoContentsTest, EachContentRunsInTheCrossedStateAndKeepsItsOwnRecord) {
  const auto cartoons = Shipped<CartoonsGameContent>("Cartoons");
  const auto songs = Shipped<SongsGameContent>("Songs");
  ASSERT_TRUE(cartoons && songs);
  EXPECT_EQ(cartoons->ID(), GameContentId::Cartoons);
  EXPECT_EQ(songs->ID(), GameContentId::Songs);
  // The crossing is intended: cartoons map to the songs' state and songs to the cartoons' state.
  // Pairing them by name would break both expectations.
  EXPECT_EQ(AppContext::GetStateTypeForContent(cartoons), Base::Reflection::TypeOf<SongsGameState>());
  EXPECT_EQ(AppContext::GetStateTypeForContent(songs), Base::Reflection::TypeOf<CartoonsGameState>());
  // The lookup above yields only a type; this checks that the instance really created is of that
  // type too.
  EXPECT_TRUE(std::dynamic_pointer_cast<SongsGameState>(AppContext::CreateStateForContent(cartoons)));

  // Two records, each in its content's save file.
  ASSERT_TRUE(RecordOf(*cartoons) && RecordOf(*songs));
  // Different pointers alone would not rule out shared data behind them, so episode 4 is then
  // written to the cartoons' record and the songs' list must still be empty.
  EXPECT_NE(RecordOf(*cartoons), RecordOf(*songs));
  Watched(*cartoons, {4});
  EXPECT_TRUE(RecordOf(*songs)->Data()->ShownEpisodes.empty());
  EXPECT_EQ(cartoons->SaveFilePath(), Platform::Application::PersistentDataPath() / "cartoons.json");
}

TEST_F(VideoContentsTest, ACorruptWatchRecordIsSetAsideAndStartsFresh) {
  // Loaded directly and not through Shipped, which registers at once. The broken file has to be on
  // disk before the registration reads it.
  const auto cartoons = Platform::Resources::Load<CartoonsGameContent>("Configs/Contents/Cartoons");
  ASSERT_TRUE(cartoons);
  const std::filesystem::path file = cartoons->SaveFilePath();
  // The JSON stops inside the array, so neither the array nor the object is closed. The stream is
  // a temporary that closes at the end of the statement, which puts the text on disk before the
  // next line.
  std::ofstream(file) << "{\"ShownEpisodes\": [1, 2";
  cartoons->RegisterContentData(*account);
  const auto record = RecordOf(*cartoons);
  ASSERT_TRUE(record && record->Data());
  // The 1 and 2 that could still be read from the broken text are not rescued: the new record
  // starts empty, with -1 as its last shown index.
  EXPECT_TRUE(record->Data()->ShownEpisodes.empty());
  EXPECT_EQ(record->Data()->LastShownVideoIndex, -1);
  std::ifstream aside(file.string() + ".corrupt");
  // The file set aside must hold the broken text unchanged, character for character.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "{\"ShownEpisodes\": [1, 2");
  // Removed by hand so that the copy does not stay in the persistent folder for later tests.
  std::filesystem::remove(file.string() + ".corrupt");
}

TEST_F(VideoContentsTest, TheSongsExerciseIsCompleteOnceEveryAskedSongWasShown) {
  const auto songs = Shipped<SongsGameContent>("Songs");
  ASSERT_TRUE(songs);
  auto exercise = Platform::ScriptableObject::CreateInstance<SongsSkillExercise>();
  exercise->_exerciseName = "Sing along";
  exercise->_shownMediaIds = {1, 2};
  // The exercise is never handed its content. It has to find the very object loaded above, or the
  // lists set through Watched would not be the ones it reads.
  ASSERT_EQ(exercise->GetContent(), songs);

  struct Case {
    std::vector<std::int32_t> shown;
    std::int32_t progress;
  };
  // Progress is all or nothing. With songs 1 and 2 asked for, an empty list gives 0, {1} still
  // gives 0 because 2 is missing, and {2, 5, 1} gives 1: order does not matter and the extra 5
  // does no harm.
  for (const Case& c : {Case{{}, 0}, Case{{1}, 0}, Case{{2, 5, 1}, 1}}) {
    Watched(*songs, c.shown);
    const Skills::SkillExerciseData info = exercise->GetInfo();
    EXPECT_EQ(info.Progress(), c.progress) << c.shown.size();
    EXPECT_EQ(info.Name, "Sing along");
    EXPECT_EQ(info.SkillExercise, exercise.Get());
    EXPECT_EQ(info.Data, (Skills::ExerciseInfo{0, c.progress, 0, 1}));
    // The phases count the asked songs, here two, while the maximum progress stays 1 however many
    // are asked for.
    EXPECT_EQ(info.PhasesCount, 2);
    EXPECT_EQ(info.ProgressMax, 1);
  }
  // A progress passed in is returned as it is: 7 comes back although the record would give 1 and
  // the maximum is 1.
  EXPECT_EQ(exercise->GetInfo(7).Progress(), 7);
  // Asking for no song at all is done at once; its phase count is 0.
  exercise->_shownMediaIds.clear();
  Watched(*songs, {});
  EXPECT_EQ(exercise->GetInfo().Progress(), 1);
  EXPECT_EQ(exercise->GetInfo().PhasesCount, 0);
}

TEST_F(VideoContentsTest, TheCartoonsExerciseCountsDistinctEpisodes) {
  const auto cartoons = Shipped<CartoonsGameContent>("Cartoons");
  ASSERT_TRUE(cartoons);
  auto exercise = Platform::ScriptableObject::CreateInstance<CartoonsSkillExercise>();
  exercise->_levels = {1, 2, 3};
  EXPECT_EQ(exercise->GetInfo().Progress(), 0);
  // Repeats count once: {3, 3, 3} holds one distinct episode and gives 1, {3, 1, 3} holds two and
  // gives 2.
  Watched(*cartoons, {3, 3, 3});
  EXPECT_EQ(exercise->GetInfo().Progress(), 1);
  Watched(*cartoons, {3, 1, 3});
  EXPECT_EQ(exercise->GetInfo().Progress(), 2);
  // The phase index follows the same distinct count, so it is 2 here as well.
  EXPECT_EQ(exercise->GetInfo().PhaseIndex(), 2);
}

TEST_F(VideoContentsTest, TheMicrophoneStatusIsUndecidedOnThisPlatform) {
  EXPECT_EQ(SetupAudioSession::GetMicrophonePermissionStatus(), -1);
}

TEST_F(VideoContentsTest, TheSkillsConfigurationListsBothExercises) {
  const auto config = Platform::Resources::Load<Skills::SkillsConfig>("Configs/Skills/SkillsConfig");
  ASSERT_TRUE(config);
  // Counted over all skills together, so an exercise listed twice fails the test just as a missing
  // one does, even when the two entries sit in different skills.
  int cartoons = 0, songs = 0;
  for (const auto& skill : config->Skills) {
    if (!skill) continue;
    for (Skills::ISkillExercise* exercise : skill->Exercises()) {
      if (dynamic_cast<CartoonsSkillExercise*>(exercise)) ++cartoons;
      if (dynamic_cast<SongsSkillExercise*>(exercise)) ++songs;
    }
  }
  EXPECT_EQ(cartoons, 1);
  EXPECT_EQ(songs, 1);
}

TEST_F(VideoContentsTest, TheCartoonsBundleHoldsTheSectionAndOneAssetPerEpisode) {
  // The bundle is packed in memory from the content folder and loaded from those bytes, so the
  // test reads the current sources and needs no bundle built beforehand.
  const auto packed = Platform::BundleWriter::Pack(
      "cartoons-content",
      std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles" / "cartoons-content");
  const auto bundle = Platform::AssetBundle::LoadFromMemory(packed.bytes);
  ASSERT_TRUE(bundle);
  const auto config = bundle->LoadAsset<VideoConfig>("Assets/AssetBundle/Cartoons/VideoConfig.asset");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->Videos.size(), 4u);
  for (std::size_t i = 0; i < config->Videos.size(); ++i) {
    const auto& video = config->Videos[i];
    ASSERT_TRUE(video);
    // Ids and file names count from 1 while the list counts from 0: the entry at index 0 must have
    // id 1 and the file cartoon1_Low.mp4.
    const std::string number = std::to_string(i + 1);
    EXPECT_EQ(video->Id, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(video->GetUrl(VideoQuality::Low), "cartoon" + number + "_Low.mp4");
    EXPECT_EQ(video->GetUrl(VideoQuality::HD), "cartoon" + number + "_HD.mp4");
    EXPECT_TRUE(video->Cover) << number;
  }
  // Asserted together because the lines below dereference each of these prefabs.
  ASSERT_TRUE(config->Video && config->Selection && config->Theater && config->View);
  EXPECT_TRUE(config->Video->GetComponent<Video::VideoInformer>());
  EXPECT_TRUE(config->Selection->GetComponent<Video::SelectionInformer>());
  EXPECT_TRUE(config->Theater->GetComponent<Video::TheaterInformer>());
  const auto view = config->View->GetComponent<Video::VideoSelectionViewInformer>();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->PlayerView());
  EXPECT_TRUE(view->Selection() && view->Theater());
  EXPECT_EQ(config->TitleLocalizationKey, "Cartoons_Title");
}

}  // namespace
}  // namespace Velmoor::App::VideoContents
