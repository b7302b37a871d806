#pragma once
// The games whose progress the parents' window can reset: every configured content with a
// reset-progress icon, in configuration order. The classroom's progress is its service's; any
// other content clears its local save for the app account and, for a game, asks the backend to
// clear its server copy. The reset answers true once the local save is cleared (also for a
// content that no longer exists); the server's answer reaches the optional completion.

#include "shell/backend/account/ResetProgressService.h"

namespace Velmoor::App {

class FunvaleResetProgressService final : public Rarerar::Account::ResetProgressService {
 public:
  FunvaleResetProgressService() = default;
  std::vector<MiniGame> GetMiniGames() override;
  std::optional<std::string> LogName() const override { return "FunvaleResetProgressService"; }
};

}  // namespace Velmoor::App
