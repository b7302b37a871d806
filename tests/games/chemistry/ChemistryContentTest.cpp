// The shipped chemistry content (tools/chemistry writes it): the descriptor with its saves and
// bundles, the ten element levels in table order with their own bundles, and a first start on it
// that flies copper's experiment in, finds copper with the glass, catches it with a tap and opens
// its laboratory; that laboratory's carousel of the four instruments and the teleport's replay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/experiments/ChemistryFindBromine.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "games/chemistry/lab/ChemistryTeleport.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "tests/games/chemistry/ChemistryFixture.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

using ChemistryContentTest = ChemistryTest;
using ChemistryDescriptorTest = ::Velmoor::App::Testing::ShellAppTest;

TEST_F(ChemistryDescriptorTest, TheDescriptorIsTheChemistryContentWithItsTwoSaves) {
  // Read straight from Resources, with no saves written, no bundles packed and no services started
  // by this test. The id and the two file names checked below are repeated as literals in the
  // fixture (ContentId 7 and WriteSaves), so a change to them has to be made in both places.
  const auto shipped =
      Platform::Resources::Load<ChemistryGameContent>("Configs/Contents/Chemistry");
  ASSERT_TRUE(shipped);
  EXPECT_EQ(static_cast<int>(shipped->ID()), 7);
  EXPECT_EQ(shipped->SaveFileName(), "chemistry.json");
  EXPECT_EQ(shipped->_saveLevelDataFilePath, "chemistry-levels.json");
  EXPECT_EQ(shipped->ContentBundleName(), "chemistry-content");
  EXPECT_FALSE(shipped->LoadLevelsWithGame());
  EXPECT_EQ(shipped->MainMenuVisual().Path(), "Assets/AssetBundle/MainMenu/WagonChemistry.prefab");
  // The two volumes are compared with each other and not with fixed numbers, so they can be
  // retuned as long as the music stays quieter under a story.
  EXPECT_LT(shipped->GetWhenStoryTalkingMusicVolume({"English"}),
            shipped->GetDefaultMusicVolume({"English"}));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ChemistryContentTest, TheElementsComeInTableOrderEachWithItsOwnBundle) {
  PrepareShipped();
  struct Expected {
    std::int32_t id;
    const char* symbol;
    const char* name;
  };
  // Compared by position, so the order is part of the expectation: it is not sorted by id, as
  // copper (29) comes before hydrogen (1).
  const std::vector<Expected> table = {
      {29, "Cu", "Copper"},    {1, "H", "Hydrogen"},  {9, "F", "Fluorine"}, {11, "Na", "Sodium"},
      {15, "P", "Phosphorus"}, {20, "Ca", "Calcium"}, {26, "Fe", "Iron"},   {35, "Br", "Bromine"},
      {79, "Au", "Gold"},      {80, "Hg", "Mercury"}};
  // This test does not call Start(), so it loads the bundles itself before it reads the levels.
  content->LoadBundles();
  // Fatal on purpose: the loop indexes Levels() by the table's size.
  ASSERT_EQ(content->Levels().size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& level = content->Levels()[i];
    SCOPED_TRACE(table[i].name);
    EXPECT_EQ(level->ID(), table[i].id);
    EXPECT_EQ(level->ShortTableName, table[i].symbol);
    // Asked for in German but expected to give the English settings, hence the variable's name.
    // The null check has to come before the two reads through the pointer.
    const ChemistryLevelLocalizedSettings* english =
        level->LevelSettings.GetLocalizedSettings("German");
    ASSERT_NE(english, nullptr) << "German falls back to English";
    EXPECT_EQ(english->DisplayName, table[i].name);
    EXPECT_FALSE(english->ElementStorySoundReference.IsNull());
    // Ten levels but nine element bundles: PrepareShipped lists every symbol of this table except
    // copper's, so a null Bundle is right for id 29 alone.
    if (table[i].id == 29) {
      EXPECT_FALSE(level->Bundle) << "copper's experiment comes with the game";
    } else {
      ASSERT_TRUE(level->Bundle);
      EXPECT_EQ(level->Bundle->BundleName(), content->ElementBundleName(*level));
    }
  }
}

TEST_F(ChemistryContentTest, AFirstStartOnTheShippedContentCatchesCopperIntoItsLaboratory) {
  PrepareShipped();
  Start();
  ASSERT_TRUE(MiniGame());
  // The recorder and the fakes belong to the scene that Prepare() builds. This start uses the
  // shipped scene, so nothing writes to the journal.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{}));
  // Copper's search: the lens held on the coil for a second lifts it out of the bench; only then
  // does a tap on it catch copper.
  const auto search = MiniGame()->GetComponent<ChemistryFindBromine>();
  ASSERT_TRUE(search);
  ASSERT_TRUE(search->_bromineTransform);
  const auto tap = search->_bromineTransform->Find("Tap");
  ASSERT_TRUE(tap);
  Wait(0.7f);
  EXPECT_TRUE(search->_magnifier->DragAllowed());
  EXPECT_FALSE(tap->GameObject()->ActiveInHierarchy());
  // The lens lands 0.1 off the coil on x and y, so the find has to work by nearness and not by an
  // exact match.
  search->HandleMagnifierDrag(search->_bromineTransform->Position() +
                              Platform::Vector3(0.1f, 0.1f, 0.0f));
  // Covers the one-second hold with 0.1 s to spare. By then the coil counts as found and the glass
  // is locked, while the next wait leaves time for the lift that brings up the tap target.
  Wait(1.1f);
  EXPECT_TRUE(search->IsCatched());
  EXPECT_FALSE(search->_magnifier->DragAllowed());
  Wait(1.1f);
  ASSERT_TRUE(tap->GameObject()->ActiveInHierarchy()) << "the lifted coil waits for its tap";
  // The hold alone must not finish the experiment; the panel is expected after the click below.
  EXPECT_FALSE(Root()->_showElementPanel->ActiveSelf());
  const auto button = tap->GetComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
  ASSERT_TRUE(button);
  Platform::PointerEventData click{Platform::Ref<Platform::EventSystem>()};
  button->OnPointerClick(click);
  EXPECT_EQ(Root()->_showElementPanelName->Text(), "Copper");
  // Long enough for the element panel to run out: the flow tests place its end between 3.4 and 3.6
  // s after the catch.
  Wait(3.6f);
  EXPECT_EQ(CountLog("CommandShowLaboratory element=29"), 1);
  EXPECT_TRUE(Root()->LabInformer()->GameObject()->ActiveSelf());
  // Completion sits in the level record and the way back in the game record. Together they make
  // the next start open copper's laboratory, as the saves of the following laboratory test do.
  EXPECT_TRUE(Record(29)->Complited);
  EXPECT_TRUE(StateData()->StartFromLaboratory);
  EXPECT_EQ(StateData()->LaboratoryElementId, 29);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ChemistryContentTest, CoppersSearchPointsTheWayAfterSevenIdleSeconds) {
  PrepareShipped();
  Start();
  ASSERT_TRUE(MiniGame());
  const auto search = MiniGame()->GetComponent<ChemistryFindBromine>();
  ASSERT_TRUE(search);
  ASSERT_TRUE(search->_arrowHand);
  // The two waits bracket the seven seconds: still hidden at 6.5 s, shown at 7.5 s.
  Wait(6.5f);
  EXPECT_FALSE(search->_arrowHand->GameObject()->ActiveSelf());
  Wait(1.0f);
  EXPECT_TRUE(search->_arrowHand->GameObject()->ActiveSelf());
  // The glass taken up: the hint goes.
  search->HandleMagnifierDrag(Platform::Vector3(0, 0, 0));
  Wait(0.1f);
  EXPECT_FALSE(search->_arrowHand->GameObject()->ActiveSelf());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ChemistryContentTest, TheShippedLaboratoryCarriesTheInstrumentsAndReplaysCopper) {
  // StartFromLaboratory with element 29 makes the first screen the laboratory, so no experiment
  // has to be played first.
  PrepareShipped(Saved({Copper}, true, Copper));
  Start();
  const auto lab = Root()->LabInformer();
  ASSERT_TRUE(lab->GameObject()->ActiveSelf());
  std::vector<InstrumentType> carousel;
  for (const LabInstrument& each : lab->ActivatedInstruments())
    carousel.push_back(each.Instrument->InstrumentType());
  EXPECT_EQ(carousel,
            (std::vector<InstrumentType>{InstrumentType::Battery, InstrumentType::Burner,
                                         InstrumentType::MakeMachine, InstrumentType::Teleport}));
  // On to the teleport: the next-element control shows from then on.
  Platform::PointerEventData click{Platform::Ref<Platform::EventSystem>()};
  // The carousel starts at the battery, index 0, so three clicks reach the teleport at index 3.
  // The wait after each click lets the move end before the next one.
  for (int i = 0; i < 3; ++i) {
    lab->OnNextInstrumentClicked(click);
    Wait(0.6f);
  }
  // The comparison above does not stop the test when it fails, so the last instrument is cast and
  // checked before use.
  const auto teleport =
      dynamic_cast<ChemistryTeleport*>(lab->ActivatedInstruments().back().Instrument);
  ASSERT_NE(teleport, nullptr);
  EXPECT_TRUE(lab->_nextElement->GameObject()->ActiveSelf());
  EXPECT_TRUE(Record(Copper)->IsNextShowed);

  // The teleport beams copper away and replays its experiment over the laboratory.
  int completions = 0;
  // Subscribed just before the replay: copper is already completed, and catching it again here
  // must not be reported as a new completion.
  const auto counted = state->Controller()->LevelCompleted.Subscribe(
      [&completions](std::int32_t) { ++completions; });
  teleport->Activate(click);
  EXPECT_FALSE(lab->_nextElement->GameObject()->ActiveSelf());
  Wait(2.0f);
  ASSERT_TRUE(MiniGame()) << "the replay";
  EXPECT_TRUE(lab->GameObject()->ActiveSelf());
  MiniGame()->CommandFinish();
  Wait(1.5f);
  EXPECT_FALSE(MiniGame());
  EXPECT_TRUE(lab->GameObject()->ActiveSelf());
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
