#pragma once
// The safari game's account records, kept in its account file ("/user_account.json" in the data
// folder) by the account store: one user account with its children, one child current; the
// child's record holds the safari progress. Written and read as JSON under the members' names.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/safari/kit/BaseAccount.h"

namespace Velmoor::App::Safari {

struct CandyReward;
class SafariLevelsSet;

class SafariUserAccount : public BaseChildAccount {
 public:
  // The one level set of the running configuration with currentSetID; none when none or several
  // match (logged).
  SafariLevelsSet* currentSet() const;
  // The first reward of the running configuration whose ID is candyRewardLevel; none when absent.
  const CandyReward* candyReward() const;

  std::optional<std::string> currentLevelID;
  std::optional<std::string> currentSetID;
  std::vector<std::optional<std::string>> completedLevels;
  // One entry per candy: the source's GUID, "" for a source without one, none for a level's.
  std::vector<std::optional<std::string>> receivedCandies;
  std::int32_t candiesCount = 0;
  std::int32_t candyRewardLevel = 0;
};

struct NewApp {
  bool enabled = false;
  std::optional<std::string> filePath;
  std::optional<std::string> appstoreURL;
  std::optional<std::string> googlePlayURL;
};

struct SafariSettings {
  bool musicEnabled = true;
  bool soundEnabled = true;
};

class UserAccount : public BaseUserAccount<SafariUserAccount> {
 public:
  NewApp newAppInfo;
  std::optional<std::string> serverToken;
  std::int64_t tokenExpirationDate = 0;
  bool registred = false;
  std::optional<std::string> pageScopedFBid;
  std::optional<std::string> facebookID;
  SafariSettings settings;
};

}  // namespace Velmoor::App::Safari
