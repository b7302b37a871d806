#pragma once
// What every content state offers: the content descriptor it runs and its initialisation with
// it. Content descriptors are configuration assets. IContentState takes any descriptor (the
// content registry and the menu know no module's classes); IContentStateOf<T> is the same
// contract for the module's own descriptor class T, with the account the visit plays for.

#include <memory>

#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App {

class FunvaleAccount;

class IContentState {
 public:
  virtual ~IContentState() = default;
  virtual Platform::Ref<Platform::ScriptableObject> Content() const = 0;
  virtual void Init(const Platform::Ref<Platform::ScriptableObject>& content) = 0;
};

template <class T>
class IContentStateOf {
 public:
  virtual ~IContentStateOf() = default;
  virtual void Init(const Platform::Ref<T>& content) = 0;
  // None before the account exists.
  virtual std::shared_ptr<FunvaleAccount> Account() const = 0;
  // The descriptor as T (IContentState::Content gives it untyped).
  virtual const Platform::Ref<T>& TypedContent() const = 0;
};

}  // namespace Velmoor::App
