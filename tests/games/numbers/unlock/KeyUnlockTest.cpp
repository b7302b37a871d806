// The key puzzle: how a key is chosen, what a right and a wrong key lead to, and the hand.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "games/numbers/unlock/NumbersKeyUnlockInformer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "tests/games/numbers/unlock/UnlockFixture.h"

namespace Velmoor::App::Numbers::Testing {
namespace {

// Runs the key puzzle with three keys in a row, of which the middle one is right, using simulated
// mouse and touch input. A press on a key raises its click event, the puzzle locks the keys, and
// about 3 s later it reports completion or failure. After a failure the keys unlock and a hand is
// due 6 s later, unless another key is chosen first. The waits sit just before and just after
// these moments.
struct TestKey : NumbersSelectVariantButton {
  void Wire(bool right) {
    _isCorrectAnswer = right;
    // The collider must already be on the object when this runs, so the fixture adds it before the
    // key.
    _collider = GetComponent<Platform::Collider>();
  }
};

struct TestKeys : NumbersKeyUnlockInformer {
  void Wire(Ref<Platform::GameObject> panel, std::vector<Ref<NumbersSelectVariantButton>> keys) {
    _puzzleId = 4;
    _puzzlePanel = std::move(panel);
    _keys = std::move(keys);
  }
};

class KeyUnlockTest : public UnlockPuzzleTest {
 protected:
  void SetUp() override {
    UnlockPuzzleTest::SetUp();
    Ref<Platform::GameObject> root = CreateObject("KeyPuzzle");
    Ref<Platform::GameObject> panel = CreateObject("Panel", root->Transform());
    puzzle = root->AddComponent<TestKeys>();
    std::vector<Ref<NumbersSelectVariantButton>> keys;
    for (int i = 0; i < 3; ++i) {
      Ref<Platform::GameObject> object =
          CreateObject("Key" + std::to_string(i), panel->Transform());
      object->Transform()->SetPosition({-4.0f + 4.0f * static_cast<float>(i), 0.0f, 0.0f});
      object->AddComponent<Platform::BoxCollider>();
      Ref<TestKey> key = object->AddComponent<TestKey>();
      key->Wire(i == 1);
      // Choices are recorded straight from the keys, apart from the puzzle's own events, so a test
      // can tell a tap that chose nothing from one whose result is still pending.
      key->OnClick.Subscribe([this](bool right) { choices.push_back(right); });
      keys.push_back(key);
    }
    puzzle->Wire(panel, keys);
    puzzle->OnPuzzleCompleted().Subscribe(
        [this](INumbersCustomPuzzleInformer&, std::int32_t id) { completed.push_back(id); });
    puzzle->OnPuzzleFailed().Subscribe(
        [this](INumbersCustomPuzzleInformer&, std::int32_t id) { failed.push_back(id); });
    Step();  // the puzzle wires its keys before its first frame
  }

  Vector2 KeyOnScreen(int i) const { return ScreenOf(puzzle->Keys()[i]->Transform()->Position()); }
  void TapKey(int i, int pointerId = -1) {
    pointer->Tap(KeyOnScreen(i), pointerId);
    Step(3);
  }
  // The lock is visible as the state of the key's collider.
  bool Enabled(int i) const {
    return puzzle->Keys()[i]->GetComponent<Platform::Collider>()->Enabled();
  }

  Ref<TestKeys> puzzle;
  std::vector<bool> choices;
  std::vector<std::int32_t> completed;
  std::vector<std::int32_t> failed;
};

TEST_F(KeyUnlockTest, APrimaryClickOrTheStartOfADragChoosesOnce) {
  struct Case {
    const char* name;
    int pointerId;
    bool drag;
    std::size_t choices;
  };
  for (const Case& c : {Case{"mouse click", -1, false, 1}, Case{"first touch", 0, false, 1},
                        Case{"second touch", 1, false, 0}, Case{"mouse drag", -1, true, 1},
                        Case{"first touch drag", 0, true, 1}}) {
    SCOPED_TRACE(c.name);
    choices.clear();
    // Puts each case on unlocked keys, whatever the case before it did.
    puzzle->SetButtonsEnabled(true);
    const Vector2 start = KeyOnScreen(0);
    if (c.drag) {
      pointer->Press(start, c.pointerId);
      Step();
      // The pointer moves away in growing steps with a frame after each, and the choice must be
      // counted before the release.
      for (float dx : {20.0f, 60.0f, 120.0f}) {
        pointer->MoveTo(start + Vector2(dx, 0.0f), c.pointerId);
        Step();
      }
      EXPECT_EQ(choices.size(), c.choices);  // chosen at the drag's start
      pointer->Release(start, c.pointerId);  // released back on the key: no second choice
      Step(2);
    } else {
      TapKey(0, c.pointerId);
    }
    EXPECT_EQ(choices.size(), c.choices);
    // Key 0 is wrong and locks the keys for about 3 s. The wait outlasts that, so the failure is
    // over before the next case.
    Wait(3.5f);
  }
  EXPECT_GE(CountLog("OnDrag"), 1);
}

TEST_F(KeyUnlockTest, AWrongKeyLocksTheKeysForTheFailDelayThenTheHandComesUnlessChosenAgain) {
  RunNumbersState();
  TapKey(0);
  EXPECT_EQ(choices, std::vector<bool>{false});
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Enabled(i));
  TapKey(1);  // during the fail delay nothing can be chosen
  EXPECT_EQ(choices.size(), 1u);
  // Together with the 0.3 s wait below this brackets the delay: no failure at 2.8 s, one by 3.1 s.
  Wait(2.8f);
  EXPECT_TRUE(failed.empty());
  Wait(0.3f);
  EXPECT_EQ(failed, std::vector<std::int32_t>{4});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Enabled(i));

  Wait(6.1f);
  ASSERT_TRUE(puzzle->Hand());
  // The hand points at the right key, the middle one at the origin, and sits one unit nearer in z.
  EXPECT_EQ(puzzle->Hand()->Transform()->Position(), Vector3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(puzzle->Hand()->Transform()->Parent(), puzzle->Transform());
  EXPECT_EQ(puzzle->Hand()->GetComponentInChildren<Platform::Renderer>()->SortingOrder(), 10);
  EXPECT_EQ(puzzle->Hand()->Layer(), 0);

  // A second wrong key before the hand's time cancels the pending hand.
  TapKey(2);
  EXPECT_FALSE(puzzle->Hand());
  // The first 3.1 s cover the fail delay and the other 3 s about half of the hand's 6 s, so the
  // next tap meets a hand that is still pending.
  Wait(3.1f + 3.0f);
  TapKey(0);
  // Counted from the tap on key 2, its hand was due at about 9 s and this wait ends past 9.5 s.
  // The third failure falls at about 9.1 s, which is why three are counted below; its own hand is
  // due near 15.1 s.
  Wait(3.4f);  // past the second failure's hand time
  EXPECT_EQ(failed.size(), 3u);
  EXPECT_FALSE(puzzle->Hand());
  Wait(6.0f);
  EXPECT_TRUE(puzzle->Hand());
}

TEST_F(KeyUnlockTest, ARightKeyCompletesAfterTheDelayAndTheKeysStayOff) {
  TapKey(1);
  EXPECT_EQ(choices, std::vector<bool>{true});
  Wait(2.9f);
  EXPECT_TRUE(completed.empty());
  Wait(0.2f);
  EXPECT_EQ(completed, std::vector<std::int32_t>{4});
  // Longer than the 9 s in which a wrong key would have led to unlocked keys and a hand.
  Wait(10.0f);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Enabled(i));
  EXPECT_FALSE(puzzle->Hand());
  EXPECT_TRUE(failed.empty());
}

TEST_F(KeyUnlockTest, AChosenKeyWithAnAnimatorInteractsAndOneWithoutIsChosenAllTheSame) {
  Ref<Platform::Animator> animator =
      puzzle->Keys()[0]->GameObject()->AddComponent<Platform::Animator>();
  // The controller has one state and no transitions, so nothing uses up the trigger and it can
  // still be read some frames after the tap.
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": [{"name": "Interacting", "type": "Trigger"}],
        "clips": [{"name": "idle", "length": 1}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "idle"}]}]})"),
      "Key"));
  TapKey(0);
  EXPECT_TRUE(animator->GetBool("Interacting"));
  Wait(3.1f);
  // Drops what the first key logged, so the count below covers the key without an animator alone.
  ClearLog();
  TapKey(1);  // no animator
  Wait(3.1f);
  EXPECT_EQ(completed, std::vector<std::int32_t>{4});
  EXPECT_EQ(CountLog("Interacting"), 0);
}

TEST_F(KeyUnlockTest, ShowAndHideSwitchThePanel) {
  const Ref<Platform::GameObject> panel = puzzle->Keys()[0]->Transform()->Parent()->GameObject();
  puzzle->Hide();
  EXPECT_FALSE(panel->ActiveSelf());
  puzzle->Show();
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_TRUE(ExpectLog("Hide"));
  EXPECT_TRUE(ExpectLog("Show"));
}

TEST_F(KeyUnlockTest, WithoutARunningGameTheHandIsLeftOutOnce) {
  TapKey(0);
  // Fail delay plus hand time. The second round repeats the whole wait to show that the message is
  // not logged again.
  Wait(3.1f + 6.1f);
  TapKey(0);
  Wait(3.1f + 6.1f);
  EXPECT_FALSE(puzzle->Hand());
  EXPECT_EQ(CountLog("shows no hand"), 1);
}

}  // namespace
}  // namespace Velmoor::App::Numbers::Testing
