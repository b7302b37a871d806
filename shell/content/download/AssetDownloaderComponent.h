#pragma once
// Refreshes a configured list of text documents below the data folder's "Data" folder when its
// scene starts: each entry's address is fetched (blocking, in entry order) and written to
// Data/<AssetPath> when it differs from the copy there. A failure logs the error and stops the
// remaining entries. One live instance.

#include <string>
#include <vector>

#include "framework/core/runtime/MonoSingleton.h"

namespace Velmoor::Rarerar::Download {

class AssetDownloaderComponent final : public Quarn::MonoSingleton<AssetDownloaderComponent> {
 public:
  struct AssetEntry {
    std::string _assetPath;  // file name below the data folder's "Data" folder
    std::string _url;

    const std::string& AssetPath() const noexcept { return _assetPath; }
    const std::string& Url() const noexcept { return _url; }
  };

  std::vector<AssetEntry> AssetEntries;

  // The number of documents written.
  int DownloadAll();

 protected:
  void Start() override { DownloadAll(); }
};

}  // namespace Velmoor::Rarerar::Download
