#pragma once
// A streamed download into memory: everything received is kept (also after a failure) until the
// operation is disposed.

#include <cstdint>
#include <sstream>
#include <vector>

#include "base/Disposable.h"
#include "shell/content/download/CurrentDownloadOperationStateHttpPro.h"

namespace Velmoor::Rarerar::Download {

class CurrentDownloadToMemoryOperationStateHttpPro final
    : public CurrentDownloadOperationStateHttpPro,
      public Base::IDisposable {
 public:
  CurrentDownloadToMemoryOperationStateHttpPro() : stream_(std::make_unique<std::ostringstream>()) {}

  // A copy of everything received.
  std::vector<std::uint8_t> GetBytes() const;
  void Dispose() override { stream_.reset(); }

 protected:
  std::ostream* GetWriteStream() override;
  void ReleaseStream(std::ostream&) override {}

 private:
  std::unique_ptr<std::ostringstream> stream_;
};

}  // namespace Velmoor::Rarerar::Download
