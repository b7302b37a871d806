#pragma once
// The safari game's own account records, kept in its account file ("/user_account.json" in the
// data folder): one user account with its children, one child current; the child's record holds
// the safari progress. Written and read as JSON under the members' own names.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmoor::App::Safari {

struct CandyReward;
class SafariLevelsSet;

class BaseAccount {
 public:
  virtual ~BaseAccount() = default;
};

class BaseChildAccount : public BaseAccount {
 public:
  std::int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> levelDataFile;
};

class SafariUserAccount : public BaseChildAccount {
 public:
  // A copy whose lists are copies too.
  std::shared_ptr<SafariUserAccount> GetDeepCopy() const {
    return std::make_shared<SafariUserAccount>(*this);
  }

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

template <class CA>
class BaseUserAccount : public BaseAccount {
 public:
  // The one child whose id is currentChildID; none when none or several match.
  std::shared_ptr<CA> currentChild() const {
    std::shared_ptr<CA> found;
    for (const std::shared_ptr<CA>& child : children) {
      if (!child || child->id != currentChildID) continue;
      if (found) return nullptr;
      found = child;
    }
    return found;
  }

  std::int32_t currentChildID = 0;
  std::vector<std::shared_ptr<CA>> children;
};

class UserAccount : public BaseUserAccount<SafariUserAccount> {
 public:
  // A copy whose children are copies too.
  std::shared_ptr<UserAccount> GetDeepCopy() const {
    auto copy = std::make_shared<UserAccount>(*this);
    for (std::shared_ptr<SafariUserAccount>& child : copy->children)
      if (child) child = child->GetDeepCopy();
    return copy;
  }

  NewApp newAppInfo;
  std::optional<std::string> serverToken;
  std::int64_t tokenExpirationDate = 0;
  bool registred = false;
  std::optional<std::string> pageScopedFBid;
  std::optional<std::string> facebookID;
  SafariSettings settings;
};

}  // namespace Velmoor::App::Safari
