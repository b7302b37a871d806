#pragma once
// Readers of A/B option texts: "<name>_<id>" or "<name>_{a;b;...}" (the part before the first
// "_" names the variant), the onboarding style an option asks for, and the session-based
// parameters of options like Popup_{1,3,5;4}.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmoor::Rarerar::Account {

// The onboarding's styles (the onboarding service's enumeration, by value).
enum class OnBoardingStyle : std::int32_t {
  Standard = 0,
  Tidemark = 1,
  Override = 2,
  Personalization = 3,
  Tutorial = 4
};

struct AbTestsHelper {
  // The text before the first "_"; the whole option without one; none for none or "".
  static std::optional<std::string> GetAbTestName(const std::optional<std::string>& option);
  // After the first "_", braces removed, split at ";"; none for none, "" or no "_".
  static std::optional<std::vector<std::string>> GetAbTestSettings(
      const std::optional<std::string>& option);
  // By the lower-cased option: "tidemark", else "personalization", else "tutorial"; Standard
  // otherwise and for none.
  static OnBoardingStyle GetOnBoardingStyle(const std::optional<std::string>& option);
};

struct SessionBasedSet {
  std::vector<std::int32_t> SessionNumbers;
  std::int32_t SessionInterval = 0;

  bool operator==(const SessionBasedSet&) const = default;
};

// "{numbers;interval}" (both user kinds) or "{numbers;interval;numbers;interval}" (new, then old
// users) inside an option: fires in the listed sessions, then every interval after the last
// listed one (an interval 0: only there).
struct SessionBasedParameters {
  SessionBasedSet NewUserSet;
  SessionBasedSet OldUserSet;

  // False for none, "" or text that does not parse (the wrong count logs "Invalid format ").
  static bool TryParse(const std::optional<std::string>& text, SessionBasedParameters& parameters);
  bool Check(std::int32_t session, bool isNewUser) const;
};

// Debug switches of the A/B area (group "AbTest") and of the user (group "User"), offered by the
// debug panel; the app reads none of them.
struct AbTestsHelperDebugFlags {
  enum class OnBoardingVariantKind : std::int32_t {
    FromAbTest = 0,
    TidemarkDefault = 1,
    Custom = 666
  };
  static inline OnBoardingVariantKind OnBoardingVariant = OnBoardingVariantKind::FromAbTest;
  static inline std::string OnBoardingVariantCustom;
  static inline std::string LearningPlanVariantCustom;
  static inline bool ShowTutorial = false;
};

struct UserDebugFlags {
  enum class Store : std::int32_t {
    Editor = 0,
    AppleAppStore = 1,
    AmazonApps = 2,
    GooglePlay = 3,
    WebGL = 4,
    Standalone = 5
  };
  static inline bool UseCustomUser = false;
  static inline std::string CustomUserDeviceId;
  static inline Store CustomUserStore = Store::Editor;
};

}  // namespace Velmoor::Rarerar::Account
