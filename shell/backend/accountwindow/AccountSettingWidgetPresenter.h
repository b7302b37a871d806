#pragma once
// The "Settings" tab ("Prefabs/UI/Account/AccountSettingWidget"): the interface language (its name
// and flag, a button to the language chooser), the sound switch and the difficulty as one of
// several age steps. A chosen language goes to the account (current, reported, sent to the
// server; also when it is the current one); the sound switch is the stored sound flag and the
// music follows it at once; a step turned on sets the child's age to the step's age. Opening the
// tab turns on the oldest step not older than the child (none when all are older).

#include <string>
#include <vector>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/backend/accountwindow/TabbedWindowContentWidgetBase.h"

namespace Velmoor::App {
class IOSStyleToggleComponent;
}

namespace Velmoor::Rarerar::Account {

class AccountSettingWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  struct Difficulty {
    std::int32_t Age = 0;
    Platform::Ref<App::IOSStyleToggleComponent> Toggle;
  };

  Platform::Ref<Platform::ToggleGroup> DifficultiesToggleGroup;
  std::vector<Difficulty> Difficulties;  // youngest first
  Platform::Ref<Platform::RichTextUI> LanguageName;
  Platform::Ref<Platform::Image> LanguageImage;
  Platform::Ref<AdvancedButton> LanguageButton;
  Platform::Ref<App::IOSStyleToggleComponent> SoundButton;
};

class AccountSettingWidgetPresenter final : public TabbedWindowContentWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountSettingWidget";

  AccountSettingWidgetPresenter(Platform::Ref<Platform::GameObject> view, std::string tabName)
      : TabbedWindowContentWidgetBase(std::move(view), std::move(tabName)) {}

  // The key pattern of the language names, for the localisation key scanner.
  static std::vector<std::string> GetTidsForLocalizatorDetective() { return {"Language_*"}; }

  void UpdateLanguage();
  void UpdateSoundToggle();
  void SoundToggleChanged(bool isOn);
  void UpdateDifficulties();
  void OnLanguageChosen(const std::string& language);

 protected:
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;

 private:
  Platform::Ref<AccountSettingWidgetHierarchy> hierarchy_;
};

}  // namespace Velmoor::Rarerar::Account
