#pragma once
// The user-properties record of an account that keeps one (IAccountWithUserProperties), at
// AppId + "/userservice/v3/user/properties" with the JSON headers and the JWT. The read (GET)
// stores a record whose "lastModifiedDate" differs from the stored one, announces it and gives the
// registered custom property sources their values. The write (POST) first takes every source's
// value that the stored map lacks or holds otherwise, then sends the stored "data" map; its reply
// brings the new "lastModifiedDate". None of the app's own code starts them.

#include <memory>

#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::Rarerar::Account {
class IAccountWithUserProperties;
struct UserProperties;
}  // namespace Velmoor::Rarerar::Account

namespace Velmoor::Rarerar::Remote {

class RemoteCommandUserPropertiesLoad : public RemoteCommandV3Base {
 public:
  RemoteCommandUserPropertiesLoad();

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
  // The reply as a user-properties record; none with ParsingError set otherwise.
  std::shared_ptr<Account::UserProperties> ReadReply();
  Account::IAccountWithUserProperties* AccountWithProperties() const { return account_.get(); }

 private:
  std::shared_ptr<Account::IAccountWithUserProperties> account_;
};

class RemoteCommandUserPropertiesUpdate : public RemoteCommandUserPropertiesLoad {
 public:
  RemoteCommandUserPropertiesUpdate() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
};

}  // namespace Velmoor::Rarerar::Remote
