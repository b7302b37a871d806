#pragma once
// JsonSerializer: saves as compact JSON text (UTF-8), the form of every game save and of the
// content-bundle catalogue. Files are replaced through a temporary file, so a failed Save leaves
// the previous file. A file that is no JSON, or whose JSON does not fit the type, logs
// "Error create from file <name> <error>" once, is renamed to "<name>.corrupt" (so no later Save
// replaces it) and gives the default value. A file that exists but cannot be opened is a
// Base::IOException. Serialize and Deserialize work on text and let their failures reach the
// caller. Stateless; any thread.

#include "framework/storage/serialization/detail/FileSerializer.h"

namespace Quarn::Serialization {

class JsonSerializer final : public detail::FileSerializer {
 public:
  JsonSerializer() : FileSerializer(Format::JsonText) {}
};

}  // namespace Quarn::Serialization
