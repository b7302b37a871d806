/*
 * Reports a delivered or clicked push to the tracker only when its id is new to the matching
 * stored list. Both report methods go through AddOnce, which saves the id and tells whether to
 * report it. An app open by push takes the id out of the push's text and counts as a click. The
 * settings are made on first use, so a report may come before Initialize.
 */
#include "shell/analytics/push/TelvaneService.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/AnalyticsPrivacy.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"

namespace RareRar::Code::Notification {

namespace {

using Quarn::Engine::Settings::StoredSetting;

// Appends the id once; true when it was new.
bool AddOnce(StoredSetting<TelvaneService::IdList>& list, const std::string& id) {
  TelvaneService::IdList ids = list.Value();
  // Null means nothing was stored yet; the first id then starts the list.
  if (!ids) ids = std::make_shared<std::vector<std::string>>();
  if (std::find(ids->begin(), ids->end(), id) != ids->end()) return false;
  ids->push_back(id);
  list.AssignAndSave(ids);
  return true;
}

}  // namespace

std::optional<std::string> TelvaneService::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("TelvaneService");
  return name;
}

void TelvaneService::MakeSettings() {
  // Both settings are made together, so delivered_ being set stands for both.
  if (delivered_) return;
  delivered_ = std::make_shared<StoredSetting<IdList>>("Telvane.DeliveredPushes");
  clicked_ = std::make_shared<StoredSetting<IdList>>("Telvane.ClickedPushes");
}

StoredSetting<TelvaneService::IdList>& TelvaneService::DeliveredPushes() {
  MakeSettings();
  return *delivered_;
}

StoredSetting<TelvaneService::IdList>& TelvaneService::ClickedPushes() {
  MakeSettings();
  return *clicked_;
}

void TelvaneService::Initialize() {
  for (StoredSetting<IdList>* list : {&DeliveredPushes(), &ClickedPushes()})
    if (!list->Value()) list->SetValue(std::make_shared<std::vector<std::string>>());
}

void TelvaneService::PushDelivered(const std::string& interactionId) {
  if (AddOnce(DeliveredPushes(), interactionId))
    Brisola::Analytics::TelvaneAnalyticTracker::TrackPushDelivered(interactionId);
}

void TelvaneService::PushClicked(const std::string& interactionId) {
  if (AddOnce(ClickedPushes(), interactionId))
    Brisola::Analytics::TelvaneAnalyticTracker::TrackPushClicked(interactionId);
}

// A plain text search, not a JSON parse: key, colon and opening quote must stand together without
// spaces. In {"interactionId":"a1"} the key starts at 1 and is 17 long, so the value runs from 18
// up to the quote at 20, giving "a1".
std::optional<std::string> TelvaneService::InteractionId(std::string_view jsonString) {
  static constexpr std::string_view kKey = "\"interactionId\":\"";
  const std::size_t start = jsonString.find(kKey);
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t from = start + kKey.size();
  const std::size_t end = jsonString.find('"', from);
  if (end == std::string_view::npos || end == from) return std::nullopt;
  return std::string(jsonString.substr(from, end - from));
}

void TelvaneService::OnApplicationOpenByPush(const std::string& jsonString) {
  Quarn::LogUtil::Log(
      *this, "OpenPushData: " + Brisola::Analytics::AnalyticsPrivacy::MaskJsonText(jsonString));
  const std::optional<std::string> id = InteractionId(jsonString);
  Quarn::LogUtil::Log(*this, "OpenPushData InteractionId: " + id.value_or(""));
  if (id) PushClicked(*id);
}

}  // namespace RareRar::Code::Notification
