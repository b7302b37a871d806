#pragma once
// A menu wagon that promotes another app of the maker, named by its id in the account's
// cross-promotion apps.

#include <string>

#include "shell/content/AppContentBase.h"

namespace Velmoor::App {

class CrossPromoContent final : public AppContentBase {
 public:
  CrossPromoContent() = default;

  const std::string& AppId() const noexcept { return _appId; }
  // The first configured promotion wagon for the app id; none without one.
  static Platform::Ref<CrossPromoContent> GetContent(const std::string& appId);
  // Whether the promoted app is installed (by its package, through the cross-promotion service).
  bool IsAppInstalled() const;
  bool HasSavedData() override { return false; }
  void ClearSavedData(FunvaleAccount&) override {}

  std::string _appId;
};

}  // namespace Velmoor::App
