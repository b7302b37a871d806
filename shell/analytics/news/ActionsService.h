#pragma once
// Runs the action link of a news item: a table from URL prefix to handler, searched in the order
// the prefixes were added; the first prefix the link starts with wins. Initialize registers
// "http://" and "https://", which open the link in the system browser. A link no prefix matches
// logs "Action handler for '<url>' not defined" and opens nothing.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/services/ServiceBase.h"

namespace Velmoor::Rarerar::News {

class ActionsService final : public Quarn::Service::ServiceBase {
 public:
  using Handler = std::function<void(const std::string& url, const std::string& reference)>;

  void Initialize() override;
  void RegisterAction(std::string prefix, Handler handler);
  void InvokeAction(const std::string& url, const std::string& reference);

  std::optional<std::string> LogName() const override;

 private:
  std::vector<std::pair<std::string, Handler>> actions_;
};

}  // namespace Velmoor::Rarerar::News
