#pragma once
// The runtime's disposable interface: releasing what an object holds, explicitly.

namespace Base {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Base
