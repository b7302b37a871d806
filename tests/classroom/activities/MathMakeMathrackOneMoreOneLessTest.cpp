// The bananas lesson on a scene built like its view template: six upper hooks, ten lower hooks,
// the signs, the basket, a banana template and the hint templates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "classroom/activities/manipulatives/MathMakeMathrackOneMoreOneLess.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/text/TextMesh.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace bananas_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Bananas = MathMakeMathrackOneMoreOneLess;
using Banana = Velmoor::Lib::Util::BaseDraggableObject;

constexpr float kHookSpacing = 2.0f;

// Tests show a number, drag bananas from the basket to the lower rope, and then read the result
// directly or through UpdateResult. Completion after UpdateResult also needs OnAnimationEnd, which
// the tests call themselves.
class BananasTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    auto root = CreateObject("Bananas");
    // Kept inactive until its references are filled in, so the lesson does not become active with
    // half a scene.
    root->SetActive(false);
    bananas = root->AddComponent<Bananas>();
    bananas->_camera = camera;
    // The order of insertion gives the slot numbers: index i hangs at x = 2 * i, with the upper
    // rope four units above the lower one.
    for (int i = 0; i < 6; ++i) bananas->_hooksUpperRope.push_back(Hook("UpperHook", i, 4.0f));
    for (int i = 0; i < 10; ++i) bananas->_hooksRope.push_back(Hook("LowerHook", i, 0.0f));
    auto bananaTemplate = CreateObject("BananaTemplate");
    bananaTemplate->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
    CreateObject("Sprite", bananaTemplate->Transform());
    CreateObject("Outline", bananaTemplate->Transform())->SetActive(false);
    bananas->_bananaTemplate = bananaTemplate->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    bananas->_roundNumberUpper = Sign("UpperSign");
    bananas->_roundNumberLower = Sign("LowerSign");
    bananas->_bananaInBasket = CreateObject("BasketPlace")->Transform();
    // Left of the first hook at x = 0, so a banana resting in the basket is not over the rope.
    bananas->_bananaInBasket->SetPosition({-10.0f, 0.0f, 0.0f});
    bananas->_animator = CreateObject("Monkey")->AddComponent<Platform::Animator>();
    bananas->_mossel = CreateObject("Mossel")->AddComponent<Platform::Animator>();
    auto tile = CreateObject("NumberTile");
    tile->Transform()->SetPosition({100.0f, -100.0f, 0.0f});
    CreateObject("Selected", tile->Transform())->AddComponent<Platform::TextMesh>();
    CreateObject("NotSelected", tile->Transform())->AddComponent<Platform::TextMesh>();
    bananas->_numberTemplate = tile;
    bananas->_bananaPlaceTemplate = CreateObject("BananaPlace");
    bananas->_crossPlaceTemplate = CreateObject("Cross");
    root->SetActive(true);
  }

  Ref<Platform::Collider2D> Hook(const std::string& name, int i, float y) {
    auto hook = CreateObject(name + std::to_string(i));
    hook->Transform()->SetPosition({static_cast<float>(i) * kHookSpacing, y, 0.0f});
    CreateObject("Sprite", hook->Transform());
    CreateObject("Occupied", hook->Transform())->SetActive(false);
    return hook->AddComponent<Platform::BoxCollider2D>();
  }
  Ref<Platform::Transform> Sign(const std::string& name) {
    auto sign = CreateObject(name);
    CreateObject("Text", sign->Transform())->AddComponent<Platform::TextMesh>();
    return sign->Transform();
  }
  // The number is the count asked for on the lower rope, and the upper rope shows its neighbour:
  // for 4 that is 3 bananas, or 5 with oneLess.
  void Show(int number, bool oneLess) {
    bananas->Show(
        screen, {},
        DataWith({{"number", std::to_string(number)}, {"oneLess", oneLess ? "true" : "false"}}));
    StepSeconds(0.7f);  // the signs' flips
  }
  static std::string SignText(const Ref<Platform::Transform>& sign) {
    return sign->GetComponentInChildren<Platform::TextMesh>(true)->Text();
  }
  // Drags the banana to the position and lets it go there. By value: the basket's handle
  // changes as the drag begins.
  void Drop(Ref<Banana> banana, const Vector3& at) {
    banana->CallBeginDrag(::Base::DateTime::Now());
    // Moved between the two calls because the position at the end of the drag decides whether the
    // banana hangs or is thrown away.
    banana->Transform()->SetPosition(at);
    banana->CallEndDrag(::Base::DateTime::Now());
    StepSeconds(0.7f);
  }
  Vector3 LowerHook(int i) const { return {static_cast<float>(i) * kHookSpacing, 0.0f, 0.0f}; }
  void HangFromBasket(int count) {
    // Over the next free hook: a taken hook's collider is off.
    for (int i = 0; i < count; ++i) {
      // The basket is read anew each turn, as hanging a banana changes its handle. The count
      // serves as the index of the next free hook, which is right only while the rope has no gaps:
      // three hung bananas fill hooks 0 to 2, so the next aims at hook 3. A count of zero or less
      // hangs nothing.
      Drop(bananas->BananaInBasket(), LowerHook(bananas->BananasOnRopeCount()));
    }
  }
  // The slot is also the index of the hook; -1 means the banana is not on the rope.
  int SlotOf(const Ref<Banana>& banana) const {
    const auto& slots = bananas->BananasOnRope();
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (slots[i] == banana) return static_cast<int>(i);
    return -1;
  }

  Ref<Bananas> bananas;
};

TEST_F(BananasTest, OneMoreThanThreeHangsThreeUpperBananasAndAsksForFour) {
  Show(4, false);
  EXPECT_EQ(bananas->UpperBananas().size(), 3u);
  // The name counts from 1 although the list counts from 0.
  EXPECT_EQ(bananas->UpperBananas()[0]->Name(), "Banana on upper rope 1");
  EXPECT_EQ(SignText(bananas->_roundNumberUpper), "3");
  EXPECT_EQ(SignText(bananas->_roundNumberLower), "?");
  EXPECT_FALSE(bananas->_hooksUpperRope[2]->Enabled()) << "taken";
  EXPECT_TRUE(bananas->_hooksUpperRope[3]->Enabled()) << "free";
  HangFromBasket(1);
  EXPECT_EQ(SignText(bananas->_roundNumberLower), "1");

  struct Case {
    int hung;
    ResultType result;
  };
  for (const Case c :
       {Case{3, ResultType::Failed}, Case{4, ResultType::Completed}, Case{5, ResultType::Failed}}) {
    SCOPED_TRACE(c.hung);
    // The cases share one rope and must ascend, since this can only add. From the one banana
    // already hung it adds 2, 1 and 1, and asking for the result in between leaves the rope as it
    // was.
    HangFromBasket(c.hung - bananas->BananasOnRopeCount());
    EXPECT_EQ(bananas->BananasOnRopeCount(), c.hung);
    EXPECT_EQ(bananas->CheckResult(), c.result);
  }
}

TEST_F(BananasTest, OneLessThanFiveHangsFiveUpperBananas) {
  Show(4, true);
  EXPECT_EQ(bananas->UpperBananas().size(), 5u);
  EXPECT_EQ(SignText(bananas->_roundNumberUpper), "5");
}

TEST_F(BananasTest, ADropOnTheThirdHookOfAnEmptyRopeHangsOnTheFirst) {
  Show(4, false);
  const Ref<Banana> banana = bananas->BananaInBasket();
  // Aimed at x = 4, the third hook. A hit on any free hook puts the banana in the first free slot,
  // so hook 0 is taken and hook 2 stays free.
  Drop(banana, LowerHook(2));
  EXPECT_EQ(SlotOf(banana), 0);
  EXPECT_EQ(banana->Name(), "Banana hooked 0");
  EXPECT_EQ(banana->Transform()->Position(), LowerHook(0));
  EXPECT_FALSE(bananas->_hooksRope[0]->Enabled());
  EXPECT_TRUE(bananas->_hooksRope[2]->Enabled());
  EXPECT_TRUE(banana->Enabled()) << "draggable again once hung";
}

TEST_F(BananasTest, TakingABananaOffLeavesAGapThatTheNextDropFillsFirst) {
  Show(4, false);
  HangFromBasket(3);
  // Held as a copy of the handle, because beginning the drag takes the banana out of its slot.
  const Ref<Banana> second = bananas->BananasOnRope()[1];
  second->CallBeginDrag(::Base::DateTime::Now());
  // The slot and its hook are free as soon as the drag begins, before the banana has been dropped
  // anywhere.
  EXPECT_EQ(bananas->BananasOnRopeCount(), 2);
  EXPECT_TRUE(bananas->_hooksRope[1]->Enabled());
  second->Transform()->SetPosition({-30.0f, -30.0f, 0.0f});
  second->CallEndDrag(::Base::DateTime::Now());  // off the rope: thrown away
  StepSeconds(0.7f);
  const Ref<Banana> next = bananas->BananaInBasket();
  // Hook 5 is free, but slot 1 is the first gap between the hung bananas in slots 0 and 2, so the
  // banana lands there.
  Drop(next, LowerHook(5));
  EXPECT_EQ(SlotOf(next), 1);
  EXPECT_EQ(bananas->BananasOnRopeCount(), 3);
}

TEST_F(BananasTest, TheTenthBananaHidesTheBasketAndAMissShowsItAgain) {
  Show(4, false);
  HangFromBasket(9);
  EXPECT_TRUE(bananas->BananaInBasket()->GameObject()->ActiveSelf());
  HangFromBasket(1);
  EXPECT_EQ(bananas->BananasOnRopeCount(), 10);
  EXPECT_FALSE(bananas->BananaInBasket()->GameObject()->ActiveSelf());
  // The hanging banana is dropped far from the rope, which takes it off. With nine left there is
  // room again, so the basket offers one.
  Drop(bananas->BananasOnRope()[4], {-30.0f, -30.0f, 0.0f});
  EXPECT_EQ(bananas->BananasOnRopeCount(), 9);
  EXPECT_TRUE(bananas->BananaInBasket()->GameObject()->ActiveSelf());
}

TEST_F(BananasTest, TheResultWaitsForTheMonkeysAnimation) {
  Show(2, false);
  HangFromBasket(2);
  bool completed = false;
  bananas->UpdateResult([&] { completed = true; });
  // The result is stored within UpdateResult; only the callback waits for the animation. A second
  // passes without it until the test reports the animation's end.
  EXPECT_EQ(bananas->Result().Result, ResultType::Completed);
  StepSeconds(1.0f);
  EXPECT_FALSE(completed);
  bananas->OnAnimationEnd();
  Step(2);
  EXPECT_TRUE(completed);
}

TEST_F(BananasTest, AWrongAnswerCountsAMistakeAndEmptiesTheRope) {
  Show(2, false);
  // Three bananas where two are asked for. The mistake is counted at once, while the rope is
  // checked for emptiness after the animation has ended.
  HangFromBasket(3);
  bool completed = false;
  bananas->UpdateResult([&] { completed = true; });
  EXPECT_EQ(bananas->Result().Result, ResultType::Failed);
  EXPECT_EQ(bananas->FailureCounter, 1);
  bananas->OnAnimationEnd();
  Step(2);
  EXPECT_TRUE(completed);
  EXPECT_EQ(bananas->BananasOnRopeCount(), 0);
}

TEST_F(BananasTest, TheSecondMistakeCountsAlongStepByStepThenRewindsTheRope) {
  Show(2, false);
  // The counter is set by hand instead of giving two wrong answers; the reset then starts the
  // counting along.
  bananas->FailureCounter = 2;
  bananas->ResetState(ResultType::Passed);
  StepSeconds(0.5f);  // the tiles
  EXPECT_TRUE(bananas->IsWorkingOnMistakes);
  EXPECT_TRUE(bananas->BananaInBasket()->GameObject()->ActiveSelf()) << "offered for step 1";
  std::vector<std::string> tiles;
  // The tile template is not a child of the lesson's object, so the search finds only tiles added
  // beneath it: one for each number up to 2.
  for (const auto& text : bananas->GetComponentsInChildren<Platform::TextMesh>(true)) {
    if (text->GameObject()->Name() == "NotSelected") tiles.push_back(text->Text());
  }
  EXPECT_EQ(tiles, (std::vector<std::string>{"1", "2"}));
  // No banana is moved during these two seconds, so the lesson must still be waiting at step 1 and
  // not go on by itself.
  StepSeconds(2.0f);
  EXPECT_TRUE(bananas->IsWorkingOnMistakes) << "waits for the child's step";
  HangFromBasket(1);
  StepSeconds(0.5f);
  EXPECT_TRUE(bananas->BananaInBasket()->GameObject()->ActiveSelf()) << "offered for the last";
  HangFromBasket(1);
  EXPECT_EQ(bananas->BananasOnRopeCount(), 2);
  // The last step leads to the rewind without further input. By its end the rope is empty, the
  // mistake mode is over and the screen accepts input again.
  StepSeconds(4.0f);  // the cross, the rule and the rewind
  EXPECT_EQ(bananas->BananasOnRopeCount(), 0);
  EXPECT_FALSE(bananas->IsWorkingOnMistakes);
  EXPECT_FALSE(ScreenLocked());
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace bananas_tests
}  // namespace Velmoor::App::Classroom::Testing
