#pragma once
// The safari game's account store: the kit's store over the game's own records.

#include "games/safari/flow/SafariUserAccount.h"
#include "games/safari/kit/BaseAccountManager.h"

namespace Velmoor::App::Safari {

class AccountManager final
    : public BaseAccountManager<AccountManager, UserAccount, SafariUserAccount> {
 public:
  AccountManager() = default;
};

}  // namespace Velmoor::App::Safari
