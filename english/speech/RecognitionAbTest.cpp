/*
 * Turns the account's option text for the speech test into settings and lets a tester drop the
 * choice. Settings parses the text on each call, so a changed option shows at the next read.
 * Initialize has to run first: without the account Settings gives the defaults and Reset does
 * nothing. Reset removes the choice, then asks the remote service for a user update and logs the
 * option held afterwards.
 */
#include "english/speech/RecognitionAbTest.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::App::Wordvale {

RecognitionAbTestSettings RecognitionAbTest::FromOption(const std::optional<std::string>& option) {
  RecognitionAbTestSettings settings;
  if (option) {
    // A plain, case-sensitive search anywhere in the text: "UseAlternativeLanguages=True" switches
    // the flag on, "=true" leaves it off.
    const auto has = [&option](std::string_view flag) {
      return option->find(flag) != std::string::npos;
    };
    settings.UseAlternativeLanguages = has("UseAlternativeLanguages=True");
    settings.TweakAudioForAlternativeLanguage = has("TweakAudioForAlternativeLanguage=True");
    settings.TweakAudioNormalizeAndDuplicate = has("TweakAudioNormalizeAndDuplicate=True");
  }
  settings.TweakAudioForAlternativeLanguageTid = GetTweakAudioTid(option);
  return settings;
}

// With "{TweakAudioForAlternativeLanguageTid=Say_A;X=1}" the id starts after the "=" and ends at
// the ";", giving "Say_A". The "}" is looked for only when no ";" follows the key, as when the id
// comes last. A key directly followed by ";" gives an empty id, not the default.
std::string RecognitionAbTest::GetTweakAudioTid(const std::optional<std::string>& option) {
  if (!option) return RecognitionAbTestSettings::DefaultTweakAudioTid;
  const std::size_t key = option->find(TidKey);
  if (key == std::string::npos) return RecognitionAbTestSettings::DefaultTweakAudioTid;
  const std::size_t start = key + TidKey.size();
  std::size_t end = option->find(';', start);
  if (end == std::string::npos) end = option->find('}', start);
  if (end == std::string::npos) return RecognitionAbTestSettings::DefaultTweakAudioTid;
  return option->substr(start, end - start);
}

void RecognitionAbTest::Initialize() {
  account_ = IService::Get<FunvaleAccount>();
  debugMenu_ = IService::GetOrNull<DebugMenuController>();
  if (debugMenu_) {
    // The menu holds this handler, so a weak reference keeps the button from prolonging the
    // service's life.
    const std::weak_ptr<RecognitionAbTest> weak = Weak();
    resetButton_ = debugMenu_->AddButton(DebugMenuController::DebugResetGroup,
                                         "RecognitionAbTest Reset", [weak](DebugButtonController&) {
                                           if (const auto self = weak.lock()) self->Reset();
                                         });
  }
}

void RecognitionAbTest::OnDispose() {
  if (debugMenu_ && resetButton_) debugMenu_->RemoveButton(resetButton_);
  resetButton_.reset();
}

RecognitionAbTestSettings RecognitionAbTest::Settings() const {
  return FromOption(account_ ? account_->GetAbTestSelectedOptionBySetName(RecognitionAbTestName)
                             : std::nullopt);
}

void RecognitionAbTest::Reset() {
  if (!account_) return;
  account_->RemoveAbTest(RecognitionAbTestName);
  const auto remote = IService::GetOrNull<Rarerar::Remote::RemoteService>();
  if (!remote) return;
  // The log waits for the update's callback, so it shows the option the account holds by then, or
  // nothing after the colon if there is none.
  remote->ForceUpdateUser([weak = Weak()](Rarerar::Remote::IRemoteCommand&) {
    const auto self = weak.lock();
    if (!self || !self->account_) return;
    Quarn::LogUtil::Log(
        *self, "Recognition AbTest: " +
                   self->account_->GetAbTestSelectedOptionBySetName(RecognitionAbTestName)
                       .value_or(""));
  });
}

void RecognitionAbTest::UpdateStatusAfterUserLoad() {
  Quarn::LogUtil::Log(*this, "UpdateStatusAfterUserLoad");
  const std::optional<std::string> id =
      account_ ? account_->GetAbTestId(RecognitionAbTestName) : std::nullopt;
  // Without an id the callback is not called, so analytics keeps whatever it had.
  if (!id) {
    Quarn::LogUtil::Log(*this, "Set RecognitionAbTestId unavailable");
    return;
  }
  Quarn::LogUtil::Log(*this, "Set RecognitionAbTestId " + *id);
  if (setTestId_) setTestId_(*id);
}

}  // namespace Velmoor::App::Wordvale
