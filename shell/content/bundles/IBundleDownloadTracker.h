#pragma once
// Where the asset manager reports each finished bundle download for analytics: the bundle's
// name, the bytes received and the seconds it took. A service of the "Permanent" layer when the
// analytics hub provides it; without one nothing is reported.

#include <cstdint>
#include <string>

#include "framework/core/services/IService.h"

namespace Brisola::Funvale::AssetBundles {

class IBundleDownloadTracker : public virtual Quarn::Service::IService {
 public:
  virtual void TrackBundleDownloaded(const std::string& bundleName, std::int64_t bytes,
                                     float seconds) = 0;
};

}  // namespace Brisola::Funvale::AssetBundles
