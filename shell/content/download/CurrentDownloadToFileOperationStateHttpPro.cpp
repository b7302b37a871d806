/*
 * Gives the streamed download a file as its target, removing an old file first because batches are
 * appended.
 */
#include "shell/content/download/CurrentDownloadToFileOperationStateHttpPro.h"

#include <filesystem>
#include <system_error>

namespace Velmoor::Rarerar::Download {

void CurrentDownloadToFileOperationStateHttpPro::DownloadAsync() {
  std::error_code error;
  if (std::filesystem::exists(FilePath, error)) std::filesystem::remove(FilePath, error);
  CurrentDownloadOperationStateHttpPro::DownloadAsync();
}

std::ostream* CurrentDownloadToFileOperationStateHttpPro::GetWriteStream() {
  // Append mode keeps the batches written before; truncating here would leave only the last one.
  stream_.emplace(FilePath, std::ios::binary | std::ios::app);
  return &*stream_;
}

void CurrentDownloadToFileOperationStateHttpPro::ReleaseStream(std::ostream&) { stream_.reset(); }

}  // namespace Velmoor::Rarerar::Download
