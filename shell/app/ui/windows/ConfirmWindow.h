#pragma once
// The app's one modal message box: a caption, a message with named parameters ("{name}" replaced
// by its value, in the parameters' order), an optional icon, four standard buttons and a custom
// one. The root UI controller opens it (BeginShowModal, ShowCheckConnection) and hands the
// controller to the caller, who decides what each button does: confirm, cancel, message and
// background only raise events, the close button closes the window. Closing drops the Confirmed
// and Cancelled handlers (MessageClicked and BackgroundClicked keep theirs).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/app/ui/root/IUIController.h"

class AdvancedButton;

namespace Platform {
class Image;
class RichTextUI;
class Sprite;
}  // namespace Platform

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App {

enum class ConfirmWindowButton : std::int32_t { Confirm = 0, Cancel = 1, Close = 2, Ok = 3 };

enum class WindowIconType : std::int32_t {
  None = 0,
  Dissapointed = 1,
  SaveFile = 2,
  Microphone = 3,
  Wifi = 4,
  MediaGallery = 5,
  Speaker = 6
};

struct WindowIcon {
  WindowIconType IconType = WindowIconType::None;
  Platform::Ref<Platform::Sprite> Icon;
};

class ConfirmWindowController;

class ConfirmWindowInformer final : public WindowInformer<ConfirmWindowController> {
 public:
  ConfirmWindowInformer() = default;

  // Binds the controller and shows its caption, message and icon; hides the custom button.
  void Initialize(std::shared_ptr<ConfirmWindowController> controller) override;

  // The OK, close, cancel, confirm and custom confirm buttons, each when present.
  void HideButtons();
  void ShowButton(ConfirmWindowButton button);
  void SetCustomConfirmButtonText(const std::string& tid);
  // "Не найден текстовый компонент для кнопки {0}" for Close and for a button without a
  // localised text.
  void SetButtonText(ConfirmWindowButton button, const std::string& tid,
                     const std::vector<std::string>& parameters);
  void SetTitle(const std::string& tid, const std::vector<std::string>& parameters);
  void SetCustomOKButtonText(const std::string& text);
  void SetIconImage(const Platform::Ref<Platform::Sprite>& sprite);
  void SetMessageText(const std::string& text);
  // Every "{" + name + "}" replaced by its value, entry by entry in order.
  static std::string FillParameters(std::string message, const MessageParams& parameters);

  // The templates' button targets.
  void OnConfirmButtonClicked();
  void OnCancelButtonClicked();
  void OnTextClicked();
  void OnBackgroundClicked();
  void CommandSetBackgroundIsCloseButton() {}

  const Platform::Ref<Platform::RichTextUI>& MessageText() const noexcept {
    return _currentMessageText;
  }
  const Platform::Ref<Platform::RichTextUI>& CaptionText() const noexcept {
    return _currentCaptionText;
  }
  const Platform::Ref<Platform::GameObject>& IconPanel() const noexcept { return _iconPanel; }
  Platform::Ref<AdvancedButton> ButtonOf(ConfirmWindowButton button) const;

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::RichTextUI> _currentCaptionText;
  Platform::Ref<Platform::RichTextUI> _currentMessageText;
  Platform::Ref<Platform::GameObject> _iconPanel;
  Platform::Ref<Platform::Image> _iconImage;
  std::vector<WindowIcon> _icons;
  Platform::Ref<AdvancedButton> _closeButton;
  Platform::Ref<AdvancedButton> _okButton;
  Platform::Ref<AdvancedButton> _confirmButton;
  Platform::Ref<AdvancedButton> _cancelButton;
  Platform::Ref<AdvancedButton> _textButton;
  Platform::Ref<AdvancedButton> _customConfirmButton;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _confirmButtonLocalizedText;
  std::vector<Platform::Ref<Platform::RichTextUI>> _customConfirmButtonTexts;
};

class ConfirmWindowController final
    : public WindowController<ConfirmWindowInformer, ConfirmWindowController> {
 public:
  using Event = Base::Event<ConfirmWindowController&>;

  // Set by the opener before Initialize.
  std::string ConfirmCaptionTid;
  std::optional<std::string> ConfirmMessageTid;
  std::optional<MessageParams> ConfirmMessageParams;
  WindowIconType Icon = WindowIconType::None;

  Event& Confirmed() { return confirmed_; }
  Event& Cancelled() { return cancelled_; }
  Event& MessageClicked() { return messageClicked_; }
  Event& BackgroundClicked() { return backgroundClicked_; }

  void CommandConfirm() { confirmed_.Raise(*this); }
  void CommandCancel() { cancelled_.Raise(*this); }
  void CommandMessageClick() { messageClicked_.Raise(*this); }
  void CommandBackgroundClick() { backgroundClicked_.Raise(*this); }
  void CommandHideButtons() { informer_->HideButtons(); }
  void CommandShowButton(ConfirmWindowButton button) { informer_->ShowButton(button); }
  void CommandSetCustomConfirmButtonText(const std::string& tid) {
    informer_->SetCustomConfirmButtonText(tid);
  }
  void CommandSetButtonText(ConfirmWindowButton button, const std::string& tid,
                            const std::vector<std::string>& parameters = {}) {
    informer_->SetButtonText(button, tid, parameters);
  }
  void CommandSetTitle(const std::string& tid, const std::vector<std::string>& parameters = {}) {
    informer_->SetTitle(tid, parameters);
  }
  void SetCustomOKButtonText(const std::string& text) { informer_->SetCustomOKButtonText(text); }
  // The text as it is, not localised.
  void CommandSetCustomTextMessage(const std::string& message) {
    informer_->SetMessageText(message);
  }

  void Close() override;

 private:
  friend struct ControllerFactory;
  explicit ConfirmWindowController(Platform::Ref<ConfirmWindowInformer> informer)
      : WindowController(std::move(informer)) {}

  Event confirmed_, cancelled_, messageClicked_, backgroundClicked_;
};

}  // namespace Velmoor::App
