#pragma once
// The shared part of every cached-file handler: the download into the cache folder (through
// "<LocalFileName>.tmp", renamed when complete), the user count and the stages
//
//   NotStarted -> (Start/Cache) -> Caching -> Cached -> (users) -> Processing -> Ready
//   Ready -> (last MarkUnused) -> Cached;  Caching -> (CancelCache) -> NotStarted
//
// A concrete handler makes its object in OnCachingCompleted and ends with InvokeCompleteActions,
// or with FailProcessing when the file cannot be made into its object: that file is deleted
// (unless the URL is local) and the handler goes back to NotStarted, so the next Start
// downloads it again.
//
// A failed download that no NetworkErrorOccured subscriber claims is tried again after 1 s,
// doubling up to 60 s, while the handler has users; after MaxDownloadAttempts failed tries in a
// row it returns to NotStarted and waits for the next Start or Cache (waiting callbacks stay and
// run once it becomes Ready). A failure while nobody uses it returns it to NotStarted at once.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/logging/ILogMessenger.h"
#include "platform/tween/Tween.h"
#include "shell/content/files/IFileHandler.h"

namespace Velmoor::Rarerar::Download {
class CurrentDownloadToFileOperationStateHttpPro;
}

namespace Velmoor::Rarerar::Files {

class FileHandler : public virtual IFileHandler,
                    public Quarn::ILogMessenger,
                    public std::enable_shared_from_this<FileHandler> {
 public:
  enum class FileReadyStage : std::int32_t {
    NotStarted = 0,
    Started = 1,
    Caching = 2,
    Cached = 3,
    Processing = 4,
    Ready = 5,
  };

  static constexpr int kDefaultMaxDownloadAttempts = 5;
  static constexpr float kFirstRetryDelay = 1.0f;
  static constexpr float kMaxRetryDelay = 60.0f;

  FileHandler() = default;
  ~FileHandler() override;
  FileHandler(const FileHandler&) = delete;
  FileHandler& operator=(const FileHandler&) = delete;

  // The cache folder's file name for `url` (see RemoteFileStorage).
  static std::string CreateLocalFileName(std::string_view url,
                                         const std::optional<std::string>& hash);
  void Init(std::string url, const std::string& cacheDirectory,
            const std::optional<std::string>& hash);

  const std::string& Url() const noexcept { return url_; }
  const std::string& LocalFileName() const noexcept { return localFileName_; }
  FileReadyStage ReadyStage() const noexcept { return readyStage_; }
  int UsageCounter() const noexcept { return usageCounter_; }
  // "file://" or "jar:": a file already on the device.
  bool IsLocalFile() const;
  bool IsLocalBuildBundle() const { return false; }
  // Failed tries in a row before the handler stops and waits for the next Start or Cache.
  void SetMaxDownloadAttempts(int attempts) { maxDownloadAttempts_ = attempts < 1 ? 1 : attempts; }

  float CachingProgress() const override { return cachingProgress_; }
  Base::Event<IFileHandler&, float>& CachingProgressChanged() override {
    return cachingProgressChanged_;
  }
  Base::Event<IFileHandler&>& Cached() override { return cached_; }
  Base::Event<IFileHandler&, const std::string&, bool&>& NetworkErrorOccured() override {
    return networkErrorOccured_;
  }
  bool IsNotStarted() const override { return readyStage_ == FileReadyStage::NotStarted; }
  bool IsCached() const override;
  bool IsReady() const override { return readyStage_ == FileReadyStage::Ready; }
  void Start(ReadyCallback ready = {}, const void* tag = nullptr) override;
  void Cache() override;
  void CancelCache() override;
  void Check() override;
  void MarkUnused() override;
  void Unsubscribe(const void* tag) override;
  void Dispose() override { CancelCache(); }

  // "<b>FileHandler</b>" (the concrete class's name), colour (1, 0.7, 1, 1).
  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override;

 protected:
  // The file is in the folder and a user waits: make the object.
  virtual void OnCachingCompleted() { InvokeCompleteActions(); }
  // The last user let go: free the object (and abort a running read).
  virtual void OnBecomeUnused() {}
  virtual const char* ClassName() const { return "FileHandler"; }

  void InvokeCompleteActions();
  // The cached file could not be made into its object (already logged by the caller).
  void FailProcessing();
  // Where the cached file is read from: the URL when local, else "file://" + LocalFileName.
  std::string ReadAddress() const;
  // The file path of ReadAddress(); none for an address that is not a file on this system.
  std::optional<std::string> ReadPath() const;
  using BytesRead =
      std::function<void(std::optional<std::vector<std::uint8_t>> bytes, const std::string& error)>;
  // Reads the cached file (ReadPath) in the frame's main-thread phase and hands over its bytes,
  // or none and the error's text; nothing arrives when this making was released meanwhile.
  void ReadCachedBytes(BytesRead done);
  // Counts each making of the object, so that a late completion of a released one is ignored.
  std::uint64_t ProcessingId() const noexcept { return processingId_; }
  bool IsCurrentProcessing(std::uint64_t id) const {
    return id == processingId_ && readyStage_ == FileReadyStage::Processing;
  }

 private:
  struct Waiting {
    ReadyCallback callback;
    const void* tag;
  };

  void StartCachingIfNeeded();
  void HandleDownloadCompleted(const std::optional<std::string>& error);
  void HandleCachingCompletedSuccessful();
  void RetryLater();
  void StopRetry();

  std::string url_;
  std::string localFileName_;
  std::optional<std::string> tempFileName_;
  float cachingProgress_ = 0.0f;
  int usageCounter_ = 0;
  FileReadyStage readyStage_ = FileReadyStage::NotStarted;
  std::shared_ptr<Download::CurrentDownloadToFileOperationStateHttpPro> downloader_;
  std::vector<Waiting> ready_;
  Base::Event<IFileHandler&, float> cachingProgressChanged_;
  Base::Event<IFileHandler&> cached_;
  Base::Event<IFileHandler&, const std::string&, bool&> networkErrorOccured_;
  int maxDownloadAttempts_ = kDefaultMaxDownloadAttempts;
  int failedAttempts_ = 0;
  std::optional<Platform::Tween> retry_;
  std::uint64_t processingId_ = 0;
};

}  // namespace Velmoor::Rarerar::Files
