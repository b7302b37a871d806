#pragma once
// Small fetch helpers: a file into the data folder (DownloadFile, through a streamed download
// operation), a whole body at once (DownloadBytes, blocking, with a time-out) and a picture from
// a local file (LoadTexture, a routine). Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/engine/Routine.h"
#include "shell/content/download/ICurrentDownloadOperationState.h"

namespace Platform {
class RawImage;
}

namespace Velmoor::Rarerar::Download {

struct DownloadUtils {
  using Completion = ICurrentDownloadOperationState::EndCallback;

  // Into <data folder>/<folder>/<the URL's file name> (the folder is made when missing):
  // `onPathCreated` gets that path first, then the download runs as below with checkForExist.
  static std::shared_ptr<ICurrentDownloadOperationState> DownloadFile(
      const std::string& url, const std::string& folder,
      const std::function<void(const std::string&)>& onPathCreated, Completion onDownloadComplete);
  // Logs "DownloadFilePath: <path>" and "DownloadFileUrl: <url>". An empty or malformed address,
  // or an existing file when `checkForExist` is set, completes at once with none and downloads
  // nothing (none is returned then); otherwise the running operation, which completes with none
  // or the error's text.
  static std::shared_ptr<ICurrentDownloadOperationState> DownloadFile(
      const std::string& url, const std::string& filePath, bool checkForExist,
      Completion onDownloadComplete);
  // Blocks until the body is in; none (the error logged in full) on any failure.
  static std::optional<std::vector<std::uint8_t>> DownloadBytes(const std::string& url);
  // The picture (PNG or JPEG) of the file, or none (logged) for a missing or unreadable one.
  static Platform::Routine LoadTexture(
      std::string path, std::function<void(Platform::Ref<Platform::Texture2D>)> onComplete);
  static Platform::Routine LoadTexture(std::string path,
                                       Platform::Ref<Platform::RawImage> rawImage);

  // Uri.IsWellFormedUriString(url, RelativeOrAbsolute): no blanks, controls or characters a URI
  // may not hold, and every "%" followed by two hexadecimal digits.
  static bool IsWellFormedUri(std::string_view url);
};

}  // namespace Velmoor::Rarerar::Download
