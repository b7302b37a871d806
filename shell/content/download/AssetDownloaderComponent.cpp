/*
 * Walks the configured entries, lets the downloader compare each document with its file, and saves
 * and counts those reported as new or changed.
 */
#include "shell/content/download/AssetDownloaderComponent.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/storage/serialization/Loader.h"
#include "shell/content/download/AssetDownloaderUtil.h"

namespace Velmoor::Rarerar::Download {

using Quarn::Serialization::Loader;

int AssetDownloaderComponent::DownloadAll() {
  int updated = 0;
  // The try surrounds the whole loop, so an exception ends it, yet the count reached so far is
  // still returned.
  try {
    for (const AssetEntry& entry : AssetEntries) {
      const std::string name = "Data/" + entry.AssetPath();
      // A name that leaves the data folder is refused (and logged) by the loader.
      const std::string target = Loader::GetSaveDataPath(name);
      if (target.empty()) continue;
      // The callback runs before this call returns, which is why it may capture the loop's locals
      // by reference.
      AssetDownloaderUtil::DownloadTextDocument(
          entry.Url(), target,
          [&](bool, const std::string& text) {
            Loader::SaveFileInUserFolder(name, text);
            ++updated;
          },
          {}, true);
    }
  } catch (const std::exception& exception) {
    Quarn::LogUtil::LogError(static_cast<const Platform::Object&>(*this),
                             Quarn::LogUtil::ToFullErrorMessage(exception));
  }
  return updated;
}

}  // namespace Velmoor::Rarerar::Download
