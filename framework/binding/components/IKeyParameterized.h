#pragma once
// A component whose text-id template another binding may change at run time, by the key
// "template".

#include <string_view>

#include "base/Any.h"

namespace UIBinding::Components {

class IKeyParameterized {
 public:
  virtual ~IKeyParameterized() = default;
  virtual void Set(std::string_view key, const ::Base::Any& value) = 0;
};

}  // namespace UIBinding::Components
