#include "shell/analytics/ParentsAnalytics.h"

#include "shell/analytics/AnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"

namespace Brisola::Analytics {

namespace {

using Velmoor::App::ToString;

PropertiesRef ToProperties(const std::map<std::string, std::string>& properties) {
  PropertiesRef result = MakeProperties();
  for (const auto& [key, value] : properties) result->Set(key, value);
  return result;
}

std::optional<std::string> NoneWhenEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

void ParentsAnalytics::TrackParentalGateCompleted(Reference reference,
                                                  const GateProperties& properties) {
  StandardAnalyticTracker::TrackParentalGateCompleted(ToString(reference),
                                                      ToProperties(properties));
}
void ParentsAnalytics::TrackParentalGateError(Reference reference,
                                              const GateProperties& properties) {
  StandardAnalyticTracker::TrackParentalGateError(ToString(reference), ToProperties(properties));
}
void ParentsAnalytics::TrackParentalGateClosed(Reference reference,
                                               const GateProperties& properties) {
  StandardAnalyticTracker::TrackParentalGateClosed(ToString(reference), ToProperties(properties));
}

void ParentsAnalytics::TrackLoginABTests(const std::string& option) {
  NewBrisolaAnalyticTracker::TrackLoginABTests(option);
}
void ParentsAnalytics::TrackLoginViewShown(const std::string& reference) {
  StandardAnalyticTracker::TrackLoginViewShown(reference);
}
void ParentsAnalytics::TrackLoginViewLoginClicked(const std::string& reference,
                                                  const std::string& actionType) {
  StandardAnalyticTracker::TrackLoginViewLoginClicked(reference, actionType);
}
void ParentsAnalytics::TrackLoginViewRequestAnswerErrorOccurred(const std::string& reference,
                                                                const std::string& actionType,
                                                                const std::string& error) {
  StandardAnalyticTracker::TrackLoginViewRequestAnswerErrorOccurred(reference, actionType, error);
}
void ParentsAnalytics::TrackEmailCollected(const std::string& source) {
  StandardAnalyticTracker::TrackEmailCollected(source);
}
void ParentsAnalytics::TrackLoginViewSendCodeClicked(const std::string& reference,
                                                     const std::string& actionType) {
  StandardAnalyticTracker::TrackLoginViewSendCodeClicked(reference, actionType);
}
void ParentsAnalytics::TrackLoginViewSendCodeErrorOccurred(const std::string& reference,
                                                           const std::string& actionType,
                                                           const std::string& error) {
  StandardAnalyticTracker::TrackLoginViewSendCodeErrorOccurred(reference, actionType, error);
}
void ParentsAnalytics::TrackLoginViewLoggedIn(const std::string& reference,
                                              const std::string& actionType) {
  StandardAnalyticTracker::TrackLoginViewLoggedIn(reference, actionType);
}
void ParentsAnalytics::TrackUserLoggedAccount(const std::string& source, const std::string& sub,
                                              const std::string& email) {
  TelvaneAnalyticTracker::TrackUserLoggedAccount(NoneWhenEmpty(source), NoneWhenEmpty(sub),
                                                 NoneWhenEmpty(email));
}
void ParentsAnalytics::TrackLoginViewClosed(const std::string& reference, const std::string& how) {
  StandardAnalyticTracker::TrackLoginViewClosed(reference, how);
}

void ParentsAnalytics::TrackRateUsCustomViewClicked(const std::string& button) {
  NewBrisolaAnalyticTracker::TrackRateUsCustomViewClicked(button);
}
void ParentsAnalytics::TrackRateUsNativeViewTryToShow() {
  NewBrisolaAnalyticTracker::TrackRateUsNativeViewTryToShow();
}
void ParentsAnalytics::TrackRateUsOpened() { StandardAnalyticTracker::TrackRateUsOpened({}); }
void ParentsAnalytics::TrackRateUsClosed() { StandardAnalyticTracker::TrackRateUsClosed(); }
void ParentsAnalytics::TrackRateUsSubmit(int stars) {
  StandardAnalyticTracker::TrackRateUsSubmit(stars);
}
void ParentsAnalytics::TrackRateUsStoreShareSubmit(int stars) {
  StandardAnalyticTracker::TrackRateUsStoreShareSubmit(stars);
}
void ParentsAnalytics::TrackRateUsFeedbackOpened(int stars) {
  StandardAnalyticTracker::TrackRateUsFeedbackOpened(stars);
}
void ParentsAnalytics::TrackRateUsFeedbackSubmit(int stars, const std::string& text) {
  StandardAnalyticTracker::TrackRateUsFeedbackSubmit(stars, text);
}

void ParentsAnalytics::TrackTouchPointPopupShow(const std::string& placement,
                                                const std::string& content,
                                                const std::string& contentType,
                                                const std::string& goal) {
  NewBrisolaAnalyticTracker::TrackTouchPointPopupShow(placement, content, contentType, goal);
}
void ParentsAnalytics::TrackTouchPointPopupClicked(const std::string& placement,
                                                   const std::string& content,
                                                   const std::string& contentType,
                                                   const std::string& goal) {
  NewBrisolaAnalyticTracker::TrackTouchPointPopupClicked(placement, content, contentType, goal);
}

void ParentsAnalytics::TrackEvent(const std::string& name,
                                  const std::map<std::string, std::string>& properties) {
  AnalyticTracker::TrackEvent(name, ToProperties(properties));
}
void ParentsAnalytics::TrackCrossPromoAppButtonClicked(const std::string& reference,
                                                       const std::string& appId,
                                                       const std::string& variant) {
  StandardAnalyticTracker::TrackCrossPromoAppButtonClicked(reference, appId, variant);
}
void ParentsAnalytics::TrackCrossPromoAppOpened(const std::string& reference,
                                                const std::string& appId,
                                                const std::string& variant) {
  StandardAnalyticTracker::TrackCrossPromoAppOpened(reference, appId, variant);
}

}  // namespace Brisola::Analytics
