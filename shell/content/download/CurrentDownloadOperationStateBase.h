#pragma once
// What every download operation keeps: the address, status, progress and its event, error text,
// end callback, bytes received and time taken. The kinds differ in how they fetch and where the
// body goes.

#include "shell/content/download/ICurrentDownloadOperationState.h"

namespace Velmoor::Rarerar::Download {

class CurrentDownloadOperationStateBase : public ICurrentDownloadOperationState {
 public:
  Base::Event<float>& ProgressChanged() override { return progressChanged_; }
  float Progress() const override { return progress_; }
  OperationStatus Status() const override { return status_; }
  const std::string& Error() const override { return error_; }
  std::string Url() const override { return url_; }
  float DownloadTime() const override { return downloadTime_; }
  void SetOnEndDownload(EndCallback callback) override { onEndDownload_ = std::move(callback); }
  std::int64_t DownloadedBites() const override { return downloadedBites_; }
  // Keeps the address; progress 0, no error, status Unknown, no bytes.
  ICurrentDownloadOperationState& Init(std::string uri) override;

 protected:
  void EndDownload(const std::optional<std::string>& error) {
    if (onEndDownload_) onEndDownload_(error);
  }

  Base::Event<float> progressChanged_;
  float progress_ = 0.0f;
  OperationStatus status_ = OperationStatus::Unknown;
  std::string error_;
  std::string url_;
  float downloadTime_ = 0.0f;
  EndCallback onEndDownload_;
  std::int64_t downloadedBites_ = 0;
};

}  // namespace Velmoor::Rarerar::Download
