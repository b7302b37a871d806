#pragma once
// The app's account as the news tests need it: the news server address and the country set by
// the test.

#include <string>

#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::Rarerar::News::Testing {

class NewsTestAccount final : public App::FunvaleAccount {
 public:
  std::int64_t UserId() const override { return 7; }
  std::string NewsServerUrl() override { return newsUrl; }
  std::string Country() const override { return country; }
  std::string newsUrl;
  std::string country = "DE";
};

}  // namespace Velmoor::Rarerar::News::Testing
