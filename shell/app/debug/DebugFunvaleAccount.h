#pragma once
// The debug menu's "Reset" pages (per-content saves, server saves, A/B test choices, rate-us and
// touch-point state, device data, bundles, cached server settings) and its "Test" group (game
// speed, backend server, user deletion, log dumps, onboarding previews, notifications, the
// rate-us prompt, crash tests). Pages are rebuilt whole; buttons added here are removed when the
// service is disposed.
//
// "DELETE USER" asks first and, on Confirm, sends the deletion to the backend while the account
// still holds its tokens; the services are reset when the backend answers (the delete command
// does that), so a refused or failed deletion leaves the account as it was. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Object.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"

namespace Velmoor::App {

class DebugButtonController;
class DebugControlBase;
class DebugMenuController;
class FunvaleAccount;
class FunvaleRemoteService;
class GameContentBase;

class DebugFunvaleAccount final : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* DebugTestGroup = "Test";
  static constexpr const char* Account_DeleteAccount_Tid = "Account_DeleteAccount";
  using ButtonAction = Base::Action<DebugButtonController&>;
  // Opens an onboarding preview with its page ids (portrait, tidemark, personalization); set by
  // the onboarding module. None: the preview buttons say there is none.
  enum class PreviewStyle { Portrait, Tidemark, Personalization };
  static inline Base::Action<PreviewStyle, const std::vector<std::string>&> OnboardingPreview;

  DebugFunvaleAccount() = default;
  ~DebugFunvaleAccount() override;

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "DebugFunvaleAccount"; }

  void CreateResetButtons();
  void AddDevelopResetButtons();
  void CreateTestButtons();
  std::shared_ptr<DebugButtonController> AddResetButton(const std::string& buttonName,
                                                        Base::Action<> action);
  std::shared_ptr<DebugButtonController> AddTestButton(const std::string& buttonName,
                                                       ButtonAction action);
  std::shared_ptr<DebugButtonController> AddTestButton(Base::Func<std::string> title,
                                                       ButtonAction action);
  void CreateContentResetButton(const Platform::Ref<AppContentBase>& content);
  template <class T>
  static std::vector<Platform::Ref<T>> GetGameContents();

  // The next time scale of the game-speed button: 1, 2, 5, 0.25, 1 …
  static float NextTimeScale(float scale);
  // The delete-user confirmation window's Confirm.
  void ConfirmDeleteUser();

 private:
  void CreateContentPage();
  void CreateRemotePage();
  void OpenSubmenu(const std::vector<std::pair<std::string, Base::Action<>>>& buttons);
  void ShowDeleteUserWindow();
  void Preview(PreviewStyle style, const std::vector<std::string>& pageIds);
  std::shared_ptr<DebugButtonController> Keep(std::shared_ptr<DebugButtonController> button);

  std::shared_ptr<DebugMenuController> _debugMenu;
  std::shared_ptr<FunvaleAccount> _account;
  std::shared_ptr<FunvaleRemoteService> _remoteService;
  bool _isTestServer = false;
  std::vector<std::shared_ptr<DebugButtonController>> buttons_;
};

template <class T>
std::vector<Platform::Ref<T>> DebugFunvaleAccount::GetGameContents() {
  std::vector<Platform::Ref<T>> contents;
  const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  if (!config) return contents;
  for (const Platform::Ref<AppContentBase>& content : config->AppContents())
    if (Platform::Ref<T> found = content.template As<T>()) contents.push_back(found);
  return contents;
}

}  // namespace Velmoor::App
