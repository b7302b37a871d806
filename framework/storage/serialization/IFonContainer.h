#pragma once
// An object that accepts content through the object notation's arrows ("A > B").

#include "framework/storage/serialization/PropertyReader.h"

namespace Quarn::Serialization::Fon {

class FonSerializer;

class IFonContainer {
 public:
  virtual ~IFonContainer() = default;
  // `content` is whatever the arrow brought: an object or a list.
  virtual void SetContent(const PropertyReader::Value& content, FonSerializer& serializer) = 0;
};

}  // namespace Quarn::Serialization::Fon
