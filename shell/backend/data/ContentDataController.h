#pragma once
// ContentDataController<TData>: a game's or service's whole saved state in one record.

#include <memory>

#include "shell/backend/data/DataControllerBase.h"

namespace Velmoor::Rarerar::Data {

template <class TData>
class ContentDataController : public DataControllerBase<TData> {
 public:
  // The cache, read first when nothing is cached.
  const std::shared_ptr<TData>& Data() {
    this->EnsureLoaded();
    return this->Cache;
  }
};

}  // namespace Velmoor::Rarerar::Data
