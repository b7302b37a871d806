#pragma once
// The push-CRM bookkeeping: which push interactions (the interaction id the push-CRM service puts
// into each push) were reported as delivered or as clicked, so that each is reported once per
// install (TelvaneAnalyticTracker). The lists, "Telvane.DeliveredPushes" and
// "Telvane.ClickedPushes" in the app's preferences, only grow. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/storage/StoredSetting.h"

namespace RareRar::Code::Notification {

class TelvaneService final : public Quarn::Service::ServiceBase {
 public:
  using IdList = std::shared_ptr<std::vector<std::string>>;

  TelvaneService() = default;

  // Stores an empty list for each list not stored yet.
  void Initialize() override;
  void PushDelivered(const std::string& interactionId);
  void PushClicked(const std::string& interactionId);
  // A clicked push's JSON text: the value of its first "interactionId" member, when not empty.
  void OnApplicationOpenByPush(const std::string& jsonString);
  // The id found as OnApplicationOpenByPush finds it; none without one.
  static std::optional<std::string> InteractionId(std::string_view jsonString);

  Quarn::Engine::Settings::StoredSetting<IdList>& DeliveredPushes();
  Quarn::Engine::Settings::StoredSetting<IdList>& ClickedPushes();

  std::optional<std::string> LogName() const override;

 private:
  void MakeSettings();

  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<IdList>> delivered_;
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<IdList>> clicked_;
};

}  // namespace RareRar::Code::Notification
