/*
 * Takes option texts apart by plain splitting and searching, with none or false as the answer for
 * text that lacks the expected shape. TryParse fills the two session sets that Check later reads,
 * so Check is meaningful only after TryParse returned true. Nothing is kept between calls.
 */
#include "shell/backend/account/AbTestsHelper.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::Account {

namespace {

// One bad number fails the whole set, which may then be left partly filled.
bool ParseSet(const std::string& numbers, const std::string& interval, SessionBasedSet& set) {
  set = {};
  for (const std::string& number : Base::Text::Split(numbers, U',')) {
    std::int32_t value = 0;
    if (!Base::TryParseInt32(number, value)) return false;
    set.SessionNumbers.push_back(value);
  }
  return Base::TryParseInt32(interval, set.SessionInterval);
}

}  // namespace

std::optional<std::string> AbTestsHelper::GetAbTestName(const std::optional<std::string>& option) {
  if (!option || option->empty()) return std::nullopt;
  return option->substr(0, option->find('_'));
}

std::optional<std::vector<std::string>> AbTestsHelper::GetAbTestSettings(
    const std::optional<std::string>& option) {
  if (!option || option->empty()) return std::nullopt;
  const std::size_t underscore = option->find('_');
  if (underscore == std::string::npos) return std::nullopt;
  // For "Popup_{a;b}" this leaves "{a;b}", then "a;b", and so the settings "a" and "b".
  std::string settings = option->substr(underscore + 1);
  std::erase(settings, '{');
  std::erase(settings, '}');
  return Base::Text::Split(settings, U';');
}

OnBoardingStyle AbTestsHelper::GetOnBoardingStyle(const std::optional<std::string>& option) {
  if (!option || option->empty()) return OnBoardingStyle::Standard;
  // The order of the tests decides for an option that holds several words: "Tidemark_tutorial"
  // gives Tidemark.
  const std::string lower = Base::Text::ToLowerInvariant(*option);
  if (lower.find("tidemark") != std::string::npos) return OnBoardingStyle::Tidemark;
  if (lower.find("personalization") != std::string::npos) return OnBoardingStyle::Personalization;
  if (lower.find("tutorial") != std::string::npos) return OnBoardingStyle::Tutorial;
  return OnBoardingStyle::Standard;
}

bool SessionBasedParameters::TryParse(const std::optional<std::string>& text,
                                      SessionBasedParameters& parameters) {
  parameters = {};
  if (!text || text->empty()) return false;
  // "Popup_{1,3,5;4}" splits into "Popup_" and "1,3,5;4", so the second piece is the text inside
  // the braces.
  const std::vector<std::string> braces = Base::Text::Split(*text, U"{}");
  if (braces.size() < 2) return false;
  const std::vector<std::string> pieces = Base::Text::Split(braces[1], U';');
  if (pieces.size() == 2) {
    if (!ParseSet(pieces[0], pieces[1], parameters.NewUserSet)) return false;
    parameters.OldUserSet = parameters.NewUserSet;
    return true;
  }
  if (pieces.size() == 4)
    return ParseSet(pieces[0], pieces[1], parameters.NewUserSet) &&
           ParseSet(pieces[2], pieces[3], parameters.OldUserSet);
  Quarn::LogUtil::LogError("Invalid format " + *text);
  return false;
}

bool SessionBasedParameters::Check(std::int32_t session, bool isNewUser) const {
  const SessionBasedSet& set = isNewUser ? NewUserSet : OldUserSet;
  // The numbers must be listed in ascending order, as the first one above the session ends the
  // search.
  for (std::int32_t number : set.SessionNumbers) {
    if (number == session) return true;
    if (number > session) return false;
  }
  const std::int32_t last = set.SessionNumbers.empty() ? 1 : set.SessionNumbers.back();
  // An interval of 0 is handled here because the remainder below would divide by zero. With
  // {1,3,5;4}, session 9 fires since (9 - 5) % 4 is 0, and session 7 does not.
  if (set.SessionInterval == 0) return session == last;
  return (session - last) % set.SessionInterval == 0;
}

}  // namespace Velmoor::Rarerar::Account
