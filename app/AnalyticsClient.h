#pragma once
// The analytics layer's permanent services for one run of the app, added by the backend client
// where the app's permanent service list puts them (after the reachability service, before the
// remote service) until the app's start-up list makes them: the hub from the template
// "Analytic/AnalyticService" with the account as its user information, the backend client's
// analytics, the messaging and analytics SDK's service, the push-CRM bookkeeping and the push
// request test, the scheduled actions and the URL scheme, and the onboarding service.
//
// Until the app's own account implements what analytics reads of it, a stand-in does
// (AnalyticsAccount): the backend client's account's user id, the account's stored values under
// their keys, and nothing of the server's user data (no user info changes, no account id, no A/B
// choice).

namespace App {

struct AnalyticsClient {
  // Into the "Permanent" layer, which is not initialised yet.
  static void AddServices();
};

}  // namespace App
