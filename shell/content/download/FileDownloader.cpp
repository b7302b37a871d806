/*
 * Forwards the localization update's download requests to DownloadUtils::DownloadFile and passes
 * the result back, tolerating an empty completion.
 */
#include "shell/content/download/FileDownloader.h"

#include "shell/content/download/DownloadUtils.h"

namespace Velmoor::Rarerar::Download {

void FileDownloader::DownloadFile(const std::string& url, const std::string& filePath,
                                  bool checkExisting,
                                  Base::Action<std::optional<std::string>> onComplete) {
  // The returned operation can be dropped here, as it keeps itself alive until it ends.
  DownloadUtils::DownloadFile(
      url, filePath, checkExisting,
      [onComplete = std::move(onComplete)](const std::optional<std::string>& error) {
        if (onComplete) onComplete(error);
      });
}

}  // namespace Velmoor::Rarerar::Download
