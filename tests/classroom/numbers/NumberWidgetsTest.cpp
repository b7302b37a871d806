// The picture and text number widgets: which values each takes, what each shows, and that a
// value a widget has no picture for leaves it as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "classroom/numbers/DraggableTextNumberWithOutline.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/MaskInteractiveDoubleNumber.h"
#include "classroom/numbers/MaskInteractiveMixedNumber.h"
#include "classroom/numbers/SelectableTextNumber.h"
#include "classroom/numbers/TextNumber.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "tests/classroom/numbers/NumberWidgetsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace number_widgets_tests {

// The tests set numbers on each widget and check the value kept, the Changed events raised and the
// pictures, texts or cells shown. Two tables run over all kinds of widget, which Make builds and
// KindName labels in failure messages; the later tests look at one widget at a time. An unset
// widget reads −1, which is why a refused value leaves −1 in the tables. This constant is the
// minimum of the widgets that put no lower limit on their number.
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();

// DoubleNumber appears twice because it shows its number either in digit pictures or in a text. A
// new entry needs a case in both KindName and Make.
enum class Kind {
  Base,
  Number,
  DoubleNumber,
  DoubleNumberText,
  Hands,
  Text,
  DropPoint,
  TenFrame,
  Dice
};

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Base:
      return "NumberBase";
    case Kind::Number:
      return "Number";
    case Kind::DoubleNumber:
      return "DoubleNumber";
    case Kind::DoubleNumberText:
      return "DoubleNumber with a text";
    case Kind::Hands:
      return "Hands";
    case Kind::Text:
      return "TextNumber";
    case Kind::DropPoint:
      return "DropPointNumber";
    case Kind::TenFrame:
      return "TenFrame";
    case Kind::Dice:
      return "Dice";
  }
  // Reached only for a value outside the enum. The switch has no default, so a compiler can warn
  // when an entry is left out.
  return "?";
}

class NumberWidgets : public NumberWidgetsTest {
 protected:
  // Number with 5 pictures, DoubleNumber with 10, Hands with 5, a ten frame of 10 cells.
  Ref<NumberBase> Make(Kind kind) {
    switch (kind) {
      case Kind::Base:
        // The base class is usable by itself and shows the rules it supplies: a minimum of 1 and
        // no picture needed.
        return CreateWith<NumberBase>("Base");
      case Kind::Number:
        return MakeNumber(5);
      case Kind::DoubleNumber:
        return MakeDoubleNumber();
      case Kind::DoubleNumberText:
        return MakeDoubleNumber(true);
      case Kind::Hands:
        return MakeHands();
      case Kind::Text: {
        // The text component has to be assigned here, since the table goes on to set numbers on
        // this widget.
        auto text = CreateWith<TextNumber>("Text");
        text->_text = text->GameObject()->AddComponent<Platform::RichTextWorld>();
        return text;
      }
      case Kind::DropPoint:
        return CreateWith<DropPointNumber>("DropPoint");
      case Kind::TenFrame:
        return MakeTenFrame();
      case Kind::Dice:
        return MakeDice();
    }
    // An empty reference, which the callers would follow without a check, so every kind needs its
    // case above.
    return {};
  }
};

TEST_F(NumberWidgets, EachWidgetTakesTheValuesOfItsRangeOnce) {
  struct Case {
    Kind kind;
    std::int32_t value;
    bool accepted;
    bool logsError;
  };
  // There are two sorts of refusal. A value outside the widget's range is ignored silently, such
  // as 0 for Number or 11 for Hands. A value that passes the range but has no picture or digit
  // slot is an error: with five pictures Number takes 1 to 5 and logs for 6, and DoubleNumber logs
  // for 100 even when it writes to a text.
  const std::vector<Case> cases = {
      {Kind::Base, 0, false, false},
      {Kind::Base, 1, true, false},
      {Kind::Number, 0, false, false},
      {Kind::Number, 1, true, false},
      {Kind::Number, 5, true, false},
      {Kind::Number, 6, false, true},
      {Kind::Hands, 0, false, false},
      {Kind::Hands, 1, true, false},
      {Kind::Hands, 5, true, false},
      {Kind::Hands, 6, true, false},
      {Kind::Hands, 10, true, false},
      {Kind::Hands, 11, false, false},
      {Kind::DoubleNumber, -1, false, false},
      {Kind::DoubleNumber, 0, true, false},
      {Kind::DoubleNumber, 7, true, false},
      {Kind::DoubleNumber, 99, true, false},
      {Kind::DoubleNumber, 100, false, true},
      {Kind::DoubleNumberText, 42, true, false},
      {Kind::DoubleNumberText, 100, false, true},
      // A fresh widget's number is -1, so -1 is its current number.
      {Kind::Text, kLowest, true, false},
      {Kind::Text, -1, false, false},
      {Kind::Text, 0, true, false},
      {Kind::DropPoint, kLowest, true, false},
      {Kind::DropPoint, -1, false, false},
      {Kind::DropPoint, 12, true, false},
      {Kind::TenFrame, -1, false, false},
      {Kind::TenFrame, 0, true, false},
      {Kind::TenFrame, 10, true, false},
      {Kind::TenFrame, 11, false, false},
      {Kind::Dice, -1, false, false},
      {Kind::Dice, 0, true, false},
      {Kind::Dice, 12, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(KindName(c.kind)) + " set to " + std::to_string(c.value));
    // The log is cleared for each row, or an error from an earlier row would count against this
    // one.
    ClearLog();
    const auto widget = Make(c.kind);
    ChangeRecorder changes(*widget);
    widget->SetCurrentNumber(c.value);
    if (c.accepted) {
      EXPECT_EQ(widget->CurrentNumber(), c.value);
      // The same value again changes nothing.
      widget->SetCurrentNumber(c.value);
      // The value was set twice, yet a single event is expected.
      EXPECT_EQ(changes.values, std::vector<std::int32_t>{c.value});
    } else {
      EXPECT_EQ(widget->CurrentNumber(), -1);
      EXPECT_TRUE(changes.values.empty());
    }
    EXPECT_EQ(CountLog("", Platform::LogType::Error) > 0, c.logsError);
  }
}

TEST_F(NumberWidgets, MinimumValues) {
  // These are the same limits that decide the silent refusals in the table above. The lowest
  // integer means that negative numbers are accepted too.
  const std::vector<std::pair<Kind, std::int32_t>> cases = {
      {Kind::Base, 1},         {Kind::Number, 1},     {Kind::Hands, 1},
      {Kind::DoubleNumber, 0}, {Kind::Text, kLowest}, {Kind::DropPoint, kLowest},
      {Kind::TenFrame, 0},     {Kind::Dice, 0}};
  for (const auto& [kind, minimum] : cases) {
    SCOPED_TRACE(KindName(kind));
    EXPECT_EQ(Make(kind)->MinValue(), minimum);
  }
}

TEST_F(NumberWidgets, NumberShowsThePictureBeforeItsValue) {
  const auto number = MakeNumber(5);
  number->SetCurrentNumber(3);
  // Number counts from 1 while its pictures are indexed from 0, so 3 shows the picture at index 2.
  // The digit widgets below index by the digit itself.
  EXPECT_EQ(PictureName(number->SpriteRenderer()), "2");
  number->SetCurrentNumber(1);
  EXPECT_EQ(PictureName(number->SpriteRenderer()), "0");
}

TEST_F(NumberWidgets, DoubleNumberShowsOneDigitPictureBelowTenAndTwoFromTen) {
  const auto number = MakeDoubleNumber();
  number->SetCurrentNumber(7);
  EXPECT_EQ(PictureName(number->_sprite), "7");
  EXPECT_TRUE(number->_sprite->Enabled());
  EXPECT_FALSE(number->_ten->ActiveSelf());

  // 42 splits into 42 / 10 = 4 for the tens and 42 % 10 = 2 for the units. The single renderer
  // goes off so that it does not overlap the pair.
  number->SetCurrentNumber(42);
  EXPECT_FALSE(number->_sprite->Enabled());
  EXPECT_TRUE(number->_ten->ActiveSelf());
  EXPECT_EQ(PictureName(number->_tenSprite), "4");
  EXPECT_EQ(PictureName(number->_unitSprite), "2");

  // Going back below ten must undo both switches, and zero has a picture of its own instead of
  // counting as empty.
  number->SetCurrentNumber(0);
  EXPECT_TRUE(number->_sprite->Enabled());
  EXPECT_EQ(PictureName(number->_sprite), "0");
  EXPECT_FALSE(number->_ten->ActiveSelf());
}

TEST_F(NumberWidgets, DoubleNumberWithATextWritesTheDecimalNumber) {
  const auto number = MakeDoubleNumber(true);
  number->SetCurrentNumber(42);
  EXPECT_EQ(number->_text->Text(), "42");
  // With a text assigned, the digit renderers are left without pictures, so the number is not
  // shown twice.
  EXPECT_EQ(number->_tenSprite->Sprite(), nullptr);
  number->SetCurrentNumber(5);
  EXPECT_EQ(number->_text->Text(), "5");
}

TEST_F(NumberWidgets, AValueWithoutItsPictureLeavesTheWidgetAsItWas) {
  struct Case {
    const char* what;
    std::int32_t value;
  };
  // Pictures 0..9 with 7 missing (an empty slot) and no picture 10 at all.
  const std::vector<Case> cases = {{"a missing units digit", 47},
                                   {"a missing tens digit", 73},
                                   {"a missing single digit", 7},
                                   {"three digits", 100},
                                   {"far above the range", 100000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    const auto number = MakeDoubleNumber();
    // The slot is emptied but the list still has ten entries, so checking the index against the
    // size would not find the gap.
    number->_numbers[7] = {};
    // 35 uses neither the missing picture nor a single digit, so each refused value would visibly
    // change something if it were partly applied.
    number->SetCurrentNumber(35);
    ChangeRecorder changes(*number);
    number->SetCurrentNumber(c.value);
    EXPECT_EQ(number->CurrentNumber(), 35);
    EXPECT_TRUE(changes.values.empty());
    EXPECT_EQ(PictureName(number->_tenSprite), "3");
    EXPECT_EQ(PictureName(number->_unitSprite), "5");
    // This matters most for the refused 7, which would have switched the two-digit group off.
    EXPECT_TRUE(number->_ten->ActiveSelf());
    EXPECT_TRUE(ExpectLog("the number stays 35", Platform::LogType::Error));
  }

  // With three pictures, 4 would need index 3, one past the last. The picture for 2, named "1",
  // has to stay.
  const auto number = MakeNumber(3);
  number->SetCurrentNumber(2);
  number->SetCurrentNumber(4);
  EXPECT_EQ(number->CurrentNumber(), 2);
  EXPECT_EQ(PictureName(number->SpriteRenderer()), "1");
}

TEST_F(NumberWidgets, HandsShowOneHandUpToFiveAndBothFromSix) {
  const auto hands = MakeHands();
  hands->SetCurrentNumber(5);
  EXPECT_TRUE(hands->_sprite->Enabled());
  EXPECT_EQ(PictureName(hands->_sprite), "5");
  EXPECT_FALSE(hands->_left->Enabled());
  EXPECT_FALSE(hands->_right->Enabled());

  hands->SetCurrentNumber(6);
  EXPECT_FALSE(hands->_sprite->Enabled());
  EXPECT_TRUE(hands->_left->Enabled());
  EXPECT_TRUE(hands->_right->Enabled());
  // From six on, the left hand stands for five and keeps its own picture, while the right shows
  // the rest: 6 − 5 = 1 here and 10 − 5 = 5 below.
  EXPECT_EQ(PictureName(hands->_right), "1");
  EXPECT_EQ(PictureName(hands->_left), "L");

  hands->SetCurrentNumber(10);
  EXPECT_EQ(PictureName(hands->_right), "5");

  // Coming back to one hand must switch both side renderers off again, or three pictures would
  // show together.
  hands->SetCurrentNumber(2);
  EXPECT_TRUE(hands->_sprite->Enabled());
  EXPECT_EQ(PictureName(hands->_sprite), "2");
  EXPECT_FALSE(hands->_left->Enabled());
  EXPECT_FALSE(hands->_right->Enabled());
}

TEST_F(NumberWidgets, TenFrameLightsTheFirstCellsAndClearsTheOnesLitBefore) {
  const auto frame = MakeTenFrame();
  const std::vector<bool> none(10, false);
  frame->SetCurrentNumber(7);
  EXPECT_EQ(LitCells(frame), (std::vector<bool>{1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
  // Going from 7 to 2 has to switch off cells 2 to 6, which the earlier number lit.
  frame->SetCurrentNumber(2);
  EXPECT_EQ(LitCells(frame), (std::vector<bool>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  // One more than the cells there are is refused, so the 2 stays and the following 10 starts from
  // a valid state.
  frame->SetCurrentNumber(11);
  EXPECT_EQ(frame->CurrentNumber(), 2);
  frame->SetCurrentNumber(10);
  EXPECT_EQ(LitCells(frame), std::vector<bool>(10, true));
  frame->SetCurrentNumber(0);
  EXPECT_EQ(LitCells(frame), none);
}

TEST_F(NumberWidgetsTest, TenFrameLeavesCellsBeyondThePreviousNumberAlone) {
  const auto frame = MakeTenFrame(5);
  frame->_items[4]->SetEnabled(true);  // as a template that left a cell on
  frame->SetCurrentNumber(2);
  // The previous number is −1, so there are no earlier cells to clear, and cell 4 stays on. Only
  // cells lit by the widget's own last number are switched off.
  EXPECT_EQ(LitCells(frame), (std::vector<bool>{1, 1, 0, 0, 1}));
}

TEST_F(NumberWidgetsTest, DoubleNumberGlowsOnItsOwnCopyOfTheHighlightedMaterial) {
  const auto number = MakeDoubleNumber(true);
  const auto shader = Platform::Shader::Find("Sprites/Default");
  // Two separate materials from one shader, so the checks below compare the objects themselves and
  // not how they look.
  number->_textDefaultMaterial = Platform::Material::Create(shader);
  number->_textHighlightedMaterial = Platform::Material::Create(shader);
  number->_text->SetSharedMaterial(number->_textDefaultMaterial);

  number->Highlight(Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
  const auto lit = number->_text->SharedMaterial();
  ASSERT_TRUE(lit);
  // The glow colour is written to a copy. Written to the highlighted material itself, it would
  // show on every text that shares that material.
  EXPECT_NE(lit, number->_textHighlightedMaterial);
  EXPECT_EQ(lit->GetColor(DoubleNumber::GlowColorProperty),
            Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_NE(number->_textHighlightedMaterial->GetColor(DoubleNumber::GlowColorProperty),
            Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));

  number->Unhighlight();
  // Ending the highlight puts the shared default material back, not another copy.
  EXPECT_EQ(number->_text->SharedMaterial(), number->_textDefaultMaterial);
}

TEST_F(NumberWidgetsTest, LightableTextNumberSwapsSharedMaterialsAndStandsWhereItIsPut) {
  auto number = CreateWith<LightableTextNumber>("Lightable");
  number->_text = number->GameObject()->AddComponent<Platform::RichTextWorld>();
  number->_textDefaultMaterial =
      Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
  number->_textHighlightedMaterial =
      Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
  number->Highlight();
  // Here the highlighted material is used directly. This widget's Highlight takes no colour, so it
  // has nothing of its own to write into a copy.
  EXPECT_EQ(number->_text->SharedMaterial(), number->_textHighlightedMaterial);
  number->Unhighlight();
  EXPECT_EQ(number->_text->SharedMaterial(), number->_textDefaultMaterial);

  // The calls go through the interface to show that it reaches the same number and position as the
  // widget itself. The −4 is accepted because a text number has no lower limit.
  INumberWithPosition& positioned = *number;
  positioned.SetCurrentNumber(-4);
  EXPECT_EQ(number->_text->Text(), "-4");
  number->SetPosition(Platform::Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(positioned.Position(), Platform::Vector3(1.0f, 2.0f, 0.0f));

  const auto doubleNumber = MakeDoubleNumber();
  doubleNumber->Transform()->SetPosition(Platform::Vector3(-3.0f, 0.5f, 0.0f));
  // DoubleNumber offers the same interface, so callers can place and set either widget without
  // knowing which it is.
  INumberWithPosition& two = *doubleNumber;
  EXPECT_EQ(two.Position(), Platform::Vector3(-3.0f, 0.5f, 0.0f));
  two.SetCurrentNumber(12);
  EXPECT_EQ(doubleNumber->CurrentNumber(), 12);
}

TEST_F(NumberWidgetsTest, SelectingShowsTheMarkerAndTheSelectedColourOnlyOnAChange) {
  auto number = CreateWith<SelectableTextNumber>("Selectable");
  number->_text = number->GameObject()->AddComponent<Platform::RichTextWorld>();
  number->_selected = CreateObject("Marker", number->Transform());
  number->_normalColor = Platform::Color(0.0f, 0.0f, 1.0f, 1.0f);
  number->_selectedColor = Platform::Color(1.0f, 1.0f, 0.0f, 1.0f);
  // Not selected yet: deselecting changes nothing, so the marker keeps the template's state.
  number->Select(false);
  EXPECT_TRUE(number->_selected->ActiveSelf());
  // The text is still white and not the blue set as the normal colour: assigning the fields does
  // not recolour it, only a change of selection does.
  EXPECT_EQ(number->_text->Color(), Platform::Color::White());

  number->Select(true);
  EXPECT_TRUE(number->IsSelected());
  EXPECT_TRUE(number->_selected->ActiveSelf());
  EXPECT_EQ(number->_text->Color(), number->_selectedColor);
  number->Select(false);
  // This time the widget was selected, so deselecting hides the marker and applies the normal
  // colour.
  EXPECT_FALSE(number->_selected->ActiveSelf());
  EXPECT_EQ(number->_text->Color(), number->_normalColor);

  EXPECT_EQ(SelectableTextNumber()._selectedColor, Platform::Color::White());
  EXPECT_EQ(SelectableTextNumber()._normalColor, Platform::Color::White());
}

TEST_F(NumberWidgetsTest, TapsRaiseTheWidgetsEventsWithTheWidget) {
  // The handlers hold this list by reference, so it has to outlive every tap.
  std::vector<std::string> taps;
  const auto doubleNumber = MakeDoubleNumber();
  const auto lightable = CreateWith<LightableTextNumber>("Lightable");
  const auto selectable = CreateWith<SelectableTextNumber>("Selectable");
  const auto mixed = CreateWith<MaskInteractiveMixedNumber>("Mixed");
  auto s1 =
      doubleNumber->OnNumberClick.Subscribe([&](DoubleNumber& n) { taps.push_back(n.Name()); });
  auto s2 =
      lightable->OnNumberClick.Subscribe([&](LightableTextNumber& n) { taps.push_back(n.Name()); });
  auto s3 = selectable->OnButtonClick.Subscribe(
      [&](SelectableTextNumber& n) { taps.push_back(n.Name()); });
  auto s4 = mixed->OnNumberClick.Subscribe(
      [&](MaskInteractiveMixedNumber& n) { taps.push_back(n.Name()); });
  // The handlers are called directly, without a touch or a collider. Three of the widgets have no
  // text or child assigned, so raising the event must not depend on those.
  doubleNumber->ButtonClickHandler();
  lightable->ButtonClickHandler();
  selectable->ButtonClickHandler();
  mixed->ButtonClickHandler();
  EXPECT_EQ(taps, (std::vector<std::string>{"DoubleNumber", "Lightable", "Selectable", "Mixed"}));
}

TEST_F(NumberWidgetsTest, ADraggableNumberIsBlockedWhileItsColliderIsOff) {
  auto number = CreateWith<DraggableTextNumberWithOutline>("Draggable");
  number->_collider = number->GameObject()->AddComponent<Platform::BoxCollider2D>();
  // The blocked state follows the collider: a newly added collider is enabled, so the number
  // starts unblocked.
  EXPECT_FALSE(number->Blocked());
  number->SetBlocked(true);
  EXPECT_FALSE(number->_collider->Enabled());
  EXPECT_TRUE(number->Blocked());
  number->SetBlocked(false);
  EXPECT_TRUE(number->_collider->Enabled());
  EXPECT_FALSE(number->Blocked());
}

TEST_F(NumberWidgetsTest, MaskInteractionReachesEveryDigitPictureAndTheListedOnes) {
  // The shared builder returns the type it was given, so the masked subclass gets the same
  // renderers as a plain DoubleNumber.
  const auto number = BuildDoubleNumber(CreateWith<MaskInteractiveDoubleNumber>("Masked"), false);
  const auto extra = Renderer("Extra", number->Transform());
  const auto unlisted = Renderer("Unlisted", number->Transform());
  // Only the extra renderer is listed. The three digit renderers must be reached without being in
  // the list.
  number->_maskInteractiveSprites = {extra};
  number->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
  for (const auto& renderer : {number->_sprite, number->_tenSprite, number->_unitSprite, extra})
    EXPECT_EQ(renderer->MaskInteraction(), Platform::SpriteMaskInteraction::VisibleInsideMask)
        << renderer->Name();
  // Being a child of the widget is not enough: a renderer that is neither a digit nor listed keeps
  // its mode.
  EXPECT_EQ(unlisted->MaskInteraction(), Platform::SpriteMaskInteraction::None);
}

}  // namespace number_widgets_tests
}  // namespace Velmoor::App::Classroom::Testing
