/*
 * Walks the tutorial gate through its presses: the FAQ button on the level screen, the gold button
 * in the scene, then the accept. SetUp registers the phrases at one second each and wires the gate
 * on an inactive root; Show starts the tutorial, and the press helpers call the handlers directly
 * between runs of the clock. As the phrase lengths are fixed, the records pin down both the order
 * of the steps and the pauses between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classroom/activities/placement/MathTutorialGate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/EventTrigger.h"
#include "tests/classroom/activities/placement/SearchLessonsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Record = std::vector<std::string>;

class MathTutorialGateTest : public SearchLessonsTest {
 protected:
  void SetUp() override {
    SearchLessonsTest::SetUp();
    for (const char* phrase :
         {"Classroom_Tutorial_1", "Classroom_Tutorial_2", "Classroom_Tutorial_3",
          "Classroom_Tutorial_6", "Classroom_Tutorial_7"}) {
      Phrase(phrase, 1.0f);
    }
    auto root = CreateObject("Tutorial gate");
    root->SetActive(false);
    gate = root->AddComponent<MathTutorialGate>();
    gate->_camera = camera;
    gate->_mossel = mascot;
    gate->_helpHand = helpHandTemplate;
    gate->_button = CreateObject("GoldButton", root->Transform());
    gate->_button->Transform()->SetPosition({3.0f, 2.0f, 0.0f});
    collider = gate->_button->AddComponent<Platform::BoxCollider2D>();
    gate->_buttonFX = CreateObject("GoldButtonFX", root->Transform());
    gate->_buttonFX->SetActive(false);
    lesson = gate;
    root->SetActive(true);
  }
  void Show() { gate->Show(screen, {}, DataWith()); }
  void PressFaq() { screenView->OnFAQButtonPressedHandler(); }
  void PressGold() { gate->GoldButtonClickHandler(nullptr); }
  // The flag is shared because the callback runs after this method has returned; a captured
  // reference to a local would dangle by then.
  std::shared_ptr<bool> Accept() {
    auto closed = std::make_shared<bool>(false);
    gate->PlayResultPhrase(gate->CheckResult());
    gate->UpdateResult([closed] { *closed = true; });
    return closed;
  }

  Ref<MathTutorialGate> gate;
  Ref<Platform::BoxCollider2D> collider;
};

TEST_F(MathTutorialGateTest, ChildPressesFaqThenTheGoldButtonThenAccepts) {
  Show();
  Run(2.5f);
  EXPECT_FALSE(collider->Enabled()) << "the gold button waits for its turn";
  // Nothing repeats the prompt while the FAQ button waits.
  Run(20.0f);
  EXPECT_TRUE(gate->CheckResult() == ResultType::Completed);
  PressFaq();
  EXPECT_TRUE(gate->FaqPressed());
  Run(1.5f);
  EXPECT_TRUE(collider->Enabled());
  EXPECT_TRUE(gate->_buttonFX->ActiveSelf());
  Run(12.0f);
  PressGold();
  EXPECT_FALSE(collider->Enabled());
  EXPECT_FALSE(gate->_buttonFX->ActiveSelf());
  Run(14.0f);
  // The FAQ press at 22.5 s starts the third phrase one frame later. The hand shows for 3 s, rests
  // for 7 s and returns (23.85, 26.85, 33.85), until the gold button's press at 36.0 s cuts the
  // second showing short. The gold button is not in the watched list, so its place is written as
  // coordinates.
  EXPECT_EQ(
      TakeRecord(),
      (Record{"0.05 say Classroom_Tutorial_1", "0.05 screen -", "1.4 say Classroom_Tutorial_2",
              "1.4 screen faq faq-hand", "22.55 say Classroom_Tutorial_3", "22.55 screen faq",
              "23.85 hand at (3, 2)", "26.85 hand off", "33.85 hand at (3, 2)", "36.05 hand off",
              "36.1 say Classroom_Tutorial_6", "36.1 screen faq accept", "36.1 accept hand on",
              "37.15 accept hand off", "47.2 accept hand on", "48.75 accept hand off"}));
}

TEST_F(MathTutorialGateTest, AnyAcceptCompletesAndTheRunnerHearsSevenSecondsLater) {
  // The first moment falls within the opening phrase, the other two while the FAQ button waits.
  // The same gate is shown again for each, and the callback has to come between 6.9 and 7.1 s
  // after the accept.
  const float moments[] = {0.5f, 3.0f, 30.0f};
  for (const float moment : moments) {
    SCOPED_TRACE(moment);
    Show();
    Run(moment);
    ASSERT_EQ(gate->CheckResult(), ResultType::Completed);
    const auto closed = Accept();
    EXPECT_EQ(gate->Result().Result, ResultType::Completed);
    EXPECT_EQ(gate->GoodbyePhraseSuccess, "Classroom_Tutorial_7");
    Run(6.9f);
    EXPECT_FALSE(*closed);
    Run(0.2f);
    EXPECT_TRUE(*closed);
  }
}

TEST_F(MathTutorialGateTest, AStoppedTutorialDropsItsFaqListener) {
  Show();
  // The FAQ prompt begins at 1.4 s, so by 1.5 s the tutorial is already waiting for the press when
  // it is stopped.
  Run(1.5f);
  ASSERT_TRUE(gate->StopTutorialCoroutine());
  PressFaq();
  EXPECT_FALSE(gate->FaqPressed());

  // Destroyed before the press: the level screen outlives it.
  Show();
  Run(1.5f);
  Platform::Object::Destroy(gate->GameObject());
  Step(2);
  PressFaq();
  Step(2);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(MathTutorialGateTest, TheGoldButtonsTriggerPressesIt) {
  auto trigger = gate->_button->AddComponent<Platform::EventTrigger>();
  Platform::EventTrigger::Entry entry;
  entry.eventID = Platform::EventTriggerType::PointerClick;
  // The handler is found by name through the trigger's entry, which covers the wiring that
  // PressGold bypasses.
  entry.callback.AddPersistentCall(gate, "GoldButtonClickHandler",
                                   Platform::PersistentListenerMode::EventDefined);
  trigger->Triggers().push_back(std::move(entry));
  trigger->Triggers().front().callback.Invoke(nullptr);
  EXPECT_TRUE(gate->ButtonPressed());
}

TEST_F(MathTutorialGateTest, WithoutTheGoldButtonTheTutorialGoesOnToAccept) {
  Platform::Object::Destroy(gate->_button);
  gate->_button = {};
  Show();
  Run(2.5f);
  TakeRecord();
  PressFaq();
  Run(2.5f);
  // No "hand at" line may appear: the sixth phrase follows the third after 1.05 s, its length plus
  // one frame, without waiting for a press.
  EXPECT_EQ(TakeRecord(), (Record{"2.55 screen faq", "2.85 say Classroom_Tutorial_3",
                                  "3.9 say Classroom_Tutorial_6", "3.9 screen faq accept",
                                  "3.9 accept hand on", "4.95 accept hand off"}));
  EXPECT_TRUE(ExpectLog("No gold button"));
}

TEST_F(MathTutorialGateTest, APressedGoldButtonStaysPressedAcrossResets) {
  Show();
  Run(2.5f);
  PressFaq();
  Run(1.5f);
  PressGold();
  Run(1.5f);
  // The reset at 5.5 s starts the tutorial again with the gold button still pressed, so the record
  // below equals that of the test without a gold button, 5.5 s later: 2.55 becomes 8.05 and 3.9
  // becomes 9.4.
  gate->ResetState(ResultType::Passed);
  Run(2.5f);
  TakeRecord();
  PressFaq();
  Run(2.5f);
  EXPECT_FALSE(collider->Enabled());
  EXPECT_FALSE(gate->_buttonFX->ActiveSelf());
  // Straight on from the gold button's phrase to the accept button.
  EXPECT_EQ(TakeRecord(), (Record{"8.05 screen faq", "8.35 say Classroom_Tutorial_3",
                                  "9.4 say Classroom_Tutorial_6", "9.4 screen faq accept",
                                  "9.4 accept hand on", "10.45 accept hand off"}));
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
