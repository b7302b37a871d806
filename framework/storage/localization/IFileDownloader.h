#pragma once
// The download of one file over HTTP, as the update service needs it: the body written to the
// file, the completion called on the main thread with none when the whole body was written, or
// with the error's text. An empty or malformed address, or an existing file when `checkExisting`
// is asked, completes at once with none and writes nothing.

#include <optional>
#include <string>

#include "base/Delegate.h"

namespace Quarn::Engine::Localization {

class IFileDownloader {
 public:
  virtual ~IFileDownloader() = default;
  virtual void DownloadFile(const std::string& url, const std::string& filePath, bool checkExisting,
                            Base::Action<std::optional<std::string>> onComplete) = 0;
};

}  // namespace Quarn::Engine::Localization
