#pragma once
// PrecachableScriptableObject: a configuration asset that prepares itself once. The first
// Precache marks it and returns its precache routine (one that ends at once in the base); every
// later call returns none.

#include "framework/core/tasks/IPrecachable.h"
#include "platform/assets/ScriptableObject.h"

namespace Quarn {

class PrecachableScriptableObject : public Platform::ScriptableObject, public IPrecachable {
 public:
  Platform::Routine Precache() override;
  bool IsPrecached() const noexcept { return isPrecached_; }

 protected:
  PrecachableScriptableObject() = default;
  virtual Platform::Routine _precache();

 private:
  bool isPrecached_ = false;  // not serialised
};

}  // namespace Quarn
