#pragma once
// A light base for app services that need no owner of their own (unlike ServiceBase): a layer
// name, a log name made from the class's name, blue logs, and the app account, looked up on first
// use (a missing account is the container's error) and kept.

#include <memory>
#include <optional>
#include <string>

#include "framework/core/services/IService.h"

namespace Velmoor::Rarerar::Account {
class AccountBase;
}

namespace Velmoor::App {

class GameServiceBase : public virtual Quarn::Service::IService {
 public:
  const std::string& Layer() const override { return layer_; }
  void SetLayer(std::string layer) override { layer_ = std::move(layer); }
  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override;
  void Dispose() override {}
  void Initialize() override {}

  const std::shared_ptr<Rarerar::Account::AccountBase>& Account();

 protected:
  GameServiceBase() = default;
  // The class's own name, for the default log name.
  virtual std::string ClassName() const { return "GameServiceBase"; }

 private:
  std::string layer_;
  std::shared_ptr<Rarerar::Account::AccountBase> _account;
};

}  // namespace Velmoor::App
