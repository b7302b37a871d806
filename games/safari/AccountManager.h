#pragma once
// The safari game's account store: the kit's store over the game's own records.

#include "games/safari/flow/SafariUserAccount.h"
#include "games/safari/kit/BaseAccountManager.h"

namespace Velmoor::App::Safari {

class AccountManager final
    : public BaseAccountManager<AccountManager, UserAccount, SafariUserAccount> {
 public:
  AccountManager() = default;

  // The store, made on first use (a scene singleton kept across scene loads).
  static Platform::Ref<AccountManager> Current() {
    EnsureInstance(Platform::Ref<AccountManager>{});
    return Platform::Object::FindObjectOfType<AccountManager>();
  }
};

}  // namespace Velmoor::App::Safari
