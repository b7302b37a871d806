#pragma once
// The user as the analytics loggers see it, read-only; the app's account implements it. Texts
// that may be missing are none.

#include <optional>
#include <string>

namespace Brisola::Analytics {

class IUserInfo {
 public:
  virtual ~IUserInfo() = default;
  // The numeric user id as decimal text: "0" before the backend knows the user.
  virtual std::string UserID() const = 0;
  // The current interface language's name ("English").
  virtual std::string Language() const = 0;
  // The user's tags joined by ", "; none without tags.
  virtual std::optional<std::string> Tags() const = 0;
  virtual std::optional<std::string> InternalCampaignId() const = 0;
  virtual std::optional<std::string> OnBoardingType() const = 0;
  virtual std::optional<std::string> Country() const = 0;
  virtual std::optional<std::string> Email() const = 0;
};

}  // namespace Brisola::Analytics
