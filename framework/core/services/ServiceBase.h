#pragma once
// The base of the app's services: an owner (DisposableBase) that is an IService. Its log name
// defaults to none (lines show the class name) and its colour to white; Initialize is empty.
// Disposing a service is disposing it as an owner.

#include <string>

#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/services/IService.h"

namespace Quarn::Service {

class ServiceBase : public Disposable::DisposableBase, public virtual IService {
 public:
  const std::string& Layer() const override { return layer_; }
  void SetLayer(std::string layer) override { layer_ = std::move(layer); }
  void Initialize() override {}

 protected:
  ServiceBase() = default;

 private:
  std::string layer_;
};

}  // namespace Quarn::Service
