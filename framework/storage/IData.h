#pragma once
// The common shape of the framework's data records: filled from named parameters (the named
// serializer) and carrying a set-up hook of their own, which nothing calls for them.

#include "framework/storage/serialization/INamedSerializable.h"

namespace Quarn::Data {

// An empty marker for types the editor may draw.
class IInspectorGuiDrawable {
 public:
  virtual ~IInspectorGuiDrawable() = default;
};

class IData : public virtual Serialization::INamedSerializable,
              public virtual IInspectorGuiDrawable {
 public:
  virtual void Initialize() = 0;
};

}  // namespace Quarn::Data
