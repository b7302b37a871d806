#pragma once
// A menu entry that opens another installed app, or its store page when the app is missing.

#include <string>

#include "shell/content/AppContentBase.h"

namespace Velmoor::App {

struct ExternalAppInfo {
  std::string BundleId;
  std::string CustomUrlScheme;
  // The other mobile platform's store page; not used on this platform.
  std::string AppStoreUrl;
  std::string GooglePlayUrl;

  bool operator==(const ExternalAppInfo&) const = default;
};

class AppURLContent final : public AppContentBase {
 public:
  AppURLContent() = default;

  const ExternalAppInfo& GetExternalAppInfo() const noexcept { return _externalAppInfo; }
  bool HasSavedData() override { return false; }
  void ClearSavedData(FunvaleAccount&) override {}

  ExternalAppInfo _externalAppInfo;
};

}  // namespace Velmoor::App
