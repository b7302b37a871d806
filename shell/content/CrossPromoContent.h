#pragma once
// A menu wagon that promotes another app of the maker (AppId in the account's cross-promotion
// settings). The wagon's button shows "play" when that app is installed, its logo otherwise. It
// keeps no saves of its own.

#include <string>

#include "framework/engine/assets/AssetReference.h"
#include "shell/content/AppContentBase.h"

namespace Velmoor::App {

class CrossPromoContent : public AppContentBase {
 public:
  CrossPromoContent() = default;

  const std::string& AppId() const noexcept { return _appId; }
  const Quarn::Engine::AssetReference<Platform::GameObject>& CustomViewPath() const noexcept {
    return _customViewPath;
  }
  // The first configured cross-promotion content of that app; none when absent.
  static Platform::Ref<CrossPromoContent> GetContent(const std::string& appId);
  // By the app's URL scheme, through the cross-promotion service (false without it).
  bool IsAppInstalled() const;
  // Sets slot "ButtonIco" of the first skeleton animation below the wagon to "ButtonPlay" when
  // the app is installed, else to "ButtonLogo".
  void UpdateWagon(const Platform::Ref<Platform::GameObject>& wagonObject) const;

  bool HasSavedData() override { return false; }
  void ClearSavedData(FunvaleAccount&) override {}

  // The document's fields.
  std::string _appId;
  Quarn::Engine::AssetReference<Platform::GameObject> _customViewPath;
};

}  // namespace Velmoor::App
