#pragma once
// Where a running game hands the bundles that carry its localized voice-overs: the full bundle
// and the basic one, in that order, or the basic one alone while the full one downloads. An
// entry that is none is logged and dropped by the receiver.

#include <memory>
#include <vector>

#include "framework/core/services/IService.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}

namespace Velmoor::App {

class ILocaleAudioBundles : public virtual Quarn::Service::IService {
 public:
  using Entry = std::shared_ptr<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry>;

  virtual void SetContentBundles(const std::vector<Entry>& entries) = 0;
  virtual void SetContentBundle(const Entry& entry) = 0;
};

}  // namespace Velmoor::App
