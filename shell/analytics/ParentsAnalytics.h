#pragma once
// What the parents' side reports (the parental gate, the login window, rate-us, touch points and
// cross-promotion), sent through the analytics layer: the standard tracker for the events of all
// loggers, the own tracker for its own-backend events, the push-CRM tracker for the sign-in and
// the hub for named events. The app adds one instance, found under each of the five narrow
// interfaces; calls before the hub has started are dropped, as every tracker does.

#include "framework/core/services/ServiceBase.h"
#include "shell/analytics/crosspromo/CrossPromoAnalytics.h"
#include "shell/analytics/rateus/RateUsAnalytics.h"
#include "shell/analytics/touchpoints/TouchPointsAnalytics.h"
#include "shell/backend/gate/GateAnalytics.h"
#include "shell/backend/login/LoginAnalytics.h"

namespace Brisola::Analytics {

class ParentsAnalytics final : public Quarn::Service::ServiceBase,
                               public Velmoor::Rarerar::CallParents::IGateAnalytics,
                               public Velmoor::Rarerar::Account::ILoginAnalytics,
                               public Velmoor::Rarerar::RateUs::IRateUsAnalytics,
                               public Velmoor::Rarerar::TouchPoints::ITouchPointsAnalytics,
                               public Velmoor::Rarerar::CrossPromo::ICrossPromoAnalytics {
 public:
  using Reference = Velmoor::Rarerar::CallParents::CallParentsReference;
  using GateProperties = Velmoor::Rarerar::CallParents::AnalyticProperties;

  // ---- parental gate ----
  void TrackParentalGateCompleted(Reference reference, const GateProperties& properties) override;
  void TrackParentalGateError(Reference reference, const GateProperties& properties) override;
  void TrackParentalGateClosed(Reference reference, const GateProperties& properties) override;

  // ---- login ----
  void TrackLoginABTests(const std::string& option) override;
  void TrackLoginViewShown(const std::string& reference) override;
  void TrackLoginViewLoginClicked(const std::string& reference,
                                  const std::string& actionType) override;
  void TrackLoginViewRequestAnswerErrorOccurred(const std::string& reference,
                                                const std::string& actionType,
                                                const std::string& error) override;
  void TrackEmailCollected(const std::string& source) override;
  void TrackLoginViewSendCodeClicked(const std::string& reference,
                                     const std::string& actionType) override;
  void TrackLoginViewSendCodeErrorOccurred(const std::string& reference,
                                           const std::string& actionType,
                                           const std::string& error) override;
  void TrackLoginViewLoggedIn(const std::string& reference, const std::string& actionType) override;
  void TrackUserLoggedAccount(const std::string& source, const std::string& sub,
                              const std::string& email) override;
  void TrackLoginViewClosed(const std::string& reference, const std::string& how) override;

  // ---- rate-us ----
  void TrackRateUsCustomViewClicked(const std::string& button) override;
  void TrackRateUsNativeViewTryToShow() override;
  void TrackRateUsOpened() override;
  void TrackRateUsClosed() override;
  void TrackRateUsSubmit(int stars) override;
  void TrackRateUsStoreShareSubmit(int stars) override;
  void TrackRateUsFeedbackOpened(int stars) override;
  void TrackRateUsFeedbackSubmit(int stars, const std::string& text) override;

  // ---- touch points ----
  void TrackTouchPointPopupShow(const std::string& placement, const std::string& content,
                                const std::string& contentType, const std::string& goal) override;
  void TrackTouchPointPopupClicked(const std::string& placement, const std::string& content,
                                   const std::string& contentType,
                                   const std::string& goal) override;

  // ---- cross-promotion ----
  void TrackEvent(const std::string& name,
                  const std::map<std::string, std::string>& properties) override;
  void TrackCrossPromoAppButtonClicked(const std::string& reference, const std::string& appId,
                                       const std::string& variant) override;
  void TrackCrossPromoAppOpened(const std::string& reference, const std::string& appId,
                                const std::string& variant) override;
};

}  // namespace Brisola::Analytics
