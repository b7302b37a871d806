#pragma once
// The app's user record as the backend sends it (in the start-up and login replies and the user
// update's reply) and as the account stores it ("Account.UserServerData"). "email" fills the
// base's AccountEmail, which Email returns too.

#include <string>

#include "shell/backend/account/UserDataBase.h"

namespace Velmoor::App {

class UserServerData : public Rarerar::Account::UserDataBase {
 public:
  std::string UserId;           // "userId", a decimal number
  std::string ISP;              // "isp"
  std::string FirstAppVersion;  // "firstAppVersion"
  std::string Sub;              // "sub"

  const std::optional<std::string>& Email() const noexcept { return AccountEmail; }

  bool operator==(const UserServerData& other) const {
    return UserDataBase::operator==(other) && UserId == other.UserId && ISP == other.ISP &&
           FirstAppVersion == other.FirstAppVersion && Sub == other.Sub;
  }
};

struct ShortUserData {
  std::string UserId;  // "userId"

  bool operator==(const ShortUserData&) const = default;
};

}  // namespace Velmoor::App
