#pragma once
// A cached file used as its bytes (Data), dropped when the last user lets go. A file that cannot
// be read logs "Error when loading file from cache '<address>' <error>".

#include <cstdint>
#include <vector>

#include "shell/content/files/FileHandler.h"

namespace Velmoor::Rarerar::Files {

class BinaryFileHandler : public FileHandler {
 public:
  const std::vector<std::uint8_t>& Data() const noexcept { return data_; }

 protected:
  void OnCachingCompleted() override;
  void OnBecomeUnused() override;
  const char* ClassName() const override { return "BinaryFileHandler"; }

 private:
  std::vector<std::uint8_t> data_;
};

}  // namespace Velmoor::Rarerar::Files
