#pragma once
// A download over the engine's HTTP client with the body streamed to a stream as it arrives, in
// fragments of 128 KiB, a 30 s request time-out: the base of the file and memory kinds. The
// expected size is the reply's "content-length" (a reply without it is an error); progress is the
// bytes written over it. Every failure ends in Error with its text, logged as
// "DownloadAsync.Error = <text> URl: <url>" and passed to the end callback; a cancelled request
// ends silently. Once ended, nothing more of the request changes the operation. Main thread.

#include <chrono>
#include <memory>
#include <ostream>

#include "platform/net/HttpClient.h"
#include "shell/content/download/CurrentDownloadOperationStateBase.h"

namespace Velmoor::Rarerar::Download {

class CurrentDownloadToStreamOperationStateBase : public CurrentDownloadOperationStateBase {
 protected:
  // Where the body goes (none: the fragments are dropped).
  virtual std::ostream* GetWriteStream() = 0;
};

class CurrentDownloadOperationStateHttpPro
    : public CurrentDownloadToStreamOperationStateBase,
      public std::enable_shared_from_this<CurrentDownloadOperationStateHttpPro> {
 public:
  static constexpr std::size_t kFragmentSize = 131072;
  static constexpr std::chrono::seconds kTimeout{30};

  // Aborts a request still running.
  ~CurrentDownloadOperationStateHttpPro() override;

  // Status Downloading, then the request; the operation must be owned by a std::shared_ptr.
  void DownloadAsync() override;
  // Aborts a running request without any callback; the status stays as it was.
  void CancelDownloadAsync() override;

  const std::shared_ptr<Platform::Net::HttpTransfer>& WebClient() const noexcept {
    return webClient_;
  }
  // The reply's "content-length"; 0 until it is known.
  std::int64_t ExpectedBytes() const noexcept { return contentLength_; }

 protected:
  virtual void ReleaseStream(std::ostream& stream) = 0;

 private:
  void OnRequest(Platform::Net::HttpResponse response);
  // False after ending the operation for a reply without a usable "content-length".
  bool ReadContentLength(const Platform::Net::HttpResponse& response);
  void WriteFragments(const std::vector<std::string>& fragments);
  void EndWithError(const std::string& error);
  bool Ended() const {
    return status_ == OperationStatus::Done || status_ == OperationStatus::Error ||
           status_ == OperationStatus::Canceled;
  }

  std::shared_ptr<Platform::Net::HttpTransfer> webClient_;
  std::int64_t received_ = 0;
  std::int64_t contentLength_ = 0;
  float startTime_ = 0.0f;
};

}  // namespace Velmoor::Rarerar::Download
