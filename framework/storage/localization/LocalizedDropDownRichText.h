#pragma once
// Shows one localisation key per option of the rich-text drop-down on its own object. A
// right-to-left option text is written in its display form (RightToLeftText::DisplayForm): the
// item and caption labels have no right-to-left flag, and the form keeps them from reordering
// it a second time. The option list opens and closes without fading; while it is open, its
// items show a new text at once.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class RichTextDropdown;
}

namespace Quarn::Engine::Localization {

class LanguageInfo;

class LocalizedDropDownRichText final : public Platform::MonoBehaviour {
 public:
  LocalizedDropDownRichText() = default;

  const std::vector<std::string>& Keys() const noexcept { return keys_; }
  void SetKeys(std::vector<std::string> keys);
  void OnEditorButtonClicked() { UpdateText(true); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);
  void UpdateText(bool forceUpdate);

  std::vector<std::string> keys_;
  bool removeTags_ = false;
  Platform::Ref<Platform::RichTextDropdown> dropdown_;
  std::shared_ptr<LanguageInfo> currentLanguage_;
  bool forceUpdate_ = false;
};

}  // namespace Quarn::Engine::Localization
