#pragma once
// Where downloadable bundles of the framework asset manager come from (the account provides it).

#include <string>

#include "framework/core/services/IService.h"

namespace Velmoor::Rarerar::AssetBundles {

class IUpdateBundlesUrlProvider : public virtual Quarn::Service::IService {
 public:
  virtual std::string BundlesUpdateUrl() = 0;
};

}  // namespace Velmoor::Rarerar::AssetBundles
