/*
 * Decides whether the main menu should offer the login in the current session. IsNeedToShow rules
 * out signed-in and already shown cases, has ParseSettings read the account's option text, then
 * compares the session counter with the numbers found. ReportShown has to be called once the login
 * was shown, or the same session qualifies again.
 */
#include "shell/backend/login/LoginViewInMainMenuAbTest.h"

#include <charconv>
#include <vector>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/remote/BackendAnalytics.h"

namespace Velmoor::Rarerar::Account {

namespace {

// Keeps empty parts and returns at least one: "a;;b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

bool ReadInt(const std::string& text, std::int32_t& value) {
  std::int32_t read = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, read);
  // The whole text must be a number in range: "3x", an empty text or an overflow fails and leaves
  // `value` as it was.
  if (error != std::errc() || at != end) return false;
  value = read;
  return true;
}

}  // namespace

LoginViewInMainMenuAbTest::LoginViewInMainMenuAbTest(std::shared_ptr<AuthInfoProvider> authInfo,
                                                     std::shared_ptr<AccountBase> account)
    : authInfo_(std::move(authInfo)), account_(std::move(account)) {}

LoginViewInMainMenuAbTest::AbTestSettings LoginViewInMainMenuAbTest::ParseSettings(
    const std::optional<std::string>& option) {
  AbTestSettings settings;
  if (!option || option->empty()) return settings;
  // For "A_{Show:true;StartSession:3;EachSession:2}" the second piece is the braced part, which
  // yields true, 3 and 2. Anything after a further underscore is ignored.
  const std::vector<std::string> pieces = Split(*option, '_');
  if (pieces.size() < 2) return settings;
  std::string text;
  for (char c : pieces[1])
    if (c != '{' && c != '}') text += c;
  for (const std::string& pair : Split(text, ';')) {
    const std::vector<std::string> keyValue = Split(pair, ':');
    if (keyValue.size() != 2) continue;
    const std::string& key = keyValue[0];
    const std::string& value = keyValue[1];
    if (key == "Show") {
      std::string lower;
      for (char c : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == "true") settings.Show = true;
    } else if (key == "StartSession" || key == "EachSession") {
      std::int32_t& field = key == "StartSession" ? settings.StartSession : settings.EachSession;
      // Show counts only if its pair came earlier in the text; a bad number ahead of it goes
      // unlogged.
      if (!ReadInt(value, field) && settings.Show)
        Quarn::LogUtil::LogError("Parameter '" + key + "' not defined in " + *option);
    }
  }
  return settings;
}

bool LoginViewInMainMenuAbTest::IsNeedToShow() const {
  if ((authInfo_ && authInfo_->LoggedIn()) || _shownThisSession) return false;
  const AbTestSettings settings = ParseSettings(
      account_ ? account_->GetAbTestSelectedOptionBySetName(AbTestSetName) : std::nullopt);
  if (!settings.Show) return false;
  auto analytics = Quarn::Service::IService::GetOrNull<Remote::IBackendAnalytics>();
  // Without analytics the session counts as 0, which equals a StartSession left at its default.
  const int session = analytics ? analytics->SessionCounter() : 0;
  if (session == settings.StartSession) return true;
  // Also keeps the remainder below from dividing by zero. With StartSession 3 and EachSession 2,
  // session 5 gives 2 % 2 = 0 and shows, session 4 gives 1 and does not, and session 1 gives -2 %
  // 2 = 0 and shows.
  if (settings.EachSession == 0) return false;
  // C++'s % keeps the sign of the difference, as the rule wants.
  return (session - settings.StartSession) % settings.EachSession == 0;
}

}  // namespace Velmoor::Rarerar::Account
