// Calcium's, fluorine's and sodium's shipped parts, from their packed element bundles: each loads
// with its parts wired, the level settings name the custom instruments, and the assets' own
// events (start events, animation events, taps) drive the code through to the catch.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/elements/CalciumWaterChemistryMiniGame.h"
#include "games/chemistry/elements/FluorineChemistryMiniGame.h"
#include "games/chemistry/elements/FluorineWaterChemistryMiniGame.h"
#include "games/chemistry/elements/NatriumChemistryMiniGame.h"
#include "games/chemistry/elements/NatriumWaterChemistryMiniGame.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/lab/RotatorHandlerUI.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Chemistry::ElementsTesting {
namespace {

using Platform::Ref;

// Plays shipped element prefabs as a player would, from their packed bundles through to the catch
// or the instrument's reaction. Load finds the bundle by name, takes the prefab from it and
// returns a fresh copy; the test then shows it, taps its parts and steps time so that the assets'
// own events can run. Opened bundles are collected in bundles_ and unloaded in TearDown. A missing
// bundle or prefab comes back as null, so each test asserts on the result before using it.
class ShippedElementTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // Looks through the packed folder for a file that starts with the name and an underscore. The
  // underscore matters: "chemistry-content" must not pick up "chemistry-content-level-na", which
  // continues with a hyphen. The first match is returned, or null if it fails to load or none
  // fits.
  Ref<Platform::AssetBundle> Bundle(const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(FUNVALE_PACKED_CONTENT_DIR) / "Bundles")) {
      const std::string file = entry.path().filename().string();
      if (file.rfind(name + "_", 0) != 0 || file.find(".bundle") == std::string::npos) continue;
      const Ref<Platform::AssetBundle> bundle = Platform::AssetBundle::LoadFromFile(entry.path());
      // Remembered so that TearDown can unload it; a failed load is not stored.
      if (bundle) bundles_.push_back(bundle);
      return bundle;
    }
    return nullptr;
  }

  // A copy of the bundle's "Chemistry/<file>".
  Ref<Platform::GameObject> Load(const std::string& bundle, const std::string& file) {
    const Ref<Platform::AssetBundle> loaded = Bundle(bundle);
    if (!loaded) return nullptr;
    const auto prefab =
        loaded->LoadAsset<Platform::GameObject>("Assets/AssetBundle/Chemistry/" + file);
    return prefab ? Platform::Object::Instantiate(prefab) : nullptr;
  }

  // Calls the click handler directly, without a hit test, so an inactive object would answer as
  // well. That is why tests check ActiveSelf before tapping a collider that the experiment itself
  // has to wake. The object must carry the draggable component, since the result of GetComponent
  // is used unchecked.
  static void Tap(const Ref<Platform::GameObject>& object) {
    Platform::PointerEventData data(nullptr);
    data.SetPointerId(-1);
    object->GetComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>()->OnPointerClick(data);
  }

  // The bundles are released first, while the base fixture is still up, and the base's own
  // teardown comes last.
  void TearDown() override {
    for (const auto& bundle : bundles_)
      if (bundle) bundle->Unload(true);
    ::Velmoor::App::Testing::ShellAppTest::TearDown();
  }

  std::vector<Ref<Platform::AssetBundle>> bundles_;
};

TEST_F(ShippedElementTest, TheThreeElementsNameTheirOwnInstruments) {
  const Ref<Platform::AssetBundle> game = Bundle("chemistry-content");
  ASSERT_TRUE(game);
  struct Case {
    const char *level, *instrument;
  };
  // Only the game's shared bundle is opened here, so this compares the stored path and does not
  // show that the instrument loads.
  for (const Case c : {Case{"Calcium", "Chemistry/Instruments/CalciumWater.prefab"},
                       Case{"Fluorine", "Chemistry/Instruments/FluorineWater.prefab"},
                       Case{"Sodium", "Chemistry/Instruments/SodiumWater.prefab"}}) {
    const auto level = game->LoadAsset<ChemistryLevel>(
        std::string("Assets/AssetBundle/Chemistry/Levels/") + c.level + "Level.asset");
    ASSERT_TRUE(level) << c.level;
    // Guards the index below, and also fails if a level gains a second instrument.
    ASSERT_EQ(level->LevelSettings.CustomInstruments.size(), 1u) << c.level;
    EXPECT_EQ(level->LevelSettings.CustomInstruments[0].Path(),
              std::string("Assets/AssetBundle/") + c.instrument);
  }
}

TEST_F(ShippedElementTest, TheSodiumCrystalsPlayThroughToTheCatch) {
  const auto experiment = Load("chemistry-content-level-na", "Experiments/SodiumCrystals.prefab");
  ASSERT_TRUE(experiment);
  const auto informer = experiment->GetComponent<ChemistryMiniGameInformer>();
  const auto sodium = experiment->GetComponent<NatriumChemistryMiniGame>();
  ASSERT_TRUE(informer && sodium);
  // The loop below taps the crystals by index 2, 1 and 0, so the count has to be right before it
  // starts.
  ASSERT_EQ(sodium->_crystals.size(), 3u);
  ASSERT_EQ(sodium->_crystalHitSounds.size(), 3u);
  EXPECT_TRUE(sodium->_runSound.Clip && sodium->_crystalDestroyedSound.Clip);
  int caught = 0;
  const auto subscription = informer->OnElementCatched.Subscribe(
      [&caught](const Ref<ChemistryMiniGameInformer>&) { ++caught; });
  informer->CommandShow();
  StepSeconds(0.4f);
  for (const auto& crystal : sodium->_crystals) EXPECT_TRUE(crystal->ActiveSelf()) << "shown";
  // Goes from the last crystal to the first with three taps each, then a second for the break and
  // the run to finish.
  for (int crystal = 2; crystal >= 0; --crystal) {
    for (int tap = 0; tap < 3; ++tap) Tap(sodium->_crystals[crystal]);
    StepSeconds(1.0f);
    EXPECT_FALSE(sodium->IsRunSoundPlaying()) << "the run ended in the next crystal";
  }
  // Three crystals have two gaps between them, 2 to 1 and 1 to 0, so there are two runs and none
  // after the last crystal.
  EXPECT_EQ(sodium->RunCount(), 2);
  // The character can be tapped once the crystals are gone; the test stops here if its collider
  // did not wake.
  ASSERT_TRUE(sodium->_characterCollider->ActiveSelf());
  Tap(sodium->_characterCollider);
  // The catch is reported with a delay, so time has to pass before the count is read.
  StepSeconds(3.1f);
  EXPECT_EQ(caught, 1);
  EXPECT_TRUE(ExpectNoErrors());
}

// Calcium plays with its water tank in the laboratory and has no experiment of its own: its level
// opens the bare experiment host, the element in a glass that a tap catches.
TEST_F(ShippedElementTest, CalciumIsCaughtFromTheBareExperimentHost) {
  const Ref<Platform::AssetBundle> game = Bundle("chemistry-content");
  ASSERT_TRUE(game);
  const auto level =
      game->LoadAsset<ChemistryLevel>("Assets/AssetBundle/Chemistry/Levels/CalciumLevel.asset");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->LevelSettings.MiniGameReference.Path(),
            "Assets/AssetBundle/Chemistry/Experiments/CalciumExperiment.prefab");
  const auto experiment = Load("chemistry-content-level-ca", "Experiments/CalciumExperiment.prefab");
  ASSERT_TRUE(experiment);
  const auto informer = experiment->GetComponent<ChemistryMiniGameInformer>();
  ASSERT_TRUE(informer);
  // The argument includes inactive children, so a switched-off sodium experiment inside the prefab
  // would be found too.
  EXPECT_FALSE(experiment->GetComponentInChildren<NatriumChemistryMiniGame>(true))
      << "no borrowed experiment";
  int caught = 0;
  const auto subscription = informer->OnElementCatched.Subscribe(
      [&caught](const Ref<ChemistryMiniGameInformer>&) { ++caught; });
  informer->CommandShow();
  StepSeconds(0.2f);
  // Looked up by name, so renaming this child in the prefab breaks the test.
  const Ref<Platform::Transform> element = experiment->Transform()->Find("Element");
  ASSERT_TRUE(element);
  Tap(element->GameObject());
  // No time is stepped after the tap: here the catch is reported within the click itself, unlike
  // sodium's and fluorine's.
  EXPECT_EQ(caught, 1);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ShippedElementTest, TheFluorineHandleWakesAndTheCatchEndsTheExperiment) {
  const auto experiment = Load("chemistry-content-level-f", "Experiments/FluorineTube.prefab");
  ASSERT_TRUE(experiment);
  const auto informer = experiment->GetComponent<ChemistryMiniGameInformer>();
  const auto fluorine = experiment->GetComponent<FluorineChemistryMiniGame>();
  // Checks the parts in order, so a missing component ends the condition before its fields are
  // read.
  ASSERT_TRUE(informer && fluorine && fluorine->_rotator && fluorine->_animator);
  ASSERT_TRUE(fluorine->_rotator->_dragger && fluorine->_rotator->_rotator);
  int caught = 0;
  const auto subscription = informer->OnElementCatched.Subscribe(
      [&caught](const Ref<ChemistryMiniGameInformer>&) { ++caught; });
  informer->CommandShow();
  Step();
  // One frame after the show the handle must still be asleep; otherwise the check after 0.9 s
  // could not show that the start event woke it.
  EXPECT_FALSE(fluorine->_rotator->Enabled());
  StepSeconds(0.9f);
  EXPECT_TRUE(fluorine->_rotator->Enabled()) << "the start event woke the handle";
  // Writes the total straight into the handle instead of dragging it: -1440 degrees is four full
  // turns in the negative direction. One frame is then enough for the experiment to notice and
  // wake the character's collider.
  fluorine->_rotator->TotalRotation = -1440.0f;
  Step();
  ASSERT_TRUE(fluorine->_characterCollider->ActiveSelf());
  Tap(fluorine->_characterCollider);
  StepSeconds(1.3f + 3.0f);
  // Exactly one, so an animation event that fired twice would fail as well.
  EXPECT_EQ(caught, 1) << "the catch animation called OnCatched";
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ShippedElementTest, TheWaterInstrumentsAnswerTheirAssetsEvents) {
  const auto calcium = Load("chemistry-content-level-ca", "Instruments/CalciumWater.prefab");
  ASSERT_TRUE(calcium);
  const auto tank = calcium->GetComponent<CalciumWaterChemistryMiniGame>();
  ASSERT_TRUE(tank && tank->_craneButton && tank->_waterDischargeButton && tank->_valveBone &&
              tank->_waterFlowSound && tank->_calcifiedSound && tank->ElementRoot);
  Step();
  Platform::PointerEventData up(nullptr);
  up.SetPointerId(-1);
  // Releasing the crane button starts the water. This comes before the calcium is tapped, so the
  // tank already holds water when it jumps.
  tank->_craneButton->OnPointerUp(up);
  StepSeconds(1.0f);
  ASSERT_GT(tank->WaterLevel(), 0.0f);
  const auto tankAnimator = tank->ElementRoot->GetComponent<Platform::Animator>();
  ASSERT_TRUE(tankAnimator);
  // Compares two live values instead of a fixed number, so the check holds at whatever level one
  // second of flow reaches.
  EXPECT_FLOAT_EQ(tankAnimator->GetFloat("WaterCapLevel"), tank->WaterLevel())
      << "the tank's animator follows the water";
  Tap(calcium->Transform()->Find("Calcium")->GameObject());
  // The landing is reported by the jump's animation, so the flag is read after it has had time to
  // play.
  StepSeconds(1.0f);
  EXPECT_TRUE(tank->CalciumInWater()) << "the jump's landing reported it";

  const auto sodium = Load("chemistry-content-level-na", "Instruments/SodiumWater.prefab");
  ASSERT_TRUE(sodium);
  const auto glass = sodium->GetComponent<NatriumWaterChemistryMiniGame>();
  ASSERT_TRUE(glass && glass->_characterCollider && glass->_buttonCollider && glass->_valveBone);
  Step();
  Tap(glass->_characterCollider->GameObject());
  // The state changes within the tap, before a frame is stepped; the later check then shows a real
  // return to standing.
  EXPECT_FALSE(glass->IsStanding());
  StepSeconds(2.0f);
  EXPECT_TRUE(glass->IsStanding()) << "a splash into the empty glass jumps back out";

  const auto fluorine = Load("chemistry-content-level-f", "Instruments/FluorineWater.prefab");
  ASSERT_TRUE(fluorine);
  const auto water = fluorine->GetComponent<FluorineWaterChemistryMiniGame>();
  ASSERT_TRUE(water && water->_characterCollider && water->_hand && water->_blowSound.Clip);
  Step();
  Tap(water->_characterCollider->GameObject());
  EXPECT_FALSE(water->IsStanding());
  // Looks in the middle of the blow, at 0.5 s, and again at 2 s in total, when it has to be over.
  StepSeconds(0.5f);
  EXPECT_TRUE(water->IsBlowing());
  StepSeconds(1.5f);
  EXPECT_FALSE(water->IsBlowing());
  EXPECT_TRUE(water->IsStanding()) << "the blow ended standing";
  // Covers all three instruments, because they were loaded and played one after another in this
  // same test.
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::ElementsTesting
