/*
 * Checks the text fields by setting text from code and by sending keys from the scripted pointer.
 * Both ways pass the field's validation, and the label shows the result, masked for passwords.
 * Typing needs focus first, through a tap, and then a frame step in which the field handles the
 * keys. The fixture writes change, submit and end events to one log, so tests can check their
 * order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Text.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/RichTextInputField.h"
#include "tests/platform/ui/controls/ControlsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using Validation = InputFieldBase::CharacterValidation;

class InputFieldTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Ref<RectTransform> rect = MakeRect("Field", {300, 300}, {400, 60});
    Hittable(rect);
    label = Fill("Text", rect)->GameObject()->AddComponent<Label>();
    field = rect->GameObject()->AddComponent<InputField>();
    field->SetTextComponent(label);
    field->OnValueChanged().AddListener([this](std::string t) { log.push_back("changed " + t); });
    field->OnSubmit().AddListener([this](std::string t) { log.push_back("submit " + t); });
    field->OnEndEdit().AddListener([this](std::string t) { log.push_back("end " + t); });
  }
  // Focus through a tap (the field activates in the next LateUpdate).
  void Focus() {
    TapAt({300, 300});
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // focus.
    ASSERT_TRUE(field->IsFocused());
    // Drops the events of the preparation, so a test's log starts with its own typing.
    log.clear();
  }
  Ref<Label> label;
  Ref<InputField> field;
  std::vector<std::string> log;
};

TEST_F(InputFieldTest, TextIsValidatedCharacterByCharacter) {
  struct Case {
    Validation validation;
    std::string input;
    std::string expected;
  };
  // Characters are judged one by one against what was accepted so far. A minus counts only in
  // front, so "1-2" gives 12; the second dot in "3.14.1" is dropped and the digit after it kept; a
  // name gets capitals at word starts and lower case elsewhere, with doubled spaces and
  // apostrophes reduced to one.
  const Case cases[] = {
      {Validation::None, "any text 12!", "any text 12!"},
      {Validation::Integer, "-12a3", "-123"},
      {Validation::Integer, "1-2", "12"},
      {Validation::Decimal, "3.14.1", "3.141"},
      {Validation::Decimal, "-0,5", "-0,5"},
      {Validation::Alphanumeric, "ab_c9!\xC3\xA9", "abc9"},
      {Validation::Name, "john  o'neil", "John O'neil"},
      {Validation::Name, "MARY ann", "Mary Ann"},
      {Validation::Name, " x''y", "X'y"},
      {Validation::EmailAddress, "a..b@@c.d", "a.b@c.d"},
      {Validation::EmailAddress, "pat doe+1@x.org", "patdoe+1@x.org"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    field->SetTextWithoutNotify("");
    field->SetCharacterValidation(c.validation);
    field->SetText(c.input);
    EXPECT_EQ(field->Text(), c.expected);
  }
}

TEST_F(InputFieldTest, ContentTypesSetTheirValidationAndLineType) {
  field->SetLineType(InputFieldBase::LineType::MultiLineNewline);
  field->SetContentType(InputFieldBase::ContentType::IntegerNumber);
  EXPECT_EQ(field->GetCharacterValidation(), Validation::Integer);
  EXPECT_EQ(field->GetLineType(), InputFieldBase::LineType::SingleLine);
  field->SetContentType(InputFieldBase::ContentType::EmailAddress);
  EXPECT_EQ(field->GetCharacterValidation(), Validation::EmailAddress);
  // A validation set by hand no longer follows the chosen content type, which therefore becomes
  // Custom.
  field->SetCharacterValidation(Validation::None);
  EXPECT_EQ(field->GetContentType(), InputFieldBase::ContentType::Custom);
}

TEST_F(InputFieldTest, PasswordsShowMaskedAndLimitsCut) {
  field->SetContentType(InputFieldBase::ContentType::Password);
  field->SetCharacterLimit(4);
  // The literal is split because c is a hex digit and would otherwise extend the escape before it.
  // The accented letter takes two bytes but counts as one character, so the limit of 4 keeps five
  // bytes and the mask shows four stars.
  field->SetText(
      "s\xC3\xA9"
      "cret");  // limits count characters, not bytes
  EXPECT_EQ(field->Text(),
            "s\xC3\xA9"
            "cr");
  EXPECT_EQ(label->Text(), "****");
}

TEST_F(InputFieldTest, ASingleLineDropsLineBreaksAndTabs) {
  field->SetText("one\ntwo\tthree");
  EXPECT_EQ(field->Text(), "onetwothree");
  field->SetLineType(InputFieldBase::LineType::MultiLineNewline);
  field->SetText("one\ntwo");
  EXPECT_EQ(field->Text(), "one\ntwo");
}

TEST_F(InputFieldTest, TypingEditsAtTheCaretAndReturnSubmits) {
  field->SetText("old");
  Focus();
  // Focus selects everything: typing replaces it.
  pointer->Type("ab");
  // Two characters typed in one frame are still handled singly, each with its own change event.
  Step();
  pointer->PressKey(KeyCode::Backspace);
  Step();
  pointer->Type("c");
  Step();
  pointer->PressKey(KeyCode::Return);
  Step(3);
  EXPECT_THAT(log, ElementsAre("changed a", "changed ab", "changed a", "changed ac", "submit ac",
                               "end ac"));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(label->Text(), "ac");
}

TEST_F(InputFieldTest, EscapeRestoresTheTextTheEditStartedWith) {
  field->SetText("kept");
  Focus();
  pointer->Type("gone");
  Step();
  // Escape ends the edit with the text held at focus time, and the end event carries that text,
  // not the typed one.
  pointer->PressKey(KeyCode::Escape);
  Step(3);
  EXPECT_EQ(field->Text(), "kept");
  EXPECT_EQ(log.back(), "end kept");
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, TypedCharactersAreValidatedAtTheCaret) {
  field->SetCharacterValidation(Validation::EmailAddress);
  field->SetText("a.b");
  Focus();
  // Focus selected the whole text; placing the caret drops that selection, or the typing would
  // replace everything. At position 2 the typed dot is refused because a dot stands before it, and
  // the x goes in: "a.xb".
  field->SetCaretPosition(2);  // after the dot
  pointer->Type(".x");
  Step();
  EXPECT_EQ(field->Text(), "a.xb");
  field->SetCaretPosition(0);
  // Deleting is not validated: the leading dot it leaves behind stays.
  pointer->PressKey(KeyCode::Delete);
  Step();
  EXPECT_EQ(field->Text(), ".xb");
}

TEST_F(InputFieldTest, ReadOnlyFieldsIgnoreTyping) {
  field->SetText("fixed");
  field->SetReadOnly(true);
  Focus();
  pointer->Type("x");
  pointer->PressKey(KeyCode::Backspace);
  Step(3);
  EXPECT_EQ(field->Text(), "fixed");
}

TEST_F(InputFieldTest, ACustomValidatorDecides) {
  // The returned character replaces the given one and 0 drops it: a becomes A, x vanishes, b
  // becomes B.
  field->SetOnValidateInput([](const std::string&, int, char32_t c) -> char32_t {
    return c == U'x' ? 0 : Base::Text::ToUpper(c);
  });
  field->SetText("axbx");
  EXPECT_EQ(field->Text(), "AB");
}

TEST_F(InputFieldTest, ThePlaceholderShowsOnlyWhileEmpty) {
  Ref<Label> placeholder =
      Fill("Placeholder", field->Transform())->GameObject()->AddComponent<Label>();
  field->SetPlaceholder(placeholder);
  EXPECT_TRUE(placeholder->Enabled());
  // The text change switches the placeholder at once, without a frame step.
  field->SetText("x");
  EXPECT_FALSE(placeholder->Enabled());
}

TEST_F(InputFieldTest, TheRichTextFieldShowsTextInItsLabel) {
  Ref<RectTransform> rect = MakeRect("Rich", {300, 600}, {400, 60});
  Ref<RichTextUI> rich = Fill("Text", rect)->GameObject()->AddComponent<RichTextUI>();
  Ref<RichTextInputField> richField = rect->GameObject()->AddComponent<RichTextInputField>();
  richField->SetTextComponent(rich);
  richField->SetCharacterLimit(3);
  richField->SetText("12345");
  EXPECT_EQ(rich->Text(), "123");
}

}  // namespace
}  // namespace Platform::Testing
