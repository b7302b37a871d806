#pragma once
// One way of asking for a rating: whether to ask now (the server settings and the additional
// data of the game that just ended), asking, forgetting its stored state, closing its windows.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Delegate.h"

namespace Velmoor::Rarerar::Account {
struct RateUsSettings;
}

namespace Velmoor::Rarerar::RateUs {

// Values the game ends hand over ("play_time": seconds of play).
using AdditionalData = std::map<std::string, nlohmann::json>;

class IRateUsMode {
 public:
  virtual ~IRateUsMode() = default;
  virtual bool Check(const Account::RateUsSettings* settings, AdditionalData& data) = 0;
  // `showNative` starts the store's own review prompt; may be empty.
  virtual void Show(Base::Action<> showNative) = 0;
  virtual void Reset() = 0;
  virtual void CloseWindows() = 0;
};

class RateUsModeDisable final : public IRateUsMode {
 public:
  bool Check(const Account::RateUsSettings*, AdditionalData&) override { return false; }
  void Show(Base::Action<>) override {}
  void Reset() override {}
  void CloseWindows() override {}
};

}  // namespace Velmoor::Rarerar::RateUs
