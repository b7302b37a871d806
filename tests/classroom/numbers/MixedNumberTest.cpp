// The mixed number: one child widget per form, only the current one shown; it takes its current
// number again; a value its child refuses changes nothing; the masked form's renderers.

#include <gtest/gtest.h>

#include <vector>

#include "classroom/numbers/MaskInteractiveMixedNumber.h"
#include "classroom/numbers/MixedNumber.h"
#include "tests/classroom/numbers/NumberWidgetsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace mixed_number_tests {

using Type = MixedNumber::Type;
using Platform::SpriteMaskInteraction;

// The tests build a mixed number from four child widgets, choose a form and a value with SetInfo,
// and check which child is active and what it holds. MakeMixed returns the widget inactive, and
// each test activates it itself, because the start form and number are read when it wakes.
// ActiveChildren reports the flags in the fixed order ten frame, hands, dice, simple number, and
// the expected lists depend on that order. The child decides whether a value is valid, and a
// refusal must leave number, form and visible child as they were.
class MixedNumberTest : public NumberWidgetsTest {
 protected:
  // The four children under an inactive widget, each inactive as a template leaves them; the
  // widget is activated by the caller (so that a start form can be set first).
  template <class T = MixedNumber>
  Ref<T> MakeMixed() {
    auto object = CreateObject("Mixed");
    object->SetActive(false);
    auto mixed = object->template AddComponent<T>();
    const auto adopt = [&](const Ref<NumberBase>& child) {
      child->Transform()->SetParent(mixed->Transform(), false);
      child->GameObject()->SetActive(false);
      return child;
    };
    mixed->_tenFrame = adopt(MakeTenFrame());
    mixed->_hands = adopt(MakeHands());
    mixed->_dice = adopt(MakeDice());
    mixed->_simpleNumber = adopt(MakeNumber(10));
    return mixed;
  }
  static std::vector<bool> ActiveChildren(const Ref<MixedNumber>& mixed) {
    return {mixed->TenFrame()->GameObject()->ActiveSelf(),
            mixed->Hands()->GameObject()->ActiveSelf(), mixed->Dice()->GameObject()->ActiveSelf(),
            mixed->SimpleNumber()->GameObject()->ActiveSelf()};
  }
};

TEST_F(MixedNumberTest, OnlyTheChildOfTheCurrentFormIsShown) {
  const auto mixed = MakeMixed();
  mixed->GameObject()->SetActive(true);
  // Waking without a start form shows no child at all.
  EXPECT_EQ(ActiveChildren(mixed), (std::vector<bool>{false, false, false, false}));

  mixed->SetInfo(Type::Hands, 7);
  EXPECT_EQ(ActiveChildren(mixed), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(mixed->Hands()->CurrentNumber(), 7);
  EXPECT_EQ(mixed->CurrentNumber(), 7);
  EXPECT_EQ(mixed->Current(), mixed->Hands());

  mixed->SetInfo(Type::Dice, 3);
  EXPECT_EQ(ActiveChildren(mixed), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(ActiveDots(mixed->Dice().As<Dice>()), 3);

  // Number and Count share the simple number's child, so both light the same flag.
  for (const Type type : {Type::Number, Type::Count}) {
    mixed->SetInfo(type, 4);
    EXPECT_EQ(ActiveChildren(mixed), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(mixed->SimpleNumber()->CurrentNumber(), 4);
  }
}

TEST_F(MixedNumberTest, TheSameNumberIsTakenAgainAndPassedToTheNewFormsChild) {
  const auto mixed = MakeMixed();
  mixed->GameObject()->SetActive(true);
  ChangeRecorder changes(*mixed);
  mixed->SetInfo(Type::Hands, 5);
  mixed->SetInfo(Type::TenFrame, 5);
  mixed->SetCurrentNumber(5);
  // The third entry comes from a call that changes neither form nor number. The single widgets
  // ignore a repeated value, but this one must take it again, or a newly chosen form's child would
  // not receive the number.
  EXPECT_EQ(changes.values, (std::vector<std::int32_t>{5, 5, 5}));
  EXPECT_EQ(mixed->TenFrame()->CurrentNumber(), 5);
  EXPECT_EQ(LitCells(mixed->TenFrame().As<TenFrame>()),
            (std::vector<bool>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ActiveChildren(mixed), (std::vector<bool>{true, false, false, false}));
}

TEST_F(MixedNumberTest, ItWakesShowingItsStartFormAndNumber) {
  const auto mixed = MakeMixed();
  // Both fields must be set before activation, as waking is what applies them. Zero is a valid
  // start here because the ten frame accepts it.
  mixed->_type = Type::TenFrame;
  mixed->_number = 0;
  mixed->GameObject()->SetActive(true);
  EXPECT_EQ(mixed->CurrentType(), Type::TenFrame);
  EXPECT_EQ(mixed->CurrentNumber(), 0);
  EXPECT_EQ(ActiveChildren(mixed), (std::vector<bool>{true, false, false, false}));

  const auto plain = MakeMixed();
  plain->_number = 3;
  plain->GameObject()->SetActive(true);
  // A start number alone is not enough: without a start form the type stays Count and the 3 is not
  // taken.
  EXPECT_EQ(plain->CurrentType(), Type::Count);
  EXPECT_EQ(plain->CurrentNumber(), -1);
}

TEST_F(MixedNumberTest, TheMinimumIsTheCurrentFormsChilds) {
  const auto mixed = MakeMixed();
  mixed->GameObject()->SetActive(true);
  EXPECT_EQ(mixed->MinValue(), 1);  // Count: the simple number
  mixed->SetInfo(Type::Hands, 2);
  // Zero is a ten frame's number even though hands were shown before.
  mixed->SetInfo(Type::TenFrame, 0);
  // Measured against the hands' minimum of 1, the zero would have been refused and the number
  // would still be 2. The limit has to come from the form being switched to.
  EXPECT_EQ(mixed->CurrentNumber(), 0);
  EXPECT_EQ(mixed->MinValue(), 0);
  EXPECT_EQ(ActiveChildren(mixed), (std::vector<bool>{true, false, false, false}));
}

TEST_F(MixedNumberTest, AValueTheChildRefusesChangesNothing) {
  struct Case {
    const char* what;
    Type type;
    std::int32_t value;
  };
  // The hands stop at 10 and start at 1, the frame has ten cells, and the simple number has ten
  // pictures for 1 to 10. Each value is therefore refused by the child of the requested form, not
  // by the dice shown at the time.
  const std::vector<Case> cases = {{"eleven hands", Type::Hands, 11},
                                   {"eleven cells of ten", Type::TenFrame, 11},
                                   {"no hands", Type::Hands, 0},
                                   {"a digit without a picture", Type::Number, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto mixed = MakeMixed();
    mixed->GameObject()->SetActive(true);
    // The starting state is set before the recorder is attached, so the 4 is not among the
    // recorded values.
    mixed->SetInfo(Type::Dice, 4);
    ChangeRecorder changes(*mixed);
    mixed->SetInfo(c.type, c.value);
    EXPECT_EQ(mixed->CurrentNumber(), 4);
    EXPECT_TRUE(changes.values.empty());
    // The form must not change either, otherwise the widget would show a child that does not hold
    // the current number.
    EXPECT_EQ(mixed->Current(), mixed->Dice());
    EXPECT_EQ(ActiveChildren(mixed), (std::vector<bool>{false, false, true, false}));
  }
}

TEST_F(MixedNumberTest, AFormWithoutItsChildIsRefusedWithAnError) {
  const auto mixed = MakeMixed();
  // Only the reference is cleared; the hands object is still a child of the widget, and the widget
  // must not go looking for it.
  mixed->_hands = {};
  mixed->GameObject()->SetActive(true);
  mixed->SetInfo(Type::Hands, 3);
  EXPECT_EQ(mixed->CurrentNumber(), -1);
  // The message gives the form by its numeric value, so it depends on the order of the Type
  // enumerators.
  EXPECT_TRUE(ExpectLog("no child widget for form 1", Platform::LogType::Error));
}

TEST_F(MixedNumberTest, TheMaskedFormListsItsPicturesAndGivesNewDotsTheirMode) {
  const auto mixed = MakeMixed<MaskInteractiveMixedNumber>();
  mixed->GameObject()->SetActive(true);
  // Ten cells, the hands' three renderers and the simple number's one; the dice has no dots yet.
  EXPECT_EQ(mixed->_maskInteractiveSprites.size(), 14u);

  mixed->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  for (const auto& renderer : mixed->_maskInteractiveSprites)
    EXPECT_EQ(renderer->MaskInteraction(), SpriteMaskInteraction::VisibleOutsideMask);

  // These dots are created after the mode was set, so the widget has to remember the mode and
  // apply it to them.
  mixed->SetInfo(Type::Dice, 6);
  const auto dice = mixed->Dice().As<Dice>();
  // Without this count the loops below would pass on an empty list.
  ASSERT_EQ(dice->Items().size(), 6u);
  for (const auto& dot : dice->Items())
    EXPECT_EQ(dot->GetComponent<Platform::SpriteRenderer>()->MaskInteraction(),
              SpriteMaskInteraction::VisibleOutsideMask);

  // In the Dice form the mode reaches the dots, listed or not.
  mixed->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  for (const auto& dot : dice->Items())
    EXPECT_EQ(dot->GetComponent<Platform::SpriteRenderer>()->MaskInteraction(),
              SpriteMaskInteraction::VisibleInsideMask);
}

}  // namespace mixed_number_tests
}  // namespace Velmoor::App::Classroom::Testing
