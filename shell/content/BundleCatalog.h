#pragma once
// What the account needs of the bundle manager, narrowed to its two calls until content
// delivery stands: the languages a content is available in, and the address of the content
// bundles' server from the server settings. A service of the "Permanent" layer when present;
// without it the account treats every language as it stands.

#include <optional>
#include <string>
#include <vector>

#include "framework/core/services/IService.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::App {

class IBundleCatalog : public virtual Quarn::Service::IService {
 public:
  // The language names available for the content; none when it lists none.
  virtual std::optional<std::vector<std::string>> GetAvailableLanguages(GameContentId id) = 0;
  virtual void SetServerConfigRemoteBundlesUri(const std::string& uri) = 0;
};

}  // namespace Velmoor::App
