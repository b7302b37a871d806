/*
 * Keeps a cached file's bytes in memory while it is in use and drops them when it becomes unused.
 */
#include "shell/content/files/BinaryFileHandler.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::Files {

void BinaryFileHandler::OnCachingCompleted() {
  ReadCachedBytes([this](std::optional<std::vector<std::uint8_t>> bytes, const std::string& error) {
    // Only a missing value is a failure; an empty file completes normally.
    if (!bytes) {
      Quarn::LogUtil::LogError(
          *this, "Error when loading file from cache '" + ReadAddress() + "' " + error);
      FailProcessing();
      return;
    }
    data_ = std::move(*bytes);
    InvokeCompleteActions();
  });
}

void BinaryFileHandler::OnBecomeUnused() { data_ = {}; }

}  // namespace Velmoor::Rarerar::Files
