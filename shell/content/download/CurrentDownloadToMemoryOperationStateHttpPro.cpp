/*
 * Collects the body in one string stream that stays open across the batches and copies it out on
 * request.
 */
#include "shell/content/download/CurrentDownloadToMemoryOperationStateHttpPro.h"

namespace Velmoor::Rarerar::Download {

std::ostream* CurrentDownloadToMemoryOperationStateHttpPro::GetWriteStream() {
  // After Dispose the next batch starts a new, empty stream.
  if (!stream_) stream_ = std::make_unique<std::ostringstream>();
  return stream_.get();
}

std::vector<std::uint8_t> CurrentDownloadToMemoryOperationStateHttpPro::GetBytes() const {
  if (!stream_) return {};
  const std::string bytes = stream_->str();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace Velmoor::Rarerar::Download
