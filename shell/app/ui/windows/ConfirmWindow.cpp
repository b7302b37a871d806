/*
 * Fills a confirm window from its controller, switches its buttons and icon, and hands clicks back
 * to the controller as commands. Initialize sets the starting look from the controller's fields;
 * the setters may then replace single parts of it. Buttons, message, icon and labels are mostly
 * optional, so a window layout may leave them out. Some setters take a localization key and others
 * the finished text, which decides whether a string is looked up.
 */
#include "shell/app/ui/windows/ConfirmWindow.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App {

namespace {

using Quarn::Engine::Localization::Localizator;
using Quarn::Engine::Localization::LocalizedRichText;

// A button the layout does not have is skipped, so callers need not check.
void SetShown(const Platform::Ref<AdvancedButton>& button, bool shown) {
  if (button) button->GameObject()->SetActive(shown);
}

// The search goes on behind the inserted text, so a value that contains the pattern is not
// replaced again: "{0}" in "{0}" replaced with "{0}!" gives "{0}!" and stops. An empty pattern
// would match at every position without end, hence the early return.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  if (what.empty()) return text;
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

const char* ButtonName(ConfirmWindowButton button) {
  switch (button) {
    case ConfirmWindowButton::Confirm:
      return "Confirm";
    case ConfirmWindowButton::Cancel:
      return "Cancel";
    case ConfirmWindowButton::Close:
      return "Close";
    case ConfirmWindowButton::Ok:
      return "Ok";
  }
  return "Unknown";
}

}  // namespace

// Reads the controller's fields once, so they have to be set before this runs, as BeginShowModal
// does.
void ConfirmWindowInformer::Initialize(std::shared_ptr<ConfirmWindowController> controller) {
  WindowInformer<ConfirmWindowController>::Initialize(controller);
  if (!controller->ConfirmCaptionTid.empty()) {
    LocalizedRichText::SetText(*_currentCaptionText,
                               Localizator::GetFormattedString(controller->ConfirmCaptionTid));
  } else if (_currentCaptionText) {
    // An empty caption key hides the caption object; SetTitle switches it on again.
    _currentCaptionText.As<Platform::Component>()->GameObject()->SetActive(false);
  }
  if (_currentMessageText) {
    // Without a message key the text is set to empty, which replaces whatever the template held;
    // parameters are then ignored.
    std::string message;
    if (controller->ConfirmMessageTid) {
      message = Localizator::GetFormattedString(*controller->ConfirmMessageTid);
      if (controller->ConfirmMessageParams)
        message = FillParameters(std::move(message), *controller->ConfirmMessageParams);
    }
    LocalizedRichText::SetText(*_currentMessageText, message);
  }
  if (_iconPanel) {
    // The panel stays visible only if the icon is not None and has an entry in _icons. The first
    // matching entry wins over later duplicates.
    _iconPanel->SetActive(controller->Icon != WindowIconType::None);
    bool found = false;
    for (const WindowIcon& icon : _icons) {
      if (icon.IconType != controller->Icon) continue;
      if (_iconImage) _iconImage->SetSprite(icon.Icon);
      found = true;
      break;
    }
    if (!found) _iconPanel->SetActive(false);
  }
  SetShown(_customConfirmButton, false);
}

// Replaces named placeholders: "Need {count} more" with count = 5 becomes "Need 5 more".
// Parameters are applied one after another, so a value that itself contains a later parameter's
// placeholder is filled in too. Placeholders without a parameter stay as they are.
std::string ConfirmWindowInformer::FillParameters(std::string message,
                                                  const MessageParams& parameters) {
  for (const auto& [name, value] : parameters)
    message = ReplaceAll(std::move(message), "{" + name + "}", value);
  return message;
}

// The custom confirm button has no enum value, so ShowButton cannot reach it. Other values give an
// empty reference, which SetShown and SetButtonText both handle.
Platform::Ref<AdvancedButton> ConfirmWindowInformer::ButtonOf(ConfirmWindowButton button) const {
  switch (button) {
    case ConfirmWindowButton::Confirm:
      return _confirmButton;
    case ConfirmWindowButton::Cancel:
      return _cancelButton;
    case ConfirmWindowButton::Close:
      return _closeButton;
    case ConfirmWindowButton::Ok:
      return _okButton;
  }
  return {};
}

void ConfirmWindowInformer::HideButtons() {
  SetShown(_okButton, false);
  SetShown(_closeButton, false);
  SetShown(_cancelButton, false);
  SetShown(_confirmButton, false);
  SetShown(_customConfirmButton, false);
}

void ConfirmWindowInformer::ShowButton(ConfirmWindowButton button) {
  SetShown(ButtonOf(button), true);
}

// Changes the label of the regular confirm button by key. The separate custom button is filled by
// SetCustomOKButtonText.
void ConfirmWindowInformer::SetCustomConfirmButtonText(const std::string& tid) {
  if (!_confirmButtonLocalizedText) return;
  // A new key is shown at the label's next update.
  _confirmButtonLocalizedText->SetKey(tid);
}

void ConfirmWindowInformer::SetButtonText(ConfirmWindowButton button, const std::string& tid,
                                          const std::vector<std::string>& parameters) {
  Platform::Ref<AdvancedButton> target;
  // Close is left out, so asking for its text ends in the logged error below and changes nothing.
  if (button == ConfirmWindowButton::Ok || button == ConfirmWindowButton::Cancel ||
      button == ConfirmWindowButton::Confirm)
    target = ButtonOf(button);
  Platform::Ref<LocalizedRichText> text;
  if (target) text = target->GetComponentInChildren<LocalizedRichText>(true);
  if (!text) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("Не найден текстовый компонент для кнопки {0}", ButtonName(button)));
    return;
  }
  text->SetKey(tid);
  text->SetParameters(parameters, true);
}

// Placeholders are numbered here, not named: "Level {0} of {1}" with "3" and "10" gives "Level 3
// of 10".
void ConfirmWindowInformer::SetTitle(const std::string& tid,
                                     const std::vector<std::string>& parameters) {
  std::string text = Localizator::GetString(tid);
  for (std::size_t i = 0; i < parameters.size(); ++i)
    text = ReplaceAll(std::move(text), "{" + std::to_string(i) + "}", parameters[i]);
  _currentCaptionText->SetText(text);
  _currentCaptionText.As<Platform::Component>()->GameObject()->SetActive(true);
}

// Takes finished text, not a key, and is what makes the custom button visible after Initialize hid
// it. The other buttons keep their state.
void ConfirmWindowInformer::SetCustomOKButtonText(const std::string& text) {
  SetShown(_customConfirmButton, true);
  for (const auto& label : _customConfirmButtonTexts)
    if (label) label->SetText(text);
}

// Overrides the icon chosen in Initialize; an empty sprite hides the panel.
void ConfirmWindowInformer::SetIconImage(const Platform::Ref<Platform::Sprite>& sprite) {
  if (_iconPanel) _iconPanel->SetActive(static_cast<bool>(sprite));
  if (_iconImage) _iconImage->SetSprite(sprite);
}

void ConfirmWindowInformer::SetMessageText(const std::string& text) {
  if (_currentMessageText) _currentMessageText->SetText(text);
}

// As in the other click handlers below, a click without a controller is ignored.
void ConfirmWindowInformer::OnConfirmButtonClicked() {
  if (auto controller = Controller()) controller->CommandConfirm();
}
void ConfirmWindowInformer::OnCancelButtonClicked() {
  if (auto controller = Controller()) controller->CommandCancel();
}
void ConfirmWindowInformer::OnTextClicked() {
  if (auto controller = Controller()) controller->CommandMessageClick();
}
void ConfirmWindowInformer::OnBackgroundClicked() {
  if (auto controller = Controller()) controller->CommandBackgroundClick();
}

// Subscribers are dropped after the base class has closed the window, which also frees what their
// handlers captured, such as the onClosed of ShowCheckConnection.
void ConfirmWindowController::Close() {
  WindowController::Close();
  confirmed_.Clear();
  cancelled_.Clear();
}

}  // namespace Velmoor::App
