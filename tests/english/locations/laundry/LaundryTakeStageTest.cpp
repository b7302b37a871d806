// The take stage on pieces built in code and the English layer's word statistics (no voice):
// new words are presented first, the asked pieces go into the basket one after another, a
// wrong piece resets the asked word's streak, a glowing piece earns no correct pick, and a
// hanger with fewer pieces than the level's goal asks only for those and completes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "english/learning/WordStatisticProvider.h"
#include "english/locations/laundry/LaundryItemController.h"
#include "english/locations/laundry/LaundryTakeStage.h"
#include "framework/storage/FileStorageService.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/english/locations/laundry/LaundryFixture.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Wordvale::Laundry::Testing {
namespace {

using Quarn::Service::ServiceContainer;

class LaundryTakeStageTest : public LaundryFixture {
 protected:
  static void SetUpTestSuite() {
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    Velmoor::Testing::RegisterMapAssetProvider();
  }
  void SetUp() override {
    LaundryFixture::SetUp();
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<Velmoor::Testing::MapAssetProvider>());
    ServiceContainer::Add("WQK", std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(
                                     "wordvale-settings.json"));
    stats = ServiceContainer::Add("WQK", std::make_shared<WordStatisticProvider>());
    ServiceContainer::InitializeLayer("WQK");
  }
  void TearDown() override {
    if (stage) stage->Dispose();
    stage.reset();
    ServiceContainer::Dispose("WQK");
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    LaundryFixture::TearDown();
  }

  // A piece of clothing for `tid`, its template under a path of the test's provider.
  Platform::Ref<LaundryLevelItemDescription> Item(const std::string& tid, int correctAnswers) {
    auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    word->EnglishName = tid;
    word->NameTextIds = {tid};
    auto item = Platform::ScriptableObject::CreateInstance<LaundryLevelItemDescription>();
    item->Word = word;
    const std::string path = "Assets/Laundry/" + tid + ".prefab";
    const auto prefab = MakePiece(tid);
    prefab->GameObject()->SetActive(false);
    assets->Assets[path] = prefab->GameObject();
    item->Prefab = Quarn::Engine::AssetReference<Platform::GameObject>(path);
    if (correctAnswers > 0) {
      stats->SetParameter(tid, WordStatisticParameterName::TotalCount, 1);
      stats->SetParameter(tid, WordStatisticParameterName::TotalCorrectAnswers, correctAnswers);
    }
    return item;
  }
  // A room with a hanger of `places` places and a basket zone.
  std::shared_ptr<LaundryStageArgs> Args(int places, int goal) {
    auto args = std::make_shared<LaundryStageArgs>();
    args->LaundryDescription = Platform::ScriptableObject::CreateInstance<LaundryDescription>();
    args->LevelDescription = Platform::ScriptableObject::CreateInstance<LaundryLevelDescription>();
    args->LevelDescription->ItemsCount = goal;
    const auto room = CreateObject("Room");
    args->Location = room->AddComponent<LaundryLocationHierarchy>();
    const auto hanger = CreateObject("Hanger", room->Transform());
    args->Location->WallHanger = hanger->AddComponent<LaundryWallHangerHierarchy>();
    for (int i = 0; i < places; ++i) args->Location->WallHanger->Places.push_back({2.0f * i, 2, 0});
    const auto basket = CreateObject("Basket", room->Transform());
    args->Location->Basket = basket->AddComponent<LaundryBasketHierarchy>();
    return args;
  }
  void Start(std::shared_ptr<LaundryStageArgs> args) {
    stage = std::make_shared<LaundryTakeStage>(std::move(args));
    completed = stage->Completed().Subscribe([this](LaundryStageArgs&) { ++completions; });
    ASSERT_TRUE(stage->StartStage());
  }
  std::shared_ptr<MoveToBasketLaundryItemBehaviour> Basket(const LaundryItemController& item) {
    return std::dynamic_pointer_cast<MoveToBasketLaundryItemBehaviour>(item.Behaviour());
  }
  // The piece dropped into the basket (or, when `inZone` is false, anywhere else).
  void Drop(const LaundryItemController& item, bool inZone = true) {
    const auto basket = Basket(item);
    ASSERT_TRUE(basket);
    Platform::PointerEventData data({});
    basket->HandleBeginDrag(data);
    basket->SetInZone(inZone);
    basket->HandleEndDrag(data);
  }
  const LaundryItemController& Piece(const std::string& tid) {
    for (const auto& item : stage->Items())
      if (item->NameTid() == tid) return *item;
    throw std::runtime_error("no piece " + tid);
  }

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> assets;
  std::shared_ptr<WordStatisticProvider> stats;
  std::shared_ptr<LaundryTakeStage> stage;
  Base::Subscription completed;
  int completions = 0;
};

TEST_F(LaundryTakeStageTest, NewWordsArePresentedFirstThenTheOthersByHangerPlace) {
  auto args = Args(3, 3);
  args->Items = {Item("Word_A", 3), Item("Word_B", 3), Item("Word_New", 0)};
  Start(args);
  ASSERT_EQ(stage->OrderedItems().size(), 3u);
  EXPECT_EQ(stage->OrderedItems()[0]->NameTid(), "Word_New");
  EXPECT_LT(stage->OrderedItems()[1]->PlaceIndex(), stage->OrderedItems()[2]->PlaceIndex());
  // Every piece hangs on its own place.
  std::vector<int> places;
  for (const auto& item : stage->Items()) places.push_back(item->PlaceIndex());
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<int>{0, 1, 2}));
}

TEST_F(LaundryTakeStageTest, TheAskedPiecesGoIntoTheBasketInTurnAndAWrongOneResetsTheStreak) {
  auto args = Args(3, 2);
  args->Items = {Item("Word_A", 3), Item("Word_B", 3)};
  args->OtherItems = {Item("Word_C", 3)};
  stats->SetParameter("Word_A", WordStatisticParameterName::ContinuousCorrectPicks, 4);
  Start(args);
  StepSeconds(10);
  ASSERT_TRUE(ExpectLog("StartWord_A"));
  // Word_C is not asked for: a wrong try anywhere, and the asked word's streak ends.
  Drop(Piece("Word_C"));
  EXPECT_EQ(stats->GetParameter("Word_A", WordStatisticParameterName::ContinuousCorrectPicks), 0);
  EXPECT_TRUE(args->CollectedItems.empty());
  StepSeconds(0.6f);
  Drop(Piece("Word_A"));
  EXPECT_TRUE(ExpectLog("Add to cartWord_A"));
  EXPECT_EQ(stats->GetParameter("Word_A", WordStatisticParameterName::TotalCorrectPicks), 1);
  EXPECT_TRUE(ExpectLog("StartWord_B"));
  // The asked piece dropped outside only goes back.
  Drop(Piece("Word_B"), false);
  EXPECT_EQ(completions, 0);
  StepSeconds(0.6f);
  // A piece whose glow already ran earns no correct pick.
  Basket(Piece("Word_B"))->Highlight();
  Drop(Piece("Word_B"));
  EXPECT_EQ(stats->GetParameter("Word_B", WordStatisticParameterName::TotalCorrectPicks), 0);
  EXPECT_EQ(completions, 1);
  ASSERT_EQ(args->CollectedItems.size(), 2u);
  EXPECT_EQ(args->CollectedItems[0]->NameTid(), "Word_A");
  EXPECT_EQ(args->CollectedItems[1]->NameTid(), "Word_B");
  EXPECT_TRUE(args->Items.empty());
}

TEST_F(LaundryTakeStageTest, AHangerWithFewerPiecesThanTheGoalAsksOnlyForThoseAndCompletes) {
  auto args = Args(5, 3);
  args->Items = {Item("Word_A", 3), Item("Word_B", 3)};
  Start(args);
  EXPECT_EQ(stage->Goal(), 2);
  EXPECT_TRUE(ExpectLog("only those are asked", Platform::LogType::Warning));
  StepSeconds(10);
  Drop(Piece("Word_A"));
  Drop(Piece("Word_B"));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(args->CollectedItems.size(), 2u);
}

TEST_F(LaundryTakeStageTest, AHangerThatHoldsNoPieceCannotStart) {
  auto args = Args(0, 3);
  args->Items = {Item("Word_A", 3)};
  stage = std::make_shared<LaundryTakeStage>(args);
  EXPECT_FALSE(stage->StartStage());
  EXPECT_TRUE(ExpectLog("No piece could be hung", Platform::LogType::Error));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Laundry::Testing
