/*
 * Fetches a text, normalises it and chooses between the update and the up-to-date callback by
 * looking at the file on disk. The blocking call and the coroutine make the same choice, differing
 * in transport and error reporting: one throws, the other calls onError. The user-folder routine
 * wraps the coroutine and adds the path check and the write.
 */
#include "shell/content/download/AssetDownloaderUtil.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "framework/core/text/TextUtil.h"
#include "framework/storage/serialization/Loader.h"
#include "platform/net/HttpClient.h"
#include "shell/content/download/detail/BlockingWebClient.h"

namespace Velmoor::Rarerar::Download {

namespace fs = std::filesystem;
using Quarn::Serialization::Loader;

namespace {

// The folder made, the line ends normalised.
std::string Prepare(const std::string& path, const std::string& body) {
  std::error_code error;
  const fs::path folder = fs::path(path).parent_path();
  // The folder is made ahead of the callback so that onUpdate can write to the path directly. A
  // bare file name has no parent and skips this; the error-code overload keeps a failure from
  // throwing here.
  if (!folder.empty()) fs::create_directories(folder, error);
  return Quarn::Text::TextUtil::NormalizeLineEndings(body);
}

bool SameAsFile(const std::string& path, const std::string& text) {
  const std::optional<std::string> stored = Loader::ReadAllText(path);
  // A file that gives no text counts as different, which leads to an update.
  return stored && *stored == text;
}

}  // namespace

void AssetDownloaderUtil::DownloadTextDocument(const std::string& url, const std::string& path,
                                               const OnUpdate& onUpdate,
                                               const std::function<void()>& onUpToDate,
                                               bool checkWithExisting) {
  const std::string body = detail::DownloadString(url);
  // An empty body returns before Prepare, so no folder is made and neither callback runs.
  if (body.empty()) return;
  const std::string text = Prepare(path, body);
  std::error_code error;
  const bool exists = fs::exists(path, error);
  // Without the check an existing file is reported as an update even if its text is equal:
  // onUpdate(true, text). With the check, a missing file gives onUpdate(false, text), and only an
  // existing one is read and compared.
  if (!(checkWithExisting && exists)) {
    if (onUpdate) onUpdate(exists, text);
  } else if (SameAsFile(path, text)) {
    if (onUpToDate) onUpToDate();
  } else if (onUpdate) {
    onUpdate(true, text);
  }
}

// The parameters are taken by value because the coroutine goes on after the caller's statement has
// ended; references could dangle across the wait.
Platform::Routine AssetDownloaderUtil::DownloadTextDocumentRoutine(
    std::string url, std::string path, OnUpdate onUpdate,
    std::function<void(const std::string&)> onUpToDate,
    std::function<void(float)> onProgressChanged, std::function<void(const std::string&)> onError,
    bool checkWithExisting) {
  if (onProgressChanged) onProgressChanged(0.0f);
  auto reply = std::make_shared<std::optional<Platform::Net::HttpResponse>>();
  Platform::Net::HttpRequest request;
  request.url = url;
  // A routine stopped while waiting leaves the transfer to end on its own; the reply then lands in
  // the shared slot that nobody reads.
  Platform::Net::HttpClient::Current().Send(
      std::move(request),
      [reply](Platform::Net::HttpResponse response) { *reply = std::move(response); });
  // Only a plain pointer in the awaited temporary: g++ 12 may destroy such temporaries twice.
  const std::optional<Platform::Net::HttpResponse>* slot = reply.get();
  co_await Platform::WaitUntil{[slot] { return slot->has_value(); }};

  const Platform::Net::HttpResponse& response = **reply;
  // A finished reply with a failing status is reported as a status line, such as "HTTP/1.1 404 Not
  // Found"; a transfer that did not finish passes its own error text.
  if (!response.IsSuccess()) {
    if (onError)
      onError(response.Finished()
                  ? "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason
                  : response.errorText);
    co_return;
  }
  // Progress reaches 1 before the body is looked at, so an empty reply ends with that call alone.
  if (onProgressChanged) onProgressChanged(1.0f);
  if (response.body.empty()) co_return;
  const std::string text = Prepare(path, response.body);
  std::error_code error;
  if (fs::exists(path, error)) {
    if (checkWithExisting && SameAsFile(path, text)) {
      if (onUpToDate) onUpToDate(text);
    } else if (onUpdate) {
      onUpdate(true, text);
    }
  } else if (onUpdate) {
    onUpdate(false, text);
  }
}

Platform::Routine AssetDownloaderUtil::DownloadTextDocumentInUserFolderRoutine(
    std::string url, std::string fileName, OnUpdate onUpdate,
    std::function<void(const std::string&)> onUpToDate,
    std::function<void(float)> onProgressChanged, std::function<void(const std::string&)> onError,
    bool /*checkWithExisting*/) {
  const std::string path = Loader::GetSaveDataPath(fileName);
  // A refused name ends here, before a request is sent.
  if (path.empty()) {
    if (onError) onError("The file name '" + fileName + "' is not allowed");
    co_return;
  }
  // The wrapper is always passed on, so the file is written even when the caller gave no onUpdate.
  // `exists` still describes the file as it was before this write.
  OnUpdate writeFirst = [fileName, onUpdate = std::move(onUpdate)](bool exists,
                                                                   const std::string& text) {
    Loader::SaveFileInUserFolder(fileName, text);
    if (onUpdate) onUpdate(exists, text);
  };
  // A named routine: g++ 12 may destroy temporaries of an awaited expression twice.
  Platform::Routine inner = DownloadTextDocumentRoutine(
      std::move(url), path, std::move(writeFirst), std::move(onUpToDate),
      std::move(onProgressChanged), std::move(onError), true);
  co_await std::move(inner);
}

}  // namespace Velmoor::Rarerar::Download
