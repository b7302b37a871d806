// The parental gate: its questions over seeded draws, picks during the animations, the order of
// its events and callbacks, the call-parents hooks, the style and the throttled copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/core/utilities/Clipboard.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/backend/gate/ParentalGateViewController.h"
#include "tests/shell/backend/parents/ParentsTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using CallParents::CallParentsReference;
using CallParents::ParentalGateViewController;

// The three callbacks write to the same journal as the recording services, so one list gives the
// order of hooks, events and callbacks together.
class ParentalGateTest : public ParentsTest {
 protected:
  // Returns the gate the service tracks, which is the newest one if several are open.
  std::shared_ptr<ParentalGateViewController> Open(
      CallParentsReference reference = CallParentsReference::Settings) {
    callParents->ShowParentalGate([this] { journal.push_back("onSolved"); },
                                  [this] { journal.push_back("onWrongAnswer"); },
                                  [this] { journal.push_back("onClosed"); }, reference);
    return callParents->Gate();
  }
  // Presses the template's choice button, as a tap does.
  static void Press(const std::shared_ptr<ParentalGateViewController>& gate, int index) {
    // The button is found by its name in the template, so index 2 presses Panel/Variant2; renaming
    // those objects breaks the tests.
    gate->Informer()
        ->Transform()
        ->Find("Panel/Variant" + std::to_string(index))
        ->GameObject()
        ->GetComponent<AdvancedButton>()
        ->OnClick()
        .Invoke();
  }
  // The first slot that holds the right number, or -1 when none does. The result goes straight
  // into Press, so it has to be a real slot there.
  static int AnswerSlot(const ParentalGateViewController& gate) {
    const auto& variants = gate.Variants();
    for (std::size_t i = 0; i < variants.size(); ++i)
      if (variants[i] == gate.Answer()) return static_cast<int>(i);
    return -1;
  }
  // Adds the toast on screen to those waiting, so a new one counts whether it shows at once or has
  // to queue.
  std::size_t Toasts() {
    auto service = Quarn::Service::IService::GetOrNull<App::UiNotificationService>();
    return (service->CurrentToast() ? 1 : 0) + service->QueuedToasts();
  }
};

// Sixteen seeds with five questions each make 80 questions. Seeding makes the draws repeatable, so
// the seed in a failure message is enough to get the same question again.
TEST_F(ParentalGateTest, EveryQuestionAddsUpAndOnlyTheAnswerSlotShowsTheAnswer) {
  for (int seed = 1; seed <= 16; ++seed) {
    Platform::Random::InitState(seed);
    auto gate = Open();
    ASSERT_TRUE(gate);
    for (int question = 0; question < 5; ++question) {
      const int min = gate->Informer()->MinAnswer();
      // An answer below 2 can't be split into two parts of at least 1, so 2 is the floor even when
      // the view's own minimum is lower.
      EXPECT_GE(gate->Answer(), std::max(min, 2)) << seed;
      EXPECT_LT(gate->Answer(), gate->Informer()->MaxAnswer()) << seed;
      EXPECT_GE(gate->Left(), 1) << seed;
      EXPECT_GE(gate->Right(), 1) << seed;
      EXPECT_EQ(gate->Left() + gate->Right(), gate->Answer()) << seed;
      // Only here is there a range to draw the left part from. With a minimum of 6 and an answer
      // of 20, half is 10, so the left part is 6 to 9 and the right one 11 to 14.
      if (gate->Answer() / 2 > min) {
        EXPECT_GE(gate->Left(), min) << seed;
        EXPECT_LT(gate->Left(), gate->Answer() / 2) << seed;
      }
      // The shipped gate asks two-digit sums, neither part small enough to count on fingers
      // (never "3 + 3" or "1 + 19").
      EXPECT_GE(gate->Answer(), 20) << seed;
      EXPECT_GE(std::min(gate->Left(), gate->Right()), 6) << seed;
      // Counted rather than searched for, so that a second button with the right number fails too.
      int shown = 0;
      for (int value : gate->Variants()) shown += value == gate->Answer() ? 1 : 0;
      EXPECT_EQ(shown, 1) << "seed " << seed;
      EXPECT_NE(AnswerSlot(*gate), gate->LastUserVariantIndex()) << "seed " << seed;
      // A wrong pick on a random other button; the next answer moves off it.
      const int answer = AnswerSlot(*gate);
      // The offset runs from 1 to 3, so it never comes back round to the answer. With the answer
      // in slot 3 and seed 5 it is 3, and (3 + 3) % 4 gives slot 2.
      const int wrong = (answer + 1 + seed % 3) % 4;
      Press(gate, wrong);
      // Long enough for the wrong-answer animation to end and the next question to be drawn.
      StepSeconds(1.1f);
      EXPECT_EQ(gate->LastUserVariantIndex(), wrong);
      EXPECT_NE(AnswerSlot(*gate), wrong) << "seed " << seed;
    }
    gate->CommandClose();
  }
}

TEST_F(ParentalGateTest, TheViewShowsTheQuestionTheNumbersAndTheUserId) {
  // Set before the gate opens, because the label is read right after opening.
  account->userId = 9001;
  Platform::Random::InitState(7);
  auto gate = Open();
  auto informer = gate->Informer();
  EXPECT_EQ(informer->QuestText()->Text(),
            std::to_string(gate->Left()) + " + " + std::to_string(gate->Right()) + " =");
  EXPECT_EQ(informer->AnswerTextShown()->Text(), std::to_string(gate->Answer()));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(informer->VariantTexts()[i]->Text(), std::to_string(gate->Variants()[i]));
  EXPECT_EQ(informer->UserIdText()->Text(), "UserID: 9001");
  // A new question keeps the authored format.
  informer->OnResetClicked();
  // Compared with the gate's new numbers, so both the draw and the text have to have been renewed.
  EXPECT_EQ(informer->QuestText()->Text(),
            std::to_string(gate->Left()) + " + " + std::to_string(gate->Right()) + " =");
}

TEST_F(ParentalGateTest, PicksDuringTheAnimationsAreIgnored) {
  Platform::Random::InitState(3);
  auto gate = Open();
  const int answer = AnswerSlot(*gate);
  // The wrong pick starts an animation that is still running at 0.5 s, when the right button and
  // another wrong one are pressed. Neither may leave a line, so after 1.2 s the journal holds one
  // error and no completion.
  Press(gate, (answer + 1) % 4);
  StepSeconds(0.5f);
  Press(gate, answer);
  Press(gate, (answer + 2) % 4);
  StepSeconds(0.7f);
  EXPECT_EQ(journal, (Journal{"start Settings", "gate_error Settings", "onWrongAnswer"}));
  EXPECT_FALSE(gate->IsClosed());

  journal.clear();
  // The slot is looked up again because the wrong pick has brought a new question.
  Press(gate, AnswerSlot(*gate));
  StepSeconds(0.2f);
  Press(gate, (AnswerSlot(*gate) + 1) % 4);
  StepSeconds(0.5f);
  // The completion is tracked before onSolved runs, and the hook stops before the closing is
  // tracked. onClosed comes last, so a caller that acts on it finds the rest done.
  EXPECT_EQ(journal, (Journal{"gate_completed Settings", "onSolved", "stop", "gate_closed Settings",
                              "onClosed"}));
  EXPECT_TRUE(gate->IsClosed());
  EXPECT_FALSE(callParents->Gate());
}

// None leaves out the start and stop lines but keeps the events and callbacks. Closing unsolved
// skips the completion and onSolved and still reports the close.
TEST_F(ParentalGateTest, TheHooksRunOnlyForPlacesOtherThanNone) {
  struct Case {
    CallParentsReference reference;
    bool solve;
    Journal expected;
  };
  for (const Case& c : {Case{CallParentsReference::None,
                             true,
                             {"gate_completed None", "onSolved", "gate_closed None", "onClosed"}},
                        Case{CallParentsReference::None, false, {"gate_closed None", "onClosed"}},
                        Case{CallParentsReference::RateUs,
                             false,
                             {"start RateUs", "stop", "gate_closed RateUs", "onClosed"}},
                        Case{CallParentsReference::SignView,
                             true,
                             {"start SignView", "gate_completed SignView", "onSolved", "stop",
                              "gate_closed SignView", "onClosed"}}}) {
    journal.clear();
    auto gate = Open(c.reference);
    if (c.solve) {
      Press(gate, AnswerSlot(*gate));
      // Lets the right answer's animation end, after which the gate closes itself. The other
      // branch needs no frames, as closing through the service takes effect at once.
      StepSeconds(0.6f);
    } else {
      callParents->CloseParentalGate();
    }
    EXPECT_EQ(journal, c.expected) << CallParents::ToString(c.reference);
  }
}

TEST_F(ParentalGateTest, AStyleListingThePlaceSetsTheTitleAndDescriptionKeys) {
  auto gate = Open(CallParentsReference::RateUs);
  EXPECT_EQ(gate->Informer()->Title()->Key(), "ParentalGate_RateUs_Title");
  EXPECT_EQ(gate->Informer()->Description()->Key(), "ParentalGate_RateUs_Description");
  gate->CommandClose();
  // Opened after the styled gate, to show that the keys of one place don't carry over to another.
  gate = Open(CallParentsReference::Settings);
  EXPECT_EQ(gate->Informer()->Title()->Key(), "");
}

TEST_F(ParentalGateTest, CopiesOfTheIdAndTheAddressAreThrottledEachOnItsOwn) {
  account->userId = 77;
  callParents->SetSupportEmail("help@funvale.invalid");
  auto gate = Open();
  Quarn::Clipboard::SetText("");
  // The toasts are compared with this count, so those raised while the shell was loading don't
  // matter.
  const std::size_t before = Toasts();
  gate->Informer()->OnUserIdClicked();
  EXPECT_EQ(Quarn::Clipboard::Text(), "77");
  gate->Informer()->OnEmailClicked();
  EXPECT_EQ(Quarn::Clipboard::Text(), "help@funvale.invalid");
  EXPECT_EQ(Toasts(), before + 2);

  // Emptied first, so that a copy that went through would show even though it would write the same
  // text again.
  Quarn::Clipboard::SetText("");
  StepSeconds(1.0f);
  gate->Informer()->OnUserIdClicked();
  gate->Informer()->OnEmailClicked();
  EXPECT_EQ(Quarn::Clipboard::Text(), "") << "within 1.5 s of the last copies";
  // Now 1.6 s have passed since the first copies. The refused presses at 1.0 s must not restart
  // the wait, or only 0.6 s of it would be over.
  StepSeconds(0.6f);
  gate->Informer()->OnUserIdClicked();
  EXPECT_EQ(Quarn::Clipboard::Text(), "77");
}

// Closing a gate may clear the service's pointer only if that gate is the tracked one; otherwise
// the newer gate could no longer be closed through the service.
TEST_F(ParentalGateTest, ASecondGateReplacesTheTrackedOneAndBothStayOpen) {
  auto first = Open();
  auto second = Open(CallParentsReference::News);
  EXPECT_EQ(callParents->Gate(), second);
  first->CommandClose();
  EXPECT_EQ(callParents->Gate(), second) << "an older gate closing leaves the newer tracked";
  callParents->CloseParentalGate();
  EXPECT_TRUE(second->IsClosed());
  EXPECT_FALSE(callParents->Gate());
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
