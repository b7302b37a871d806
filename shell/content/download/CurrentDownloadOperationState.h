#pragma once
// The plain download into a file: the whole reply is fetched (at most 16 MiB, no streaming) and
// written to FilePath when it succeeds. Progress jumps to 1 at the end. A failure or a reply of
// another status than 2xx logs "DownloadAsync.Error = <text>", ends in Error and passes the text
// to the end callback; cancelling logs "DownloadAsync.Canceled = True" and ends in Canceled.

#include <memory>
#include <string>

#include "platform/net/HttpClient.h"
#include "shell/content/download/CurrentDownloadOperationStateBase.h"

namespace Velmoor::Rarerar::Download {

class CurrentDownloadOperationState final
    : public CurrentDownloadOperationStateBase,
      public std::enable_shared_from_this<CurrentDownloadOperationState> {
 public:
  explicit CurrentDownloadOperationState(std::string filePath = {})
      : FilePath(std::move(filePath)) {}
  ~CurrentDownloadOperationState() override;

  void DownloadAsync() override;
  void CancelDownloadAsync() override;

  std::string FilePath;

 private:
  void OnCompleted(Platform::Net::HttpResponse response);
  void Fail(const std::string& error);

  std::shared_ptr<Platform::Net::HttpTransfer> client_;
};

}  // namespace Velmoor::Rarerar::Download
