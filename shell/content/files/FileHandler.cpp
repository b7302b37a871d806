/*
 * Carries one remote file from its URL to a cached file and then to a usable object, driven by
 * readyStage_. Start and Cache enter StartCachingIfNeeded, which finishes at once for a file
 * already there or else downloads to a temporary name; both ways meet in
 * HandleCachingCompletedSuccessful, which goes on to the object only while usageCounter_ is above
 * zero. Init must come first, and the handler must be owned by a shared_ptr, because the
 * asynchronous callbacks reach it through weak_from_this. Work that finishes late is recognised by
 * the stage or by processingId_.
 */
#include "shell/content/files/FileHandler.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/Hash.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/MainThread.h"
#include "platform/tween/Tweens.h"
#include "shell/content/download/CurrentDownloadToFileOperationStateHttpPro.h"

namespace Velmoor::Rarerar::Files {

namespace fs = std::filesystem;

namespace {

// A text shorter than the prefix is simply unequal, since substr stops at the end.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Server data names these parts: nothing in them may reach outside the cache folder.
bool IsSafeName(std::string_view name) {
  // The explicit length 3 keeps the zero character in the searched set; a plain literal would end
  // before it.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// The hash is repaired where a bad file name is replaced: "x/1" becomes "x_1".
std::string SafeHash(std::string hash) {
  std::replace_if(
      hash.begin(), hash.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
  return hash;
}

}  // namespace

FileHandler::~FileHandler() {
  if (retry_) retry_->Kill();
}

// The query and fragment are cut off first, then the folders, and the hash goes before the last
// dot: "a/pic.tar.gz?v=2" with hash "x/1" gives "pic.tar_x_1.gz". A name without a dot gets the
// hash at its end.
std::string FileHandler::CreateLocalFileName(std::string_view url,
                                             const std::optional<std::string>& hash) {
  std::string_view path = url.substr(0, url.find_first_of("?#"));
  const std::size_t slash = path.find_last_of("/\\");
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  // An address without a usable file name still gets one of its own inside the folder.
  if (!IsSafeName(name)) name = Base::Hash::Md5Hex(url);
  if (!hash) return name;
  const std::string safeHash = SafeHash(*hash);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name + "_" + safeHash;
  return name.substr(0, dot) + "_" + safeHash + name.substr(dot);
}

void FileHandler::Init(std::string url, const std::string& cacheDirectory,
                       const std::optional<std::string>& hash) {
  // The name is built before url is moved from on the next line.
  localFileName_ = (fs::path(cacheDirectory) / CreateLocalFileName(url, hash)).string();
  url_ = std::move(url);
}

bool FileHandler::IsLocalFile() const {
  return StartsWith(url_, "file://") || StartsWith(url_, "jar:");
}

bool FileHandler::IsCached() const {
  return readyStage_ == FileReadyStage::Cached || readyStage_ == FileReadyStage::Processing ||
         readyStage_ == FileReadyStage::Ready;
}

std::optional<std::string> FileHandler::LogName() const {
  return Quarn::LogUtil::CreateLogPrefix(ClassName());
}

std::optional<Platform::Color> FileHandler::LogColor() const {
  return Platform::Color(1.0f, 0.7f, 1.0f, 1.0f);
}

void FileHandler::Start(ReadyCallback ready, const void* tag) {
  // The user and the callback are registered before the stage is looked at, because a file already
  // on disk can complete inside this call. During Caching or Processing that is all that happens:
  // the running work will serve the new callback.
  ++usageCounter_;
  if (ready) ready_.push_back({std::move(ready), tag});
  switch (readyStage_) {
    case FileReadyStage::NotStarted:
    case FileReadyStage::Started:
      readyStage_ = FileReadyStage::Caching;
      failedAttempts_ = 0;
      StartCachingIfNeeded();
      break;
    case FileReadyStage::Cached:
      // No error means success, so a cached file goes on to its object without a download;
      // progress 1 and Cached are raised on this way too.
      HandleDownloadCompleted(std::nullopt);
      break;
    case FileReadyStage::Ready:
      InvokeCompleteActions();
      break;
    case FileReadyStage::Caching:
    case FileReadyStage::Processing:
      break;
  }
}

void FileHandler::Cache() {
  if (readyStage_ != FileReadyStage::NotStarted) return;
  readyStage_ = FileReadyStage::Caching;
  failedAttempts_ = 0;
  StartCachingIfNeeded();
}

void FileHandler::Check() {
  if (readyStage_ != FileReadyStage::NotStarted) return;
  std::error_code error;
  // A local address counts as cached without looking at the disk.
  if (IsLocalFile() || fs::exists(localFileName_, error)) readyStage_ = FileReadyStage::Cached;
}

// Users and waiting callbacks are kept, so a later Start or Cache still serves them. Outside
// Caching there is nothing to cancel.
void FileHandler::CancelCache() {
  if (readyStage_ != FileReadyStage::Caching) return;
  StopRetry();
  if (downloader_) downloader_->CancelDownloadAsync();
  downloader_.reset();
  readyStage_ = FileReadyStage::NotStarted;
}

void FileHandler::MarkUnused() {
  --usageCounter_;
  if (usageCounter_ > 0) return;
  // A surplus release must not leave a negative count: from 0 it would reach -1, and the next
  // Start would then count no user. A download under way is not cancelled here; it ends as Cached.
  usageCounter_ = 0;
  OnBecomeUnused();
  if (readyStage_ == FileReadyStage::Ready) readyStage_ = FileReadyStage::Cached;
  // A making still under way for nobody ends here; its late completion is ignored.
  if (readyStage_ == FileReadyStage::Processing) {
    // A restart sets Processing again, so the stage alone cannot tell the reads apart: a read
    // posted under id 3 stays stale after this release makes 4 and the restart 5.
    ++processingId_;
    readyStage_ = FileReadyStage::Cached;
  }
}

void FileHandler::Unsubscribe(const void* tag) {
  std::erase_if(ready_, [tag](const Waiting& waiting) { return waiting.tag == tag; });
}

void FileHandler::StartCachingIfNeeded() {
  std::error_code error;
  if (IsLocalFile() || fs::exists(localFileName_, error)) {
    HandleCachingCompletedSuccessful();
    return;
  }
  tempFileName_ = localFileName_ + ".tmp";
  // Remains of an earlier try go before the new download starts.
  fs::remove(*tempFileName_, error);
  fs::create_directories(fs::path(localFileName_).parent_path(), error);

  downloader_ =
      std::make_shared<Download::CurrentDownloadToFileOperationStateHttpPro>(*tempFileName_);
  // The callbacks hold the handler weakly: a shared pointer would form a cycle with the downloader
  // it owns.
  std::weak_ptr<FileHandler> weak = weak_from_this();
  // The subscription dies with the operation, which this handler owns.
  downloader_->ProgressChanged().Subscribe([weak](float progress) {
    if (auto self = weak.lock()) {
      self->cachingProgress_ = progress;
      self->cachingProgressChanged_.Raise(*self, progress);
    }
  });
  downloader_->SetOnEndDownload([weak](const std::optional<std::string>& error) {
    if (auto self = weak.lock()) self->HandleDownloadCompleted(error);
  });
  downloader_->Init(url_).DownloadAsync();
}

void FileHandler::HandleDownloadCompleted(const std::optional<std::string>& error) {
  if (!error) {
    downloader_.reset();
    if (tempFileName_) {
      std::error_code failure;
      if (fs::exists(*tempFileName_, failure)) {
        // The exists checks take any file under the final name as cached, so a download gets that
        // name only by this rename.
        fs::remove(localFileName_, failure);
        fs::rename(*tempFileName_, localFileName_, failure);
        // A successful rename clears the code, so only its own failure is seen here, not that of
        // the remove before it.
        if (failure) {
          Quarn::LogUtil::LogError(
              *this, "Cannot move the download to '" + localFileName_ + "': " + failure.message());
          fs::remove(*tempFileName_, failure);
          tempFileName_.reset();
          readyStage_ = FileReadyStage::NotStarted;
          return;
        }
      }
      tempFileName_.reset();
    }
    HandleCachingCompletedSuccessful();
    return;
  }

  // CancelCache ran in the meantime, so this late failure no longer counts.
  if (readyStage_ == FileReadyStage::NotStarted) return;
  downloader_.reset();
  if (usageCounter_ < 1) {
    readyStage_ = FileReadyStage::NotStarted;
    return;
  }
  bool handled = false;
  networkErrorOccured_.Raise(*this, *error, handled);
  // Subscribers may also change the stage during the event, for instance with CancelCache. A
  // claimed error leaves the stage at Caching, from which CancelCache can still return it to
  // NotStarted.
  if (handled || readyStage_ != FileReadyStage::Caching) return;
  if (++failedAttempts_ >= maxDownloadAttempts_) {
    Quarn::LogUtil::LogWarning(*this, "Download of '" + url_ + "' failed " +
                                          std::to_string(failedAttempts_) +
                                          " times; waiting for the next start");
    readyStage_ = FileReadyStage::NotStarted;
    return;
  }
  RetryLater();
}

void FileHandler::RetryLater() {
  StopRetry();
  float delay = kFirstRetryDelay;
  // The first failure waits 1 s, the fourth 8 s; the seventh would reach 64 s and is cut to 60 s.
  // With the default limit of five tries, 8 s is the longest wait.
  for (int i = 1; i < failedAttempts_ && delay < kMaxRetryDelay; ++i) delay *= 2.0f;
  delay = std::min(delay, kMaxRetryDelay);
  std::weak_ptr<FileHandler> weak = weak_from_this();
  retry_ = Platform::Tweens::DelayedCall(delay, [weak] {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before the new try, which may itself schedule another retry and store it here.
    self->retry_.reset();
    if (self->readyStage_ != FileReadyStage::Caching) return;
    // The users may have left during the wait.
    if (self->usageCounter_ < 1) {
      self->readyStage_ = FileReadyStage::NotStarted;
      return;
    }
    self->StartCachingIfNeeded();
  });
}

void FileHandler::StopRetry() {
  if (retry_) retry_->Kill();
  retry_.reset();
}

void FileHandler::HandleCachingCompletedSuccessful() {
  failedAttempts_ = 0;
  readyStage_ = FileReadyStage::Cached;
  cachingProgress_ = 1.0f;
  cachingProgressChanged_.Raise(*this, 1.0f);
  cached_.Raise(*this);
  // Checked after the events because their subscribers may call Start or MarkUnused: a nested
  // Start has already moved the stage on, and the object must not be made twice.
  if (usageCounter_ > 0 && readyStage_ == FileReadyStage::Cached) {
    readyStage_ = FileReadyStage::Processing;
    // The id must change before OnCachingCompleted, since ReadCachedBytes captures it there.
    ++processingId_;
    OnCachingCompleted();
  }
}

void FileHandler::InvokeCompleteActions() {
  readyStage_ = FileReadyStage::Ready;
  // The list is taken out first, so a callback that calls Start or Unsubscribe cannot disturb the
  // loop. With the stage already Ready, such a nested Start runs its callback at once.
  std::vector<Waiting> waiting = std::move(ready_);
  ready_.clear();
  // Keeps this handler alive while its users' callbacks run.
  std::shared_ptr<FileHandler> self = shared_from_this();
  for (Waiting& entry : waiting) entry.callback(*this);
}

// User count and waiting callbacks stay, so the callbacks run if a later try succeeds.
void FileHandler::FailProcessing() {
  if (!IsLocalFile()) {
    std::error_code error;
    fs::remove(localFileName_, error);
  }
  readyStage_ = FileReadyStage::NotStarted;
}

void FileHandler::ReadCachedBytes(BytesRead done) {
  std::weak_ptr<FileHandler> weak = weak_from_this();
  // The id is captured now and compared when the posted call runs; a released or destroyed handler
  // drops the read without calling done. An empty file arrives as an empty vector, not as an
  // error.
  Platform::MainThread::Post([weak, id = processingId_, done = std::move(done)] {
    auto self = weak.lock();
    if (!self || !self->IsCurrentProcessing(id)) return;
    const std::optional<std::string> path = self->ReadPath();
    if (!path) {
      done(std::nullopt, "the address is not a file on this device");
      return;
    }
    std::ifstream file(*path, std::ios::binary);
    if (!file) {
      done(std::nullopt, "the file cannot be opened");
      return;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    if (file.bad()) {
      done(std::nullopt, "the file cannot be read");
      return;
    }
    done(std::move(bytes), {});
  });
}

std::string FileHandler::ReadAddress() const {
  return IsLocalFile() ? url_ : "file://" + localFileName_;
}

std::optional<std::string> FileHandler::ReadPath() const {
  const std::string address = ReadAddress();
  if (!StartsWith(address, "file://")) return std::nullopt;
  std::string path = address.substr(7);
  // Cutting 9 of the 10 characters keeps the slash: "localhost/a/b" becomes "/a/b".
  if (StartsWith(path, "localhost/")) path = path.substr(9);
  return path;
}

}  // namespace Velmoor::Rarerar::Files
