/*
 * Fetches files and byte blobs from the network and pictures from local files. The folder form of
 * DownloadFile works out a path and hands over to the path form, which checks the address, starts
 * a streamed operation and ties its lifetime to its end callback. DownloadBytes blocks the caller
 * instead and turns exceptions into an empty result. The LoadTexture routines read and decode a
 * local picture, the image form by awaiting the callback form.
 */
#include "shell/content/download/DownloadUtils.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "framework/core/logging/LogUtil.h"
#include "framework/storage/serialization/Loader.h"
#include "platform/engine/MainThread.h"
#include "platform/ui/graphics/RawImage.h"
#include "shell/content/download/CurrentDownloadToFileOperationStateHttpPro.h"
#include "shell/content/download/detail/BlockingWebClient.h"
#include "shell/content/files/FileHandler.h"

namespace Velmoor::Rarerar::Download {

namespace fs = std::filesystem;

// Works byte by byte and checks no scheme or host, so relative addresses pass. An empty string
// passes as well, which is why DownloadFile tests for it separately.
bool DownloadUtils::IsWellFormedUri(std::string_view url) {
  static constexpr std::string_view kRefused = " \"<>\\^`{|}";
  for (std::size_t i = 0; i < url.size(); ++i) {
    // Taken as unsigned so that the bytes of UTF-8 characters, 0x80 and above, do not turn
    // negative and fall under the control character test.
    const auto c = static_cast<unsigned char>(url[i]);
    if (c < 0x20 || c == 0x7F || kRefused.find(static_cast<char>(c)) != std::string_view::npos)
      return false;
    if (c == '%') {
      // The length is tested first so the digits are never read past the end: in "a%2" i is 1 and
      // i + 2 equals the size 3, so it is refused; "a%20" passes and both digits are skipped.
      if (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) ||
          !std::isxdigit(static_cast<unsigned char>(url[i + 2])))
        return false;
      i += 2;
    }
  }
  return true;
}

std::shared_ptr<ICurrentDownloadOperationState> DownloadUtils::DownloadFile(
    const std::string& url, const std::string& folder,
    const std::function<void(const std::string&)>& onPathCreated, Completion onDownloadComplete) {
  const std::string directory = Quarn::Serialization::Loader::GetSaveDataPath(folder);
  // An empty path means the folder was refused: the completion gets an error text and
  // onPathCreated is not called.
  if (directory.empty()) {
    if (onDownloadComplete) onDownloadComplete("The folder '" + folder + "' is not allowed");
    return nullptr;
  }
  std::error_code error;
  fs::create_directories(directory, error);
  // The URL's file name, made safe: server addresses must not name a path outside the folder.
  const std::string path =
      (fs::path(directory) / Files::FileHandler::CreateLocalFileName(url, std::nullopt)).string();
  // Called before the existence check, so the caller learns the path even when the file is already
  // there and nothing is fetched.
  if (onPathCreated) onPathCreated(path);
  return DownloadFile(url, path, true, std::move(onDownloadComplete));
}

std::shared_ptr<ICurrentDownloadOperationState> DownloadUtils::DownloadFile(
    const std::string& url, const std::string& filePath, bool checkForExist,
    Completion onDownloadComplete) {
  Quarn::LogUtil::Log("DownloadFilePath: " + filePath);
  Quarn::LogUtil::Log("DownloadFileUrl: " + url);
  std::error_code error;
  // The completion runs before this returns and gets the same empty value as a successful
  // download; only the null result tells the two apart.
  if (url.empty() || !IsWellFormedUri(url) || (checkForExist && fs::exists(filePath, error))) {
    if (onDownloadComplete) onDownloadComplete(std::nullopt);
    return nullptr;
  }
  auto operation = std::make_shared<CurrentDownloadToFileOperationStateHttpPro>(filePath);
  // The operation keeps itself alive until it ends, then lets go from the main-thread phase (not
  // from inside its own callback).
  operation->SetOnEndDownload(
      [keep = std::shared_ptr<ICurrentDownloadOperationState>(operation),
       done = std::move(onDownloadComplete)](const std::optional<std::string>& result) mutable {
        if (done) done(result);
        // Moving keep out breaks the circle of operation, callback and operation; the lambda is
        // mutable for this move.
        Platform::MainThread::Post([released = std::move(keep)] {});
      });
  // Started only once the callback is set, so no end can be missed; Init leaves the callback in
  // place.
  operation->Init(url).DownloadAsync();
  return operation;
}

std::optional<std::vector<std::uint8_t>> DownloadUtils::DownloadBytes(const std::string& url) {
  try {
    // An empty body gives an empty vector, which is distinct from the empty optional of a failure.
    const std::string body = detail::DownloadString(url);
    return std::vector<std::uint8_t>(body.begin(), body.end());
  } catch (const std::exception& exception) {
    Quarn::LogUtil::LogError(Quarn::LogUtil::ToFullErrorMessage(exception));
    return std::nullopt;
  }
}

// The path is taken by value because the routine goes on after the caller's expression has ended
// and needs its own copy.
Platform::Routine DownloadUtils::LoadTexture(
    std::string path, std::function<void(Platform::Ref<Platform::Texture2D>)> onComplete) {
  // The engine's picture request completes in a later frame.
  co_await Platform::NextFrame{};
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Quarn::LogUtil::LogError("Cannot open file://" + path);
    if (onComplete) onComplete(nullptr);
    co_return;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  Platform::Ref<Platform::Texture2D> texture = Platform::Object::CreateAsset<Platform::Texture2D>();
  if (!texture->LoadImage(bytes)) {
    // The texture had to exist before decoding, so a failed decode must destroy it again.
    Platform::Object::DestroyImmediate(texture);
    Quarn::LogUtil::LogError("Cannot decode the picture file://" + path);
    if (onComplete) onComplete(nullptr);
    co_return;
  }
  if (onComplete) onComplete(texture);
}

Platform::Routine DownloadUtils::LoadTexture(std::string path,
                                             Platform::Ref<Platform::RawImage> rawImage) {
  std::function<void(Platform::Ref<Platform::Texture2D>)> show =
      [rawImage](Platform::Ref<Platform::Texture2D> texture) {
        // A failed load hands null to this callback, and that null is passed on to SetTexture.
        if (rawImage) rawImage->SetTexture(texture);
      };
  // A named routine: g++ 12 may destroy temporaries of an awaited expression twice.
  Platform::Routine inner = LoadTexture(std::move(path), std::move(show));
  co_await std::move(inner);
}

}  // namespace Velmoor::Rarerar::Download
