#pragma once
// The base of the app's simple token commands: every reply's server time (its "date" header, when
// readable) becomes the account's LastRequestServerTime.

#include <memory>

#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::App {

class FunvaleAccount;

class FunvaleRemoteCommandBase : public Rarerar::Remote::RemoteCommandV3Base {
 protected:
  FunvaleRemoteCommandBase();

  const std::shared_ptr<FunvaleAccount>& Account() const { return account_; }
  void ProcessCommand() override;

 private:
  std::shared_ptr<FunvaleAccount> account_;
};

}  // namespace Velmoor::App
