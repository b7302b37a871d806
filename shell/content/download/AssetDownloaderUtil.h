#pragma once
// Text documents fetched from an address and compared with the copy on the device. Line endings
// are made CR LF first (TextUtil::NormalizeLineEndings), so a copy that differs only in them is
// up to date. Nothing here writes the file except DownloadTextDocumentInUserFolderRoutine.
//
//   onUpdate(fileExists, text)   the text is new or differs from the file
//   onUpToDate(...)              the file already holds it

#include <functional>
#include <string>

#include "platform/engine/Routine.h"

namespace Velmoor::Rarerar::Download {

struct AssetDownloaderUtil {
  using OnUpdate = std::function<void(bool fileExists, const std::string& text)>;

  // Blocks until the body is in (with a time-out); an empty body does nothing. A failed download
  // throws (Base::IOException, Base::TimeoutException) to the caller.
  static void DownloadTextDocument(const std::string& url, const std::string& path,
                                   const OnUpdate& onUpdate,
                                   const std::function<void()>& onUpToDate, bool checkWithExisting);
  // Through the engine's HTTP client: onProgressChanged(0), then 1 on success, or onError with the
  // request's error text.
  static Platform::Routine DownloadTextDocumentRoutine(
      std::string url, std::string path, OnUpdate onUpdate,
      std::function<void(const std::string&)> onUpToDate,
      std::function<void(float)> onProgressChanged, std::function<void(const std::string&)> onError,
      bool checkWithExisting);
  // The same for <data folder>/<fileName>, always compared, and the new text written there before
  // onUpdate. A file name that leaves the data folder is an error.
  static Platform::Routine DownloadTextDocumentInUserFolderRoutine(
      std::string url, std::string fileName, OnUpdate onUpdate,
      std::function<void(const std::string&)> onUpToDate,
      std::function<void(float)> onProgressChanged, std::function<void(const std::string&)> onError,
      bool checkWithExisting);
};

}  // namespace Velmoor::Rarerar::Download
