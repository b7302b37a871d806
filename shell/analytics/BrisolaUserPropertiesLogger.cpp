/*
 * Funnels user properties to the remote service as text. The integer setter and the adder both end
 * in the text setter, which applies the allow-list and then calls SetUserPropertyUnchecked, the
 * single place where anything is logged or sent.
 */
#include "shell/analytics/BrisolaUserPropertiesLogger.h"

#include <algorithm>

#include "base/Any.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/AnalyticsPrivacy.h"
#include "shell/backend/remote/RemoteService.h"

namespace Brisola::Analytics {

// Names are compared exactly, including case; one that is not listed is dropped silently.
void BrisolaUserPropertiesLogger::SetUserProperty(const std::string& name,
                                                  const std::string& value) {
  if (_properties &&
      std::find(_properties->begin(), _properties->end(), name) != _properties->end())
    SetUserPropertyUnchecked(name, value);
}

void BrisolaUserPropertiesLogger::SetUserProperty(const std::string& name, std::int32_t value) {
  SetUserProperty(name, std::to_string(value));
}

// With 7 held by the server and an amount of 3, the value sent is 10. Without an account service
// the base is 0, so 3 is sent.
void BrisolaUserPropertiesLogger::AddUserProperty(const std::string& name, std::int32_t amount) {
  const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>();
  SetUserProperty(name, amount + (account ? account->GetUserPropertyIntValue(name, 0) : 0));
}

// Masking of private keys concerns the log line only; the remote service gets the value itself. If
// that service is absent the property is dropped, not queued.
void BrisolaUserPropertiesLogger::SetUserPropertyUnchecked(const std::string& name,
                                                           const std::string& value) {
  if (_isLogging)
    Quarn::LogUtil::LogPrefix(
        "BrisolaUserPropertiesLogger",
        "sending property:" + name + " value" +
            (AnalyticsPrivacy::IsPrivateKey(name) ? std::string(AnalyticsPrivacy::Hidden) : value));
  if (const auto remote =
          Quarn::Service::IService::GetOrNull<Velmoor::Rarerar::Remote::RemoteService>())
    remote->SendUserProperty(name, Base::Any::From(value));
}

}  // namespace Brisola::Analytics
