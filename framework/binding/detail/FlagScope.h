#pragma once
// Sets a flag for the life of a scope, so that an error thrown meanwhile clears it too.

namespace UIBinding::Base::detail {

class FlagScope {
 public:
  explicit FlagScope(bool& flag) noexcept : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace UIBinding::Base::detail
