/*
 * Ties the debug menu's language buttons to the account's game language. A press only writes the
 * language to the account; the highlight moves when the account reports the change, so changes
 * made elsewhere take the same path. The map of buttons by language name is shared by the rebuild
 * and the highlighting, and disposal undoes what initialization set up.
 */
#include "shell/app/language/DebugLanguageSelector.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/LanguageService.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/Object.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App {

using Quarn::LogUtil;
using Quarn::Engine::Localization::Localizator;
using Quarn::Service::IService;

std::optional<std::string> DebugLanguageSelector::LogName() const {
  static const std::string name = LogUtil::CreateLogPrefix("DebugLanguageSelector");
  return name;
}

// Each service is optional. Without the menu the subscriptions are still made, but a rebuild
// returns at once and the map stays empty.
void DebugLanguageSelector::Initialize() {
  ServiceBase::Initialize();
  _debugMenuController = IService::GetOrNull<DebugMenuController>();
  if (_debugMenuController) {
    _debugMenuController->AddGroup(LanguagesGroupName);
    _debugMenuController->AddButton(LanguagesGroupName, "TIDS",
                                    [this](DebugButtonController&) { ShowTextId(); });
  }
  _account = IService::GetOrNull<FunvaleAccount>();
  // An unset value arrives as an empty string, which the highlighting treats as no language. The
  // handler captures this, so the subscription must end with the service.
  if (_account)
    languageChanged_ =
        _account->GameLanguage().OnChanged().Subscribe([this](auto&, const auto& change) {
          HandleLanguageChanged(change.OldValue.value_or(""), change.NewValue.value_or(""));
        });
  if (const auto languages = IService::GetOrNull<Brisola::Lib::Localization::LanguageService>())
    languagesUpdate_ =
        languages->OnLanguagesUpdate().Subscribe([this] { AddChangeLanguageButtons(); });
}

// The subscriptions end first, so no later event can rebuild or highlight buttons once the group
// is gone.
void DebugLanguageSelector::OnDispose() {
  languageChanged_.Dispose();
  languagesUpdate_.Dispose();
  if (_debugMenuController && _debugMenuController->Groups().count(LanguagesGroupName))
    _debugMenuController->RemoveGroup(LanguagesGroupName);
  _buttons.clear();
  ServiceBase::OnDispose();
}

void DebugLanguageSelector::AddChangeLanguageButtons() {
  if (!_debugMenuController) return;
  // The map holds the handles the menu needs for removal, so it is cleared only afterwards.
  for (const auto& [name, button] : _buttons) _debugMenuController->RemoveButton(button);
  _buttons.clear();
  if (const auto languages = Localizator::Languages()) {
    for (const auto& language : *languages) {
      const std::string name = language->Name();
      // A language known twice keeps its first button.
      if (_buttons.count(name)) continue;
      _buttons[name] = _debugMenuController->AddButton(
          LanguagesGroupName, name, [this, name](DebugButtonController&) {
            std::string message = "Switch language " + name;
            // The corrected name is what gets stored: if the function turns A into B, pressing A
            // stores B, and a resulting change highlights B's button.
            std::string applied = name;
            if (_languageCorrectionFunction) {
              applied = _languageCorrectionFunction(name);
              if (applied != name) message += "Language corrected " + applied + " ";
            }
            LogUtil::Log(*this, message);
            if (_account) _account->SetGameLanguage(applied);
          });
    }
  }
  // New buttons start with plain titles and a rebuild changes no language, so the highlight is put
  // back here.
  if (_account)
    if (const auto stored = _account->GameLanguage().Value(); stored && !stored->empty())
      SetHighlight(*stored, true);
}

void DebugLanguageSelector::HandleLanguageChanged(const std::string& oldValue,
                                                  const std::string& newValue) {
  LogUtil::Log(*this, "Language changed");
  // The old button is reset before the new one is marked, so equal values still end highlighted.
  if (!oldValue.empty()) SetHighlight(oldValue, false);
  SetHighlight(newValue, true);
}

// A language without a button is ignored. The map key stays the plain name, so a highlighted
// button is still found.
void DebugLanguageSelector::SetHighlight(const std::string& language, bool highlighted) {
  if (language.empty()) return;
  const auto found = _buttons.find(language);
  if (found == _buttons.end()) return;
  // The button's title function, not only its text: a refresh of the menu runs the function.
  const std::string title = highlighted ? "<color=yellow>" + language + "</color>" : language;
  found->second->SetTitle([title](DebugControlBase&) { return title; });
  found->second->UpdateTitle();
}

void DebugLanguageSelector::ShowTextId() {
  // The flag flips even when no label is found; only labels found during this press are switched.
  _showTid = !_showTid;
  for (const auto& label :
       Platform::Object::FindObjectsOfType<Quarn::Engine::Localization::LocalizedRichText>())
    label->SwitchShowTids(_showTid);
}

}  // namespace Velmoor::App
