#pragma once
// The app's local user record, a service of the "Permanent" layer (the app's account derives
// from it). So far it offers what the backend client reads: the server's user id and the reset
// that the credentials follow.

#include <cstdint>
#include <optional>
#include <string>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::Rarerar::Account {

class AccountBase : public Quarn::Service::ServiceBase {
 public:
  // 0 until the server assigned one.
  virtual std::int64_t UserId() const = 0;

  // Raises OnReset (the user's data was wiped).
  virtual void Reset();
  Base::Event<>& OnReset() { return onReset_; }

  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.0f, 0.0f, 1.0f, 1.0f);
  }

 protected:
  AccountBase() = default;

 private:
  Base::Event<> onReset_;
};

}  // namespace Velmoor::Rarerar::Account
