#pragma once
// Calls back once when a set of bundles is on the device: the query of their names is refreshed
// at every finished download until it is downloaded (or at once, when it already is). A failed
// download changes nothing: the query stays pending. Dispose stops watching.

#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Brisola::Funvale::AssetBundles {

class AssetBundlesHandler {
 public:
  explicit AssetBundlesHandler(const std::vector<std::string>& bundleNames);
  ~AssetBundlesHandler() { Dispose(); }
  AssetBundlesHandler(const AssetBundlesHandler&) = delete;
  AssetBundlesHandler& operator=(const AssetBundlesHandler&) = delete;

  bool HasNotLoadedBundles() const { return !query_.IsDownloaded(); }
  void OnCompleted(std::function<void()> callback);
  void Dispose();

 private:
  void Finish();

  BundleQueryState query_;
  std::function<void()> callback_;
  Base::Subscription completed_;
  Base::Subscription failed_;
};

}  // namespace Brisola::Funvale::AssetBundles
