#pragma once
// The base of the app's language service: the languages offered in menus with their flags, and
// the language choice window. The app supplies the implementation.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Object.h"

namespace Platform {
class Sprite;
}

namespace Brisola::Lib::Localization {

class LanguageService : public Quarn::Service::ServiceBase {
 public:
  struct LanguageInfo {
    std::string Name;
    // The language's flag.
    Platform::Ref<Platform::Sprite> Sprite;
  };

  Base::Event<>& OnLanguagesUpdate() noexcept { return onLanguagesUpdate_; }
  void SendUpdateEvent() { onLanguagesUpdate_.Raise(); }

  virtual LanguageInfo GetLanguageInfo(std::string_view language) = 0;
  virtual std::vector<LanguageInfo> GetSupportedLanguages() = 0;
  virtual void ShowChooseLanguageWindow(Base::Action<std::string> chooseAction) = 0;

 protected:
  LanguageService() = default;

 private:
  Base::Event<> onLanguagesUpdate_;
};

}  // namespace Brisola::Lib::Localization
