#pragma once
// A view that is shown and hidden through an observable flag.

#include <memory>

#include "base/Event.h"
#include "framework/binding/Property.h"

namespace UIBinding::Contexts {

class UIView {
 public:
  virtual ~UIView() = default;
  virtual const std::shared_ptr<Base::Property<bool>>& IsVisible() const = 0;
  virtual ::Base::Event<>& OnHide() = 0;
  virtual ::Base::Event<>& OnShow() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace UIBinding::Contexts
