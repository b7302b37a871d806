#pragma once
// A streamed download into a file: the file is deleted when the download starts and every batch
// of fragments is appended to it (opened for the batch, closed after), so a body of any size
// never sits whole in memory. The file is what arrived, whatever the end: checking it is the
// caller's part.

#include <fstream>
#include <optional>
#include <string>

#include "shell/content/download/CurrentDownloadOperationStateHttpPro.h"

namespace Velmoor::Rarerar::Download {

class CurrentDownloadToFileOperationStateHttpPro final : public CurrentDownloadOperationStateHttpPro {
 public:
  explicit CurrentDownloadToFileOperationStateHttpPro(std::string filePath = {})
      : FilePath(std::move(filePath)) {}

  void DownloadAsync() override;

  std::string FilePath;

 protected:
  std::ostream* GetWriteStream() override;
  void ReleaseStream(std::ostream& stream) override;

 private:
  std::optional<std::ofstream> stream_;
};

}  // namespace Velmoor::Rarerar::Download
