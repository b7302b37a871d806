#pragma once
// A menu entry that opens another installed app, or its store page when it is not installed.
// It keeps no saves of its own.

#include <string>

#include "shell/content/AppContentBase.h"

namespace Velmoor::App {

struct ExternalAppInfo {
  std::string BundleId;
  std::string CustomUrlScheme;
  std::string AppStoreUrl;
  std::string GooglePlayUrl;

  bool operator==(const ExternalAppInfo&) const = default;
};

class AppURLContent : public AppContentBase {
 public:
  AppURLContent() = default;

  const App::ExternalAppInfo& ExternalAppInfo() const noexcept { return _externalAppInfo; }
  bool HasSavedData() override { return false; }
  void ClearSavedData(FunvaleAccount&) override {}

  // The document's fields.
  App::ExternalAppInfo _externalAppInfo;
};

// A content kind of its own without members (a crossroad of other contents).
class CrossroadContent : public AppContentBase {
 protected:
  CrossroadContent() = default;
};

}  // namespace Velmoor::App
