#pragma once
// What every content state offers: the content descriptor it runs and its initialisation with
// it. Content descriptors are configuration assets.

#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App {

class IContentState {
 public:
  virtual ~IContentState() = default;
  virtual Platform::Ref<Platform::ScriptableObject> Content() const = 0;
  virtual void Init(const Platform::Ref<Platform::ScriptableObject>& content) = 0;
};

}  // namespace Velmoor::App
