#pragma once
// BinarySerializer: saves the same data as CBOR bytes, self-describing and compact. Files are
// replaced through a temporary file. A file whose bytes cannot be read into the type is renamed
// to "<name>.corrupt" (so no later Save replaces it) and the failure, a Base::FormatException,
// reaches the caller; so do all other failures. Stateless; any thread.

#include "framework/storage/serialization/detail/FileSerializer.h"

namespace Quarn::Serialization {

class BinarySerializer final : public detail::FileSerializer {
 public:
  BinarySerializer() : FileSerializer(Format::Cbor) {}
};

}  // namespace Quarn::Serialization
