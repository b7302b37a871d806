#pragma once
// Commands that need the user's tokens ("x-brisola-access-token" and "x-brisola-id-token"). They
// wait in the remote service's queue until tokens exist. A first 401 drops the tokens and
// suspends the command (Suspended: the service queues it again for new tokens) instead of a
// retry; a 400 with a body is final at once; the "message" of 400, 401, 405 and 500 bodies
// becomes ServerErrorMessage.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/backend/remote/RemoteCommandV2Base.h"

namespace Velmoor::Rarerar::Remote {

class RemoteCommandV3Base : public RemoteCommandV2Base {
 public:
  static constexpr std::string_view AccessTokenHeaderName = "x-brisola-access-token";
  static constexpr std::string_view IdTokenHeaderName = "x-brisola-id-token";

  struct ErrorResponseV3 {
    std::string Message;  // "message"
  };

  Base::Event<IRemoteCommand&>& Suspended() { return suspended_; }

 protected:
  RemoteCommandV3Base() = default;

  Platform::Net::HttpRequest CreateHttpRequest(std::string uri, std::string method,
                                               bool addContentHeaders, bool addJwtToken) override;
  void TryEndWithError(const Platform::Net::HttpResponse* reply) override;

  // The reply body read as T; none (with an error line) when it cannot be read.
  template <class T>
  std::optional<T> GetServerMessageV3(const Platform::Net::HttpResponse& reply);

 private:
  Base::Event<IRemoteCommand&> suspended_;
  int tryAfterSuspendCount_ = 2;
};

template <class T>
std::optional<T> RemoteCommandV3Base::GetServerMessageV3(const Platform::Net::HttpResponse& reply) {
  try {
    return Base::Json::Deserialize<T>(reply.body);
  } catch (const std::exception& e) {
    Quarn::LogUtil::LogError(*this, Name() + " " + Quarn::LogUtil::ToFullStackTrace(e, 50));
    return std::nullopt;
  }
}

}  // namespace Velmoor::Rarerar::Remote
