#pragma once
// Tells the tools that look for localisation keys in code how to read a member: keys found by
// their pattern (Auto), only by it (OnlyPattern) or never (ForceNoPattern), and a special use.
// UsageContext records where a key is used.

#include <string>
#include <vector>

#include "base/reflection/Attribute.h"
#include "base/reflection/Type.h"
#include "platform/engine/Object.h"

namespace Quarn::Engine::Localization {

class LocalizatorTidDetectiveAttribute final : public Base::Reflection::Attribute {
 public:
  enum class PatternType { Auto, OnlyPattern, ForceNoPattern };

  explicit LocalizatorTidDetectiveAttribute(PatternType pattern = PatternType::Auto,
                                            std::string specialUseCase = {})
      : pattern_(pattern), specialUseCase_(std::move(specialUseCase)) {}
  PatternType Pattern() const noexcept { return pattern_; }
  const std::string& SpecialUseCase() const noexcept { return specialUseCase_; }

 private:
  PatternType pattern_;
  std::string specialUseCase_;
};

struct UsageContext {
  enum class BackendUsage { None, AdminConfig, ServerConfig, News };

  std::vector<Platform::Ref<Platform::Object>> ObjectUsages;
  std::vector<const Base::Reflection::Type*> TypeUsages;
  BackendUsage CustomUsage = BackendUsage::None;
};

}  // namespace Quarn::Engine::Localization
