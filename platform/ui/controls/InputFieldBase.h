#pragma once
// The editing side shared by the input fields (InputField over the plain label, RichTextInputField
// over the rich-text label): the text with its limit and validation, the content types, the caret
// and selection, the keyboard, and the events.
//
// Focus: selecting the field (a press on it, a click, submit, or ActivateInputField) focuses it at
// the next LateUpdate, with all its text selected; losing the selection ends the edit. While
// focused, each frame's typed text (Input::InputString) is validated and inserted at the caret
// (replacing the selection), and Backspace, Delete, the arrows (Shift extends the selection),
// Home and End edit and move. Return / keypad Enter in a single-line field (or multi-line
// submit) raises onSubmit and ends the edit; Escape ends it and restores the text it started
// with. Ending an edit raises onEndEdit with the text. onValueChanged follows every change of the
// text. Lengths, the limit and caret positions count code points.
//
// Validation per character: Integer (digits, a leading minus), Decimal (the same plus one '.' or
// ','), Alphanumeric (ASCII letters and digits), Name (letters, capitalised after a space; single
// spaces and one apostrophe between words), EmailAddress (ASCII letters, digits, one '@', the
// specials !#$%&'*+-/=?^_`{|}~, and dots that do not stand next to another dot). A custom
// validator (onValidateInput) replaces the built-in one; returning 0 rejects the character.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/assets/InspectorEvent.h"
#include "platform/ui/controls/Selectable.h"

namespace Platform {

class Graphic;

class InputFieldBase : public Selectable,
                       public IUpdateSelectedHandler,
                       public IPointerClickHandler,
                       public ISubmitHandler {
 public:
  enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9
  };
  enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
  enum class CharacterValidation {
    None = 0,
    Integer = 1,
    Decimal = 2,
    Alphanumeric = 3,
    Name = 4,
    EmailAddress = 5
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

  using SubmitEvent = InspectorEvent<std::string>;
  using OnChangeEvent = InspectorEvent<std::string>;
  // (text so far, insertion index, character) -> the character to insert, or 0 to reject it.
  using OnValidateInput = std::function<char32_t(const std::string& text, int index, char32_t c)>;

  const std::string& Text() const noexcept { return text_; }
  // Validated and cut to the limit (and to one line for single-line fields); onValueChanged runs
  // when the text changes.
  void SetText(std::string_view value) { SetTextInternal(value, true); }
  void SetTextWithoutNotify(std::string_view value) { SetTextInternal(value, false); }

  ContentType GetContentType() const noexcept { return contentType_; }
  // Sets line type, input type and validation to match (except Custom).
  void SetContentType(ContentType type);
  InputType GetInputType() const noexcept { return inputType_; }
  void SetInputType(InputType type);
  LineType GetLineType() const noexcept { return lineType_; }
  void SetLineType(LineType type);
  CharacterValidation GetCharacterValidation() const noexcept { return characterValidation_; }
  void SetCharacterValidation(CharacterValidation validation);
  // 0: no limit. A new limit does not cut the present text.
  int CharacterLimit() const noexcept { return characterLimit_; }
  void SetCharacterLimit(int limit);
  bool ReadOnly() const noexcept { return readOnly_; }
  void SetReadOnly(bool value) noexcept { readOnly_ = value; }
  char32_t AsteriskChar() const noexcept { return static_cast<char32_t>(asteriskChar_); }
  void SetAsteriskChar(char32_t c);
  bool MultiLine() const noexcept { return lineType_ != LineType::SingleLine; }
  Ref<Graphic> Placeholder() const noexcept { return placeholder_; }
  void SetPlaceholder(Ref<Graphic> placeholder);
  const OnValidateInput& GetOnValidateInput() const noexcept { return onValidateInput_; }
  void SetOnValidateInput(OnValidateInput validator) { onValidateInput_ = std::move(validator); }

  OnChangeEvent& OnValueChanged() noexcept { return onValueChanged_; }
  SubmitEvent& OnEndEdit() noexcept { return onEndEdit_; }
  SubmitEvent& OnSubmit() noexcept { return onSubmit_; }

  bool IsFocused() const noexcept { return allowInput_; }
  // Caret and selection, in code points (equal when nothing is selected).
  int CaretPosition() const noexcept { return caretPosition_; }
  void SetCaretPosition(int position);
  int SelectionAnchorPosition() const noexcept { return caretPosition_; }
  int SelectionFocusPosition() const noexcept { return caretSelectPosition_; }
  void SelectAll();

  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  // The built-in check of one character typed at `pos` of `text` (0: rejected).
  char32_t Validate(const std::u32string& text, int pos, char32_t ch) const;

 protected:
  InputFieldBase() = default;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // The label shows `text` (the masked text for passwords).
  virtual bool HasTextComponent() const = 0;
  virtual void SetLabelText(const std::string& text) = 0;
  void UpdateLabel();

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  enum class EditState { Continue, Finish };

  void SetTextInternal(std::string_view value, bool sendCallback);
  void EnforceContentType();
  void SetToCustom();
  void SetToCustomIfContentTypeIsNot(std::initializer_list<ContentType> types);
  void ActivateInputFieldInternal();
  bool MayDrag(const PointerEventData& eventData) const;
  EditState KeyPressed();
  void Append(std::u32string_view input);
  void Append(char32_t c);
  void Insert(char32_t c);
  void DeleteSelection();
  void Backspace();
  void ForwardSpace();
  void MoveCaret(int position, bool extendSelection);
  void SendOnValueChanged();
  bool HasSelection() const noexcept { return caretPosition_ != caretSelectPosition_; }
  int Length() const;

  // Serialized.
  Ref<Graphic> placeholder_;
  ContentType contentType_ = ContentType::Standard;
  InputType inputType_ = InputType::Standard;
  std::uint32_t asteriskChar_ = U'*';  // a code point
  LineType lineType_ = LineType::SingleLine;
  CharacterValidation characterValidation_ = CharacterValidation::None;
  int characterLimit_ = 0;
  SubmitEvent onEndEdit_;
  SubmitEvent onSubmit_;
  OnChangeEvent onValueChanged_;
  std::string text_;
  bool readOnly_ = false;

  OnValidateInput onValidateInput_;
  bool allowInput_ = false;
  bool shouldActivateNextUpdate_ = false;
  bool wasCanceled_ = false;
  std::string originalText_;
  int caretPosition_ = 0;        // where the selection starts (the anchor)
  int caretSelectPosition_ = 0;  // where it ends (the focus)
};

}  // namespace Platform
