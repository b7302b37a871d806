#pragma once
// The debug menu's group "Lang": "TIDS", which makes the localised labels on screen show their
// text ids (a second press, the texts again), and one button per language the localiser knows,
// which switches the account's game language. The language buttons are rebuilt whole at each
// update of the language service's list (none before the first); the stored game language's
// button is highlighted in yellow, whatever changed it. Permanent; main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App {

class DebugButtonController;
class DebugMenuController;
class FunvaleAccount;

class DebugLanguageSelector final : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* LanguagesGroupName = "Lang";
  using Correction = std::function<std::string(const std::string&)>;

  explicit DebugLanguageSelector(Correction languageCorrectionFunction = {})
      : _languageCorrectionFunction(std::move(languageCorrectionFunction)) {}

  std::optional<std::string> LogName() const override;
  void Initialize() override;

  void ShowTextId();
  void SetHighlight(const std::string& language, bool highlighted);
  void AddChangeLanguageButtons();
  const std::map<std::string, std::shared_ptr<DebugButtonController>>& Buttons() const noexcept {
    return _buttons;
  }

 protected:
  void OnDispose() override;

 private:
  void HandleLanguageChanged(const std::string& oldValue, const std::string& newValue);

  std::map<std::string, std::shared_ptr<DebugButtonController>> _buttons;
  Correction _languageCorrectionFunction;
  std::shared_ptr<DebugMenuController> _debugMenuController;
  std::shared_ptr<FunvaleAccount> _account;
  bool _showTid = false;
  Base::Subscription languageChanged_;
  Base::Subscription languagesUpdate_;
};

}  // namespace Velmoor::App
