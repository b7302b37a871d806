#pragma once
// Puts one of two sibling objects first among its parent's children: the second while the
// current language's name is in Languages, the first otherwise; it acts again only when the
// current language object changes.

#include <memory>
#include <string>
#include <vector>

#include "framework/storage/localization/LocalizedBehaviour.h"

namespace Platform {
class GameObject;
}

namespace Quarn::Engine::Localization {

class LanguageInfo;

class LocalizedSiblingOrderSwitcher final : public LocalizedBehaviour {
 public:
  LocalizedSiblingOrderSwitcher() = default;

 protected:
  void Awake() override { Check(); }
  void OnEnable() override { Check(); }
  void Update() override { Check(); }

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);
  void Check();

  Platform::Ref<Platform::GameObject> sibling1_;
  Platform::Ref<Platform::GameObject> sibling2_;
  std::vector<std::string> languages_;
  std::shared_ptr<LanguageInfo> currentLanguage_;
};

}  // namespace Quarn::Engine::Localization
