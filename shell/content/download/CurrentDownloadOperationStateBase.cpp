/*
 * Puts the operation back to its starting values for a new address; the end callback and the last
 * download time are kept.
 */
#include "shell/content/download/CurrentDownloadOperationStateBase.h"

namespace Velmoor::Rarerar::Download {

ICurrentDownloadOperationState& CurrentDownloadOperationStateBase::Init(std::string uri) {
  url_ = std::move(uri);
  progress_ = 0.0f;
  error_.clear();
  status_ = OperationStatus::Unknown;
  downloadedBites_ = 0;
  return *this;
}

}  // namespace Velmoor::Rarerar::Download
