#pragma once
// One page of the news feed: GET "/news/get?platform=<platform>&game=<appId>[&last_key=<key>]"
// on the news server (the command's server address with its path replaced), with the V3 tokens.
// Query values are percent-encoded. The reply body becomes Result.

#include <optional>
#include <string>

#include "shell/analytics/news/NewsData.h"
#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::Rarerar::News {

class GetNewsListRemoteCommand final : public Remote::RemoteCommandV3Base {
 public:
  static constexpr const char* AppIdParameter = "appId";
  static constexpr const char* LastNewsIdParameter = "lastNewsId";

  GetNewsListRemoteCommand() = default;

  // None: the build's platform name.
  void SetPlatformNameOverride(std::optional<std::string> name) { platformNameOverride_ = name; }
  const GetNewsListRemoteCommandResponse& Result() const noexcept { return result_; }
  // Whether the request asked for the first page (no page key).
  bool FirstRequest() const noexcept { return firstRequest_; }

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;

 private:
  std::optional<std::string> platformNameOverride_;
  GetNewsListRemoteCommandResponse result_;
  bool firstRequest_ = true;
};

}  // namespace Velmoor::Rarerar::News
