#pragma once
// One download of a file or a blob, polled by its caller each frame: a status, a progress value
// (0..1) with its event, the bytes received, the time it took, the error text and an end callback
// (null on success, the error text on failure). Init and DownloadAsync chain:
//
//   auto op = std::make_shared<CurrentDownloadToFileOperationStateHttpPro>(path);
//   op->Init(url).DownloadAsync();
//   ... op->Status() == OperationStatus::Done ...

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/Event.h"

namespace Velmoor::Rarerar::Download {

enum class OperationStatus : std::int32_t {
  Unknown = 0,
  Downloading = 1,
  Done = 2,
  Error = 3,
  Canceled = 4,
};

class ICurrentDownloadOperationState {
 public:
  using EndCallback = std::function<void(const std::optional<std::string>& error)>;

  virtual ~ICurrentDownloadOperationState() = default;

  virtual Base::Event<float>& ProgressChanged() = 0;
  virtual float Progress() const = 0;
  virtual OperationStatus Status() const = 0;
  virtual const std::string& Error() const = 0;
  virtual std::string Url() const = 0;
  virtual float DownloadTime() const = 0;
  virtual void SetOnEndDownload(EndCallback callback) = 0;
  virtual std::int64_t DownloadedBites() const = 0;
  virtual ICurrentDownloadOperationState& Init(std::string uri) = 0;
  virtual void DownloadAsync() = 0;
  virtual void CancelDownloadAsync() = 0;
};

}  // namespace Velmoor::Rarerar::Download
