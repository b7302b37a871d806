#pragma once
// The login window: the sign pane, the code pane and the loading pane, and the moves between
// them. Sign pane → (code requested) code pane → (code accepted) loading pane → closed; the
// automatic sign-in-or-up goes from the sign pane straight to loading; a challenge requested
// earlier in this run opens on the code pane; the return button goes back to the sign pane. A
// close button or the background closes the window from any pane, the background not once the
// parent is signed in (nor after ChangeBackgroundLogic).

#include <memory>
#include <string>

#include "shell/app/ui/WindowController.h"
#include "shell/backend/login/LoginAccountV3Informer.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::Rarerar::Account {

class LoadingAccountDataController;
struct LoginAccountV3WindowContext;
class SendAnswerViewController;
class SignViewController;

class LoginAccountV3WindowController final
    : public App::WindowController<LoginAccountV3Informer, LoginAccountV3WindowController> {
 public:
  ~LoginAccountV3WindowController() override;

  void Show();
  void SetReference(std::string reference);
  void HideCloseButton();
  // Either flag stops a tap beside the window from closing it.
  void ChangeBackgroundLogic(bool hide, bool disable);

  const std::shared_ptr<LoginAccountV3WindowContext>& Context() const noexcept { return context_; }
  const std::shared_ptr<SignViewController>& SignView() const noexcept { return signView_; }
  const std::shared_ptr<SendAnswerViewController>& SendAnswerView() const noexcept {
    return sendAnswerView_;
  }

 protected:
  void OnInitialized() override;

 private:
  friend struct App::ControllerFactory;
  explicit LoginAccountV3WindowController(Platform::Ref<LoginAccountV3Informer> informer);

  void OnSignCompleted();
  void OnLoggedIn();
  void OnLoadingDataCompleted();
  void CloseByParent();
  void DisposePanes();
  void ShowSignPane();
  void ShowCodePane();

  std::shared_ptr<LoginAccountV3WindowContext> context_;
  std::shared_ptr<SignViewController> signView_;
  std::shared_ptr<SendAnswerViewController> sendAnswerView_;
  std::shared_ptr<LoadingAccountDataController> loading_;
  bool backgroundCloses_ = true;
};

}  // namespace Velmoor::Rarerar::Account
