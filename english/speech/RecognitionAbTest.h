#pragma once
// The speech A/B test: the account's option for the set "Recognition" read as the tweaks that
// every recording request carries, a debug button that drops the choice, and the test id for
// analytics. A service of the English game's layer.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Delegate.h"
#include "english/speech/RecognitionAbTestSettings.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App {
class FunvaleAccount;
class DebugMenuController;
class DebugButtonController;
}  // namespace Velmoor::App

namespace Velmoor::App::Wordvale {

class RecognitionAbTest final : public Quarn::Service::ServiceBase,
                                public std::enable_shared_from_this<RecognitionAbTest> {
 public:
  static constexpr const char* RecognitionAbTestName = "Recognition";
  static constexpr std::string_view TidKey = "TweakAudioForAlternativeLanguageTid=";

  // `setTestId` reports the test id to the English game's analytics (none: only logged).
  explicit RecognitionAbTest(Base::Action<const std::string&> setTestId = {})
      : setTestId_(std::move(setTestId)) {}

  // Takes the account (and the debug menu, when there is one, for its reset button).
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "RecognitionAbTest"; }

  // Fresh on every read.
  RecognitionAbTestSettings Settings() const;
  void Reset();
  void UpdateStatusAfterUserLoad();

  // The tweaks an option text asks for; all off for none.
  static RecognitionAbTestSettings FromOption(const std::optional<std::string>& option);
  // The phrase id after TidKey up to the next ";" (else "}"); the default without key or end.
  static std::string GetTweakAudioTid(const std::optional<std::string>& option);

 protected:
  void OnDispose() override;
  std::weak_ptr<RecognitionAbTest> Weak() { return weak_from_this(); }

 private:
  std::shared_ptr<FunvaleAccount> account_;
  std::shared_ptr<DebugMenuController> debugMenu_;
  std::shared_ptr<DebugButtonController> resetButton_;
  Base::Action<const std::string&> setTestId_;
};

}  // namespace Velmoor::App::Wordvale
