#pragma once
// A disposable thing that announces its own disposal: Disposed is raised with the object itself
// once it has been disposed (subscribers are called in subscription order).

#include "base/Disposable.h"
#include "base/Event.h"

namespace Quarn::Disposable {

class IObservableDisposable : public virtual Base::IDisposable {
 public:
  virtual Base::Event<IObservableDisposable&>& Disposed() = 0;
};

}  // namespace Quarn::Disposable
