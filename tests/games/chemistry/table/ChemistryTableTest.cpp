// The element table on the shipped content: the two strips built from the levels and moving
// together, the taps that centre, name and open an element, the downloads shown on the cells,
// the tutorial hand and the mentor.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/widgets/ui/ScrollRectScript.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/IChemistryNeighbours.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/table/ChemistryCharacterScrollItem.h"
#include "games/chemistry/table/ChemistryElementMenuInformer.h"
#include "games/chemistry/table/ChemistryElementScrollItem.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/widgets/mentor/BubbleMentorController.h"
#include "tests/games/chemistry/ChemistryFixture.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

constexpr std::int32_t Hydrogen = 1;

class ChemistryTableTest : public ChemistryTest {
 protected:
  // The shipped game on the table: these elements completed.
  void OpenTable(const std::vector<std::int32_t>& completed, bool serve = false) {
    PrepareShipped(Saved(completed, false, Copper));
    if (serve) {
      Serve();
      Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
    }
    Start();
    // Before copper is caught a start opens its experiment; its back leads to the table.
    if (MiniGame()) {
      ClickBack();
      Wait(0.5f);
    }
    ASSERT_TRUE(Table());
    ASSERT_TRUE(Table()->GameObject()->ActiveInHierarchy());
  }
  Platform::Ref<ChemistryElementMenuInformer> Table() const { return Root()->ChemistryTable(); }
  Platform::Ref<ChemistryCharacterScrollItem> Character(std::int32_t id) const {
    return Table()->CharacterOf(Level(id));
  }
  Platform::Ref<ChemistryElementScrollItem> Cell(std::int32_t id) const {
    return Table()->CellOf(Level(id));
  }
  static void Click(const Platform::Ref<Platform::Button>& button) {
    ASSERT_TRUE(button);
    button->OnClick().Invoke();
  }
  // Centred and come to rest.
  void CenterOn(std::int32_t id) {
    Table()->CenterToLevel(Level(id));
    Wait(1.5f);
    ASSERT_EQ(Table()->CenteredLevel(), Level(id));
  }
  static float ContentX(const Platform::Ref<ChemistryElementMenuInformer::Snapper>& snapper) {
    return snapper->ScrollRect()->Content()->AnchoredPosition().x;
  }
  static Platform::Ref<Platform::RectTransform> Item(
      const Platform::Ref<ChemistryElementMenuInformer::Snapper>& snapper, int index) {
    return snapper->ScrollRect()->Content()->GetChild(index).As<Platform::RectTransform>();
  }
};

TEST_F(ChemistryTableTest, EveryLevelGetsACharacterAndACellInTableOrderMarkedByItsProgress) {
  OpenTable({Copper});
  const auto& levels = Root()->Game()->Levels();
  const auto characters = Table()->CharacterSnapper()->GetElements();
  const auto cells = Table()->CellSnapper()->GetElements();
  ASSERT_EQ(characters.size(), levels.size());
  ASSERT_EQ(cells.size(), levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto cell = cells[i]->GetComponent<ChemistryElementScrollItem>();
    const auto character = characters[i]->GetComponent<ChemistryCharacterScrollItem>();
    EXPECT_EQ(cell->Level(), levels[i]);
    EXPECT_EQ(character->Level(), levels[i]);
    EXPECT_EQ(cell->_elementIndex->Text(), std::to_string(levels[i]->ID()));
    EXPECT_EQ(cell->_shortName->Text(), levels[i]->ShortTableName);
    const bool notCompleted = levels[i]->ID() != Copper;
    EXPECT_EQ(cell->_question->ActiveSelf(), notCompleted) << levels[i]->ShortTableName;
    EXPECT_EQ(character->_question->ActiveSelf(), notCompleted) << levels[i]->ShortTableName;
    EXPECT_TRUE(character->CharacterAnimator()) << levels[i]->ShortTableName;
  }
  EXPECT_EQ(CountLog("Cu-29-1"), 1);
  // The cell strip's arrows cross 1.8 / N of the strip per frame held.
  const auto arrows = Table()->CellSnapper()->GetComponent<Quarn::Engine::UI::ScrollRectScript>();
  ASSERT_TRUE(arrows);
  EXPECT_FLOAT_EQ(arrows->ScrollAmount(), 1.8f / static_cast<float>(levels.size()));
  // The first element not completed is centred, with the hand on its character.
  Wait(1.5f);
  EXPECT_EQ(Table()->CenteredLevel(), Level(Hydrogen));
  ASSERT_TRUE(Table()->HandObject());
  EXPECT_EQ(Table()->HandObject()->Transform()->Parent(), Character(Hydrogen)->Transform());
}

TEST_F(ChemistryTableTest, WithEveryElementCompletedTheTableOpensOnSomeElement) {
  std::vector<std::int32_t> all = {29, 1, 9, 11, 15, 20, 26, 35, 79, 80};
  OpenTable(all);
  Wait(1.5f);
  ASSERT_TRUE(Table()->CenteredLevel());
  ASSERT_TRUE(Table()->HandObject());
  EXPECT_EQ(Table()->HandObject()->Transform()->Parent(),
            Character(Table()->CenteredLevel()->ID())->Transform());
}

TEST_F(ChemistryTableTest, TheStripsStayMatchedItemByItem) {
  OpenTable({Copper});
  Wait(1.5f);
  const auto cells = Table()->CellSnapper();
  const auto characters = Table()->CharacterSnapper();
  // Centring one strip on an element centres the other on the same element.
  cells->CenterToIndex(3, true);
  Wait(0.1f);
  EXPECT_EQ(Table()->CenteredLevel(), Root()->Game()->Levels()[3]);
  EXPECT_NEAR(ContentX(characters), characters->GetTargetSnapH2(Item(characters, 3)), 1.0f);
  // Between two cells the characters stand as far between their two.
  const float x3 = cells->GetTargetSnapH2(Item(cells, 3));
  const float x4 = cells->GetTargetSnapH2(Item(cells, 4));
  Platform::Vector2 position = cells->ScrollRect()->Content()->AnchoredPosition();
  position.x = x3 + 0.25f * (x4 - x3);
  cells->ScrollRect()->Content()->SetAnchoredPosition(position);
  Step();
  const float c3 = characters->GetTargetSnapH2(Item(characters, 3));
  const float c4 = characters->GetTargetSnapH2(Item(characters, 4));
  EXPECT_NEAR(ContentX(characters), c3 + 0.25f * (c4 - c3), 2.0f);
}

TEST_F(ChemistryTableTest, ATapOffCentreOnlyCentresTheElement) {
  OpenTable({Copper});
  Wait(1.5f);
  for (const bool onCell : {true, false}) {
    SCOPED_TRACE(onCell ? "cell" : "character");
    const std::int32_t target = onCell ? Sodium : Bromine;
    Click(onCell ? Cell(target)->Button() : Character(target)->Button());
    Wait(1.5f);
    EXPECT_EQ(Table()->CenteredLevel(), Level(target));
    EXPECT_FALSE(Character(target)->IsTapped());
    EXPECT_FALSE(MiniGame());
  }
}

// Each case twice: on a completed element and on one not completed.
class ChemistryTableByCompletionTest : public ChemistryTableTest,
                                       public ::testing::WithParamInterface<bool> {};

TEST_P(ChemistryTableByCompletionTest, TheCentredElementSaysItsNameThenOpens) {
  // Not completed: copper shows its question, so it goes straight to its name, then to its
  // experiment. Completed: its tap animation says the name, then its laboratory opens.
  {
    const bool completed = GetParam();
    OpenTable(completed ? std::vector<std::int32_t>{Copper} : std::vector<std::int32_t>{});
    CenterOn(Copper);
    Click(Character(Copper)->Button());
    EXPECT_TRUE(Character(Copper)->IsTapped());
    EXPECT_FALSE(Character(Copper)->IsLaunched());
    Wait(4.0f);
    EXPECT_TRUE(Character(Copper)->IsLaunched());
    if (completed) {
      EXPECT_EQ(CountLog("CommandShowLaboratory element=29"), 1);
    } else {
      EXPECT_TRUE(MiniGame());
    }
    EXPECT_TRUE(ExpectNoErrors());
  }
}

TEST_F(ChemistryTableTest, ASecondTapWhileTheNamePlaysOpensAtOnceAndOnlyOnce) {
  OpenTable({Copper});
  CenterOn(Copper);
  Click(Character(Copper)->Button());
  Click(Character(Copper)->Button());
  EXPECT_TRUE(Character(Copper)->IsLaunched());
  Wait(5.0f);
  EXPECT_EQ(CountLog("CommandShowLaboratory element=29"), 1);
}

TEST_F(ChemistryTableTest, OpeningAnElementFetchesTheNextOneAhead) {
  OpenTable({Copper}, true);
  CenterOn(Copper);
  const auto neighbours = FindChemistryNeighbours();
  ASSERT_TRUE(neighbours);
  ASSERT_FALSE(neighbours->GetBundlesQueryForLevel(*Level(Hydrogen), *content).IsDownloaded());
  Click(Character(Copper)->Button());
  Wait(4.0f);
  ASSERT_EQ(CountLog("CommandShowLaboratory element=29"), 1);
  // The fetch ahead runs on the loopback server in real time.
  EXPECT_TRUE(StepUntil([&] {
    return neighbours->GetBundlesQueryForLevel(*Level(Hydrogen), *content).IsDownloaded();
  }));
  // Only the next one.
  EXPECT_FALSE(neighbours->GetBundlesQueryForLevel(*Level(9), *content).IsDownloaded());
}

TEST_F(ChemistryTableTest, ReturningToTheTableNeedsAFreshTap) {
  OpenTable({Copper});
  CenterOn(Copper);
  Click(Character(Copper)->Button());
  Click(Character(Copper)->Button());
  Wait(3.0f);
  ASSERT_EQ(CountLog("CommandShowLaboratory element=29"), 1);
  ClickBack();
  Wait(1.0f);
  EXPECT_FALSE(Character(Copper)->IsTapped());
  EXPECT_FALSE(Character(Copper)->IsLaunched());
}

TEST_F(ChemistryTableTest, AnElementWithoutItsBundlesStartsTheDownloadAndALaterTapOpensIt) {
  OpenTable({Copper}, true);
  Wait(1.5f);
  ASSERT_EQ(Table()->CenteredLevel(), Level(Hydrogen));
  EXPECT_FALSE(Cell(Hydrogen)->_progress->GameObject()->ActiveSelf());
  Click(Character(Hydrogen)->Button());
  EXPECT_TRUE(Cell(Hydrogen)->_progress->GameObject()->ActiveSelf());
  // The game's own bundle is there, the element's not yet: half of the way.
  EXPECT_FLOAT_EQ(Cell(Hydrogen)->_progress->FillAmount(), 0.5f);
  // The download runs on the loopback server in real time, however fast the frames step.
  ASSERT_TRUE(StepUntil([&] { return !Cell(Hydrogen)->_progress->GameObject()->ActiveSelf(); }));
  Wait(3.0f);
  EXPECT_FALSE(MiniGame());
  EXPECT_FALSE(Character(Hydrogen)->IsLaunched());
  // Downloaded meanwhile: the overlay has gone; the next tap opens the element.
  EXPECT_FALSE(Cell(Hydrogen)->_progress->GameObject()->ActiveSelf());
  Click(Character(Hydrogen)->Button());
  Wait(3.0f);
  EXPECT_TRUE(MiniGame());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ChemistryTableTest, ACompletionClearsBothMarksAndMovesTheHandHalfASecondLater) {
  OpenTable({});
  Wait(1.5f);
  ASSERT_TRUE(Table()->HandObject());
  ASSERT_EQ(Table()->HandObject()->Transform()->Parent(), Character(Copper)->Transform());
  const auto picture = Character(Copper)->CharacterAnimator()->GetComponent<Platform::Image>();
  ASSERT_TRUE(picture);
  const Platform::Color dim = picture->Color();
  Root()->Game()->SetElementCompleted(Copper);
  EXPECT_FALSE(Cell(Copper)->_question->ActiveSelf());
  EXPECT_FALSE(Character(Copper)->_question->ActiveSelf());
  // The character leaves its disabled tint for the standard one.
  const Platform::Color lit = picture->Color();
  const auto character = Character(Copper);
  EXPECT_NEAR(dim.g, lit.g * character->_disabledColor.g / character->_standardColor.g, 1e-4);
  EXPECT_LT(dim.g, lit.g);
  Wait(0.4f);
  EXPECT_FALSE(Table()->HandObject());
  Wait(0.2f);
  ASSERT_TRUE(Table()->HandObject());
  EXPECT_EQ(Table()->HandObject()->Transform()->Parent(), Character(Hydrogen)->Transform());
}

// Dragged before the delay, or left alone.
class ChemistryTableByDragTest : public ChemistryTableTest,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(ChemistryTableByDragTest, TheMentorNamesACentredCompletedElementUnlessADragComesFirst) {
  {
    const bool drag = GetParam();
    OpenTable({Copper});
    CenterOn(Copper);
    EXPECT_TRUE(Table()->IsNamingPending());
    if (drag) {
      Platform::PointerEventData press{Platform::Ref<Platform::EventSystem>()};
      Table()->CellSnapper()->OnBeginDrag(press);
      Step();
      EXPECT_FALSE(Table()->CenteredLevel());
    }
    EXPECT_EQ(Table()->IsNamingPending(), !drag);
    Wait(0.55f);
    EXPECT_EQ(Table()->_bubbleMentorController->IsPlayingMentorSpeech(), !drag);
  }
}

TEST_F(ChemistryTableTest, AViewWithoutItsStripsIsOneLoggedErrorAndAnEmptyTable) {
  OpenTable({Copper});
  const auto bare = Platform::GameObject::Create("BareTable");
  const auto table = bare->AddComponent<ChemistryElementMenuInformer>();
  table->Init(content, Root());
  EXPECT_EQ(CountLog("The element table misses its content, strips or item templates"), 1);
  EXPECT_EQ(table->CenteringCandidate(), Level(Hydrogen));
  table->Show();
  table->OnLevelCompleted(Copper);
  Wait(1.0f);
  EXPECT_FALSE(table->HandObject());
}

INSTANTIATE_TEST_SUITE_P(Completion, ChemistryTableByCompletionTest, ::testing::Bool());
INSTANTIATE_TEST_SUITE_P(Drag, ChemistryTableByDragTest, ::testing::Bool());

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
