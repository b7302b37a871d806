/*
 * Edits a UTF-8 string for a text field: keys, typed characters and calls from code change text_,
 * and UpdateLabel passes the result to the label its subclass supplies. Positions count code
 * points, so an edit decodes text_ to UTF-32, changes it and encodes it again. Focus is requested
 * first and taken in the next LateUpdate; from then until DeactivateInputField, allowInput_ lets
 * OnUpdateSelected read the keyboard. The two caret fields are the ends of the selection,
 * caretPosition_ being the fixed end and caretSelectPosition_ the one that moves.
 */
#include "platform/ui/controls/InputFieldBase.h"

#include <algorithm>

#include "base/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {

namespace {
using Base::Text::DecodeUtf8;
using Base::Text::EncodeUtf8;

// One of these already in the text stops a decimal field from taking a point or comma: after "1.5"
// both are refused.
constexpr std::u32string_view kSeparators = U" .,\t\r\n";
constexpr std::u32string_view kEmailSpecialCharacters = U"!#$%&'*+-/=?^_`{|}~";

bool Contains(std::u32string_view text, char32_t c) {
  return text.find(c) != std::u32string_view::npos;
}
}  // namespace

// ---- text and settings ------------------------------------------------------------------------

int InputFieldBase::Length() const { return static_cast<int>(Base::Text::CodePointCount(text_)); }

// Filters a whole new value in order: null characters, then line breaks and tabs on a single line,
// then validation and the limit. The first test compares the raw value with the stored text, so a
// value that filtering would alter runs through again each time it is set.
void InputFieldBase::SetTextInternal(std::string_view value, bool sendCallback) {
  if (text_ == value) return;
  std::u32string input = DecodeUtf8(value);
  std::erase(input, U'\0');
  if (lineType_ == LineType::SingleLine)
    std::erase_if(input, [](char32_t c) { return c == U'\n' || c == U'\t'; });

  std::u32string result;
  const int inputLength = static_cast<int>(input.size());
  // Both caret ends go to the end of the input because Validate reads them. Left at 0, they would
  // let the minus in "1-2" through; this way the result is "12".
  if (onValidateInput_ || characterValidation_ != CharacterValidation::None) {
    // Each character is checked against what was kept so far; the limit applies to the input.
    caretPosition_ = caretSelectPosition_ = inputLength;
    // With a limit of 3 and Integer validation, "a1234" is read as far as "a12" and gives "12".
    const int count = characterLimit_ > 0 ? std::min(characterLimit_, inputLength) : inputLength;
    for (int i = 0; i < count; ++i) {
      char32_t c = input[static_cast<std::size_t>(i)];
      const int at = static_cast<int>(result.size());
      // A custom validator replaces the built-in rules. Either one may return a different
      // character, or 0 to drop this one.
      c = onValidateInput_ ? onValidateInput_(EncodeUtf8(result), at, c) : Validate(result, at, c);
      if (c != 0) result.push_back(c);
    }
  } else {
    // The cut is made on code points, so it cannot split a multi-byte character.
    result = characterLimit_ > 0 && inputLength > characterLimit_
                 ? input.substr(0, static_cast<std::size_t>(characterLimit_))
                 : input;
  }
  const std::string encoded = EncodeUtf8(result);
  text_ = encoded;

  // Brings the selection back inside a shorter text. With ends 1 and 4, a new text of length 2
  // gives 1 and 2; ends 4 and 1 both become 2.
  const int length = static_cast<int>(result.size());
  if (caretPosition_ > length)
    caretPosition_ = caretSelectPosition_ = length;
  else if (caretSelectPosition_ > length)
    caretSelectPosition_ = length;
  // Handlers run before the label is refreshed. If one changes the text again, UpdateLabel still
  // shows the latest text_.
  if (sendCallback) SendOnValueChanged();
  UpdateLabel();
}

void InputFieldBase::SetContentType(ContentType type) {
  if (contentType_ == type) return;
  contentType_ = type;
  EnforceContentType();
}

// Setting one of the preset's parts by hand turns the content type to Custom, since the preset no
// longer describes the field.
void InputFieldBase::SetInputType(InputType type) {
  if (inputType_ == type) return;
  inputType_ = type;
  SetToCustom();
}

void InputFieldBase::SetLineType(LineType type) {
  if (lineType_ == type) return;
  lineType_ = type;
  // These two presets leave the line type open, so they survive the change. Any other becomes
  // Custom but keeps its input type and validation.
  SetToCustomIfContentTypeIsNot({ContentType::Standard, ContentType::Autocorrected});
}

void InputFieldBase::SetCharacterValidation(CharacterValidation validation) {
  if (characterValidation_ == validation) return;
  characterValidation_ = validation;
  SetToCustom();
}

void InputFieldBase::SetCharacterLimit(int limit) {
  // Negative limits become 0, which means no limit. Text that is already longer is not cut here.
  const int clamped = std::max(0, limit);
  if (characterLimit_ == clamped) return;
  characterLimit_ = clamped;
  UpdateLabel();
}

void InputFieldBase::SetAsteriskChar(char32_t c) {
  if (asteriskChar_ == static_cast<std::uint32_t>(c)) return;
  asteriskChar_ = static_cast<std::uint32_t>(c);
  UpdateLabel();
}

void InputFieldBase::SetPlaceholder(Ref<Graphic> placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

// Expands a preset into its separate settings. The fields are written directly because the setters
// would turn the content type to Custom. Text already in the field is not checked against the new
// rules.
void InputFieldBase::EnforceContentType() {
  switch (contentType_) {
    case ContentType::Standard:
      inputType_ = InputType::Standard;
      characterValidation_ = CharacterValidation::None;
      break;
    case ContentType::Autocorrected:
      inputType_ = InputType::AutoCorrect;
      characterValidation_ = CharacterValidation::None;
      break;
    case ContentType::IntegerNumber:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Standard;
      characterValidation_ = CharacterValidation::Integer;
      break;
    case ContentType::DecimalNumber:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Standard;
      characterValidation_ = CharacterValidation::Decimal;
      break;
    case ContentType::Alphanumeric:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Standard;
      characterValidation_ = CharacterValidation::Alphanumeric;
      break;
    case ContentType::Name:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Standard;
      characterValidation_ = CharacterValidation::Name;
      break;
    case ContentType::EmailAddress:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Standard;
      characterValidation_ = CharacterValidation::EmailAddress;
      break;
    case ContentType::Password:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Password;
      characterValidation_ = CharacterValidation::None;
      break;
    // Differs from Password only in that its characters go through the Integer check.
    case ContentType::Pin:
      lineType_ = LineType::SingleLine;
      inputType_ = InputType::Password;
      characterValidation_ = CharacterValidation::Integer;
      break;
    case ContentType::Custom:
      break;
  }
  UpdateLabel();
}

void InputFieldBase::SetToCustom() {
  if (contentType_ == ContentType::Custom) return;
  contentType_ = ContentType::Custom;
}

void InputFieldBase::SetToCustomIfContentTypeIsNot(std::initializer_list<ContentType> types) {
  if (contentType_ == ContentType::Custom) return;
  if (std::find(types.begin(), types.end(), contentType_) == types.end()) SetToCustom();
}

// ---- validation ---------------------------------------------------------------------------------

char32_t InputFieldBase::Validate(const std::u32string& text, int pos, char32_t ch) const {
  // The result is the character to insert, perhaps with its case changed, or 0 to refuse it. The
  // text is the content before the insertion at pos, with any selected part still in it.
  if (characterValidation_ == CharacterValidation::None || !Enabled()) return ch;
  const int length = static_cast<int>(text.size());
  auto at = [&](int i) { return text[static_cast<std::size_t>(i)]; };

  switch (characterValidation_) {
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      // Nothing goes in front of a minus sign unless the selection takes the sign away.
      const bool cursorBeforeDash = pos == 0 && length > 0 && at(0) == U'-';
      // In "-5" with the caret at 0, typing 3 is refused, since it would land before the sign.
      // With the sign selected it is accepted, because Insert removes the selection first and
      // leaves "35".
      const bool dashInSelection = length > 0 && at(0) == U'-' &&
                                   ((caretPosition_ == 0 && caretSelectPosition_ > 0) ||
                                    (caretSelectPosition_ == 0 && caretPosition_ > 0));
      const bool selectionAtStart = caretPosition_ == 0 || caretSelectPosition_ == 0;
      if (!cursorBeforeDash || dashInSelection) {
        if (ch >= U'0' && ch <= U'9') return ch;
        if (ch == U'-' && (pos == 0 || selectionAtStart)) return ch;
        if ((ch == U'.' || ch == U',') && characterValidation_ == CharacterValidation::Decimal &&
            text.find_first_of(kSeparators) == std::u32string::npos)
          return ch;
      }
      return 0;
    }
    case CharacterValidation::Alphanumeric:
      if ((ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9'))
        return ch;
      return 0;
    case CharacterValidation::Name: {
      if (Base::Text::IsLetter(ch)) {
        // Capital after a space (or at the start), small inside a word.
        if (Base::Text::IsLower(ch) && (pos == 0 || at(pos - 1) == U' '))
          return Base::Text::ToUpper(ch);
        // A capital after an apostrophe is kept, so "O'Neil" stays as it is, while "o'neil"
        // becomes "O'neil".
        if (Base::Text::IsUpper(ch) && pos > 0 && at(pos - 1) != U' ' && at(pos - 1) != U'\'')
          return Base::Text::ToLower(ch);
        return ch;
      }
      // No two spaces or apostrophes next to each other.
      const bool besideGap = (pos > 0 && (at(pos - 1) == U' ' || at(pos - 1) == U'\'')) ||
                             (pos < length && (at(pos) == U' ' || at(pos) == U'\''));
      // The text may hold one apostrophe in all; spaces may recur, but none is accepted at
      // position 0.
      if (ch == U'\'' && !Contains(text, U'\'') && !besideGap) return ch;
      if (ch == U' ' && pos != 0 && !besideGap) return ch;
      return 0;
    }
    case CharacterValidation::EmailAddress: {
      if ((ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9'))
        return ch;
      if (ch == U'@' && !Contains(text, U'@')) return ch;
      if (Contains(kEmailSpecialCharacters, ch)) return ch;
      if (ch == U'.') {
        // Not next to another dot on either side of the insertion point.
        const char32_t before = pos > 0 && pos <= length ? at(pos - 1) : U' ';
        // Beyond either end the neighbour counts as something other than a dot, so a dot may come
        // first or last. Setting "a..b" keeps "a.b".
        const char32_t after = pos >= 0 && pos < length ? at(pos) : U'\n';
        if (before != U'.' && after != U'.') return ch;
      }
      return 0;
    }
    case CharacterValidation::None:
      break;
  }
  return ch;
}

// ---- focus --------------------------------------------------------------------------------------

void InputFieldBase::ActivateInputField() {
  if (!HasTextComponent() || !IsActive() || !IsInteractable()) return;
  // Only a request, carried out by LateUpdate. OnSelect also comes through here, and waiting keeps
  // a new selection change from starting inside that event.
  shouldActivateNextUpdate_ = true;
}

void InputFieldBase::ActivateInputFieldInternal() {
  Ref<EventSystem> system = EventSystem::Current();
  if (!system) return;
  // Selecting the object can lead to OnSelect and a second request. By the next LateUpdate
  // allowInput_ is set, so that request is dropped.
  if (system->CurrentSelectedGameObject() != GameObject())
    system->SetSelectedGameObject(GameObject());
  allowInput_ = true;
  // Kept so that Escape can bring the text back. The cancel flag is cleared with it, or an earlier
  // Escape would undo this edit too.
  originalText_ = text_;
  wasCanceled_ = false;
  SelectAll();
  UpdateLabel();
}

void InputFieldBase::DeactivateInputField() {
  if (!allowInput_) return;
  // Cleared before any handler runs, so a handler that deselects or disables the field returns at
  // the check above instead of ending the edit twice.
  allowInput_ = false;
  if (HasTextComponent() && IsInteractable()) {
    // The old text is restored before the event, so end-edit handlers receive the original after a
    // cancel.
    if (wasCanceled_) SetText(originalText_);
    onEndEdit_.Invoke(text_);
    caretPosition_ = caretSelectPosition_ = 0;
  }
  UpdateLabel();
}

void InputFieldBase::LateUpdate() {
  if (shouldActivateNextUpdate_) {
    shouldActivateNextUpdate_ = false;
    // A focused field ignores the request; activating it again would select everything and replace
    // the text kept for Escape.
    if (!allowInput_) ActivateInputFieldInternal();
  }
}

void InputFieldBase::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputFieldBase::OnDisable() {
  // Ends the edit before the base class handles the disabling.
  DeactivateInputField();
  Selectable::OnDisable();
}

bool InputFieldBase::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() &&
         eventData.Button() == PointerEventData::InputButton::Left && HasTextComponent();
}

void InputFieldBase::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  if (Ref<EventSystem> system = EventSystem::Current())
    system->SetSelectedGameObject(GameObject(), &eventData);
  // Selecting the field above only requests focus, so allowInput_ still tells whether it was being
  // edited before this press. A first press therefore leaves the caret to SelectAll in LateUpdate.
  const bool hadFocusBefore = allowInput_;
  Selectable::OnPointerDown(eventData);
  // A press on a focused field puts the caret at the end (there is no hit test on the glyphs).
  if (hadFocusBefore) caretPosition_ = caretSelectPosition_ = Length();
  UpdateLabel();
  eventData.Use();
}

void InputFieldBase::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputFieldBase::OnSubmit(BaseEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  // Return ends an edit without deselecting the object, so a later submit can start editing again.
  if (!allowInput_) shouldActivateNextUpdate_ = true;
}

void InputFieldBase::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputFieldBase::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

// ---- editing ------------------------------------------------------------------------------------

void InputFieldBase::OnUpdateSelected(BaseEventData& eventData) {
  if (!allowInput_) return;
  // Command keys go first: when Return or Escape finishes the edit, characters typed in the same
  // frame are not added.
  const EditState state = KeyPressed();
  if (state == EditState::Finish) {
    DeactivateInputField();
  } else if (allowInput_) {
    // The flag is tested again because a value-changed handler called from KeyPressed may have
    // ended the edit.
    const std::u32string typed = DecodeUtf8(Input::InputString());
    if (!typed.empty()) Append(typed);
  }
  UpdateLabel();
  // A focused field keeps the keys to itself.
  eventData.Use();
}

InputFieldBase::EditState InputFieldBase::KeyPressed() {
  const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  if (Input::GetKeyDown(KeyCode::Delete)) ForwardSpace();
  if (Input::GetKeyDown(KeyCode::LeftArrow)) {
    // Without shift, an arrow key collapses a selection to its edge instead of stepping. With 2 to
    // 5 selected, Left goes to 2 and Right to 5, whichever end is the moving one.
    if (HasSelection() && !shift)
      MoveCaret(std::min(caretPosition_, caretSelectPosition_), false);
    else
      MoveCaret(caretSelectPosition_ - 1, shift);
  }
  if (Input::GetKeyDown(KeyCode::RightArrow)) {
    if (HasSelection() && !shift)
      MoveCaret(std::max(caretPosition_, caretSelectPosition_), false);
    else
      MoveCaret(caretSelectPosition_ + 1, shift);
  }
  if (Input::GetKeyDown(KeyCode::Home)) MoveCaret(0, shift);
  if (Input::GetKeyDown(KeyCode::End)) MoveCaret(Length(), shift);
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    // Only MultiLineNewline takes Return as text. Otherwise submit handlers run here, before the
    // end-edit event that follows from Finish.
    if (lineType_ != LineType::MultiLineNewline) {
      onSubmit_.Invoke(text_);
      return EditState::Finish;
    }
    Append(U'\n');
  }
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Only marks the edit as cancelled; DeactivateInputField puts the text back.
    wasCanceled_ = true;
    return EditState::Finish;
  }
  return EditState::Continue;
}

// Extending leaves caretPosition_ in place: from 2, moving right twice with shift gives 2 and 4.
// Positions outside the text are clamped to its ends.
void InputFieldBase::MoveCaret(int position, bool extendSelection) {
  const int clamped = std::clamp(position, 0, Length());
  caretSelectPosition_ = clamped;
  if (!extendSelection) caretPosition_ = clamped;
}

void InputFieldBase::SetCaretPosition(int position) { MoveCaret(position, false); }

void InputFieldBase::SelectAll() {
  // The moving end is at the start, so in "abc" shift and Right leave "bc" selected.
  caretPosition_ = Length();
  caretSelectPosition_ = 0;
}

void InputFieldBase::Append(std::u32string_view input) {
  if (readOnly_) return;
  for (char32_t c : input) {
    // Control characters other than line breaks and tabs do not type; a single line takes no
    // line break or tab.
    if (c == 127 || (c < 0x20 && c != U'\n' && c != U'\t' && c != U'\r')) continue;
    if (!MultiLine() && (c == U'\t' || c == U'\r' || c == U'\n')) continue;
    // Typed line breaks are thus stored in a single form.
    if (c == U'\r') c = U'\n';
    // Each character is checked on its own, so a refused one does not stop those after it.
    Append(c);
  }
}

void InputFieldBase::Append(char32_t c) {
  if (readOnly_) return;
  const std::u32string text = DecodeUtf8(text_);
  // The lower end is where the character lands once the selection is gone, whichever way it was
  // made.
  const int insertionPoint = std::min(caretPosition_, caretSelectPosition_);
  if (onValidateInput_)
    c = onValidateInput_(text_, insertionPoint, c);
  else if (characterValidation_ != CharacterValidation::None)
    c = Validate(text, insertionPoint, c);
  // Returning before Insert leaves the selection untouched when the character is refused.
  if (c == 0) return;
  Insert(c);
}

void InputFieldBase::Insert(char32_t c) {
  if (readOnly_) return;
  // Done before the limit is tested, so a full field can still replace text: with a limit of 3 and
  // "b" selected in "abc", typing x gives "axc".
  DeleteSelection();
  if (characterLimit_ > 0 && Length() >= characterLimit_) return;
  std::u32string text = DecodeUtf8(text_);
  const int at = std::clamp(caretPosition_, 0, static_cast<int>(text.size()));
  text.insert(text.begin() + at, c);
  text_ = EncodeUtf8(text);
  caretPosition_ = caretSelectPosition_ = at + 1;
  SendOnValueChanged();
}

// Sends no change event; callers do so after their own step, so replacing a selection by typing
// notifies once. With ends 4 and 1, "hello" becomes "ho" and the caret goes to 1.
void InputFieldBase::DeleteSelection() {
  if (readOnly_ || !HasSelection()) return;
  std::u32string text = DecodeUtf8(text_);
  const int length = static_cast<int>(text.size());
  const int from = std::clamp(std::min(caretPosition_, caretSelectPosition_), 0, length);
  const int to = std::clamp(std::max(caretPosition_, caretSelectPosition_), 0, length);
  text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  text_ = EncodeUtf8(text);
  caretPosition_ = caretSelectPosition_ = from;
}

void InputFieldBase::Backspace() {
  if (readOnly_) return;
  if (HasSelection()) {
    DeleteSelection();
    SendOnValueChanged();
    return;
  }
  if (caretPosition_ <= 0) return;
  std::u32string text = DecodeUtf8(text_);
  // The stored position may lie past the end of the text, so it is limited before use.
  const int at = std::min(caretPosition_, static_cast<int>(text.size()));
  if (at <= 0) return;
  // Removes one code point: a letter followed by a separate combining accent takes two presses.
  text.erase(static_cast<std::size_t>(at - 1), 1);
  text_ = EncodeUtf8(text);
  caretPosition_ = caretSelectPosition_ = at - 1;
  SendOnValueChanged();
}

void InputFieldBase::ForwardSpace() {
  if (readOnly_) return;
  if (HasSelection()) {
    DeleteSelection();
    SendOnValueChanged();
    return;
  }
  std::u32string text = DecodeUtf8(text_);
  // Nothing follows the caret at the end of the text. Elsewhere the caret stays put: at 1 in
  // "abc", the result is "ac" with the caret still at 1.
  if (caretPosition_ < 0 || caretPosition_ >= static_cast<int>(text.size())) return;
  text.erase(static_cast<std::size_t>(caretPosition_), 1);
  text_ = EncodeUtf8(text);
  SendOnValueChanged();
}

void InputFieldBase::SendOnValueChanged() { onValueChanged_.Invoke(text_); }

void InputFieldBase::UpdateLabel() {
  if (!HasTextComponent()) return;
  const bool isEmpty = text_.empty();
  // The placeholder shows only while the text is empty, focused or not.
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(isEmpty);
  // A password shows one mask character per code point, so an accented letter of two bytes still
  // gives one. Only the label is masked; text_ and the events carry the real text.
  if (inputType_ == InputType::Password)
    SetLabelText(EncodeUtf8(std::u32string(static_cast<std::size_t>(Length()), AsteriskChar())));
  else
    SetLabelText(text_);
}

}  // namespace Platform
