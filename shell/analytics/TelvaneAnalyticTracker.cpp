/*
 * Turns product moments into events for one backend type: the tracking methods build a property
 * map and pass it to TrackEvent, which forwards to NewBrisolaAnalyticTracker. The methods are
 * static, so what they share sits in one function-local state that Initialize fills. Only
 * TrackPlayOnce depends on that state; the push events and the deletion request look up the
 * account service at the time of the call instead.
 */
#include "shell/analytics/TelvaneAnalyticTracker.h"

#include <memory>
#include <vector>

#include "framework/storage/FileStorageService.h"
#include "framework/storage/StoredSetting.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"

namespace Brisola::Analytics {

namespace {

using PlayOnceList = std::shared_ptr<std::vector<std::string>>;

// Both pointers stay null until Initialize has run, and TrackPlayOnce uses that as its test for a
// missing store.
struct TelvaneTrackerState {
  std::shared_ptr<Code::Lib::Quarn::Storage::FileStorageService> fileStorage;
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<PlayOnceList>> playOnce;
};

TelvaneTrackerState& TelvaneState() {
  static TelvaneTrackerState state;
  return state;
}

// Gives an empty text both without an account service and without a token, so the push events
// carry the "token" key in either case.
std::string StoredToken() {
  const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>();
  return account ? account->FirebaseMessagingToken().value_or("") : std::string();
}

}  // namespace

// The file name is read here once, so it has to be set on the tracker before this call; changing
// the field later does not move the store. A second call replaces the store and the setting for
// all static methods.
void TelvaneAnalyticTracker::Initialize(const Platform::Ref<AnalyticService>& service) {
  AnalyticTracker::Initialize(service);
  TelvaneTrackerState& s = TelvaneState();
  s.fileStorage =
      std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(_storedAnalyicEventsFileName);
  // The factory supplies an empty list, so that a first run has something to append to.
  s.playOnce = std::make_shared<Quarn::Engine::Settings::StoredSetting<PlayOnceList>>(
      PlayOnceKey, [] { return std::make_shared<std::vector<std::string>>(); }, s.fileStorage);
}

void TelvaneAnalyticTracker::TrackEvent(const std::string& eventName,
                                        const PropertiesRef& properties) {
  NewBrisolaAnalyticTracker::TrackAndConvertEvent(eventName, "telvane", properties);
}

void TelvaneAnalyticTracker::TrackUserLoggedAccount(const std::optional<std::string>& source,
                                                    const std::optional<std::string>& sub,
                                                    const std::optional<std::string>& email) {
  PropertiesRef properties = MakeProperties();
  // A missing source or sub still sends its key with an empty value, whereas a missing or empty
  // e-mail leaves the key out.
  properties->Set("source", source ? AnalyticValue(*source) : AnalyticValue());
  properties->Set("SUB", sub ? AnalyticValue(*sub) : AnalyticValue());
  if (email && !email->empty()) properties->Set("email", *email);
  TrackEvent("client_user_logged_in_account_telvane", properties);
}

void TelvaneAnalyticTracker::TrackPlayOnce(const std::string& where) {
  TelvaneTrackerState& s = TelvaneState();
  // Leaves before the name is recorded; otherwise a play before initialisation would use up the
  // single report without sending it.
  if (!s.playOnce || !Initialized()) return;
  const PlayOnceList& list = s.playOnce->Value();
  if (!list || std::find(list->begin(), list->end(), where) != list->end()) return;
  // The list is changed in place through the shared pointer, so Save has to follow explicitly. The
  // first "Puzzle" is appended, saved and sent as client_user_played_Puzzle_telvane before name
  // conversion; the second is found in the list and ends above. Recording comes before sending, so
  // a name is not reported again even if the event gets lost.
  list->push_back(where);
  s.playOnce->Save();
  TrackEvent("client_user_played_" + where + "_telvane", MakeProperties({{"where", where}}));
}

void TelvaneAnalyticTracker::TrackPushClicked(const std::string& interactionId) {
  TrackEvent("client_user_push_clicked_telvane",
             MakeProperties({{"interaction_id", interactionId}, {"token", StoredToken()}}));
}

void TelvaneAnalyticTracker::TrackPushDelivered(const std::string& interactionId) {
  TrackEvent("client_user_push_delivered_telvane",
             MakeProperties({{"interaction_id", interactionId}, {"token", StoredToken()}}));
}

void TelvaneAnalyticTracker::TrackAppPaused() {
  // Hands over null rather than an empty map, so the forwarding call has to cope with absent
  // properties.
  TrackEvent("client_user_app_paused_telvane", nullptr);
}

void TelvaneAnalyticTracker::TrackOnboardingEmailShared(const std::string& email) {
  TrackEvent("client_user_shared_email_ob_telvane", MakeProperties({{"email", email}}));
}

void TelvaneAnalyticTracker::TrackUserAutoLoggedAccount(const std::string& source,
                                                        const std::string& email) {
  TrackEvent("client_logged_into_account_by_server_telvane",
             MakeProperties({{"source", source}, {"email", email}}));
}

void TelvaneAnalyticTracker::TrackOnboardingChildNameShared() {
  TrackEvent("client_user_shared_child_name_ob_telvane", MakeProperties());
}

// Shares its event name with the overload without arguments; only the "name" key tells the two
// apart.
void TelvaneAnalyticTracker::TrackOnboardingChildNameShared(const std::string& name) {
  TrackEvent("client_user_shared_child_name_ob_telvane", MakeProperties({{"name", name}}));
}

void TelvaneAnalyticTracker::TrackDeleteAccountRequest(const std::string& email) {
  const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>();
  // The id travels as text, and "0" stands for an absent account service.
  TrackEvent("client_user_delete_account_request_telvane",
             MakeProperties(
                 {{"email", email}, {"userId", std::to_string(account ? account->UserId() : 0)}}));
}

void TelvaneAnalyticTracker::TrackEnteredFreeWorksheets(std::int32_t day) {
  TrackEvent("client_user_entered_free_worksheets", MakeProperties({{"day", day}}));
}

}  // namespace Brisola::Analytics
