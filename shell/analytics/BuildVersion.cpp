/*
 * Picks the version source anew on each call; both functions use the same test, so number and full
 * version come from the same source.
 */
#include "shell/analytics/BuildVersion.h"

#include "framework/core/runtime/VersionInfo.h"
#include "platform/engine/Application.h"

namespace Brisola::Analytics {

std::string BuildVersion::Number() {
  if (const auto info = Quarn::Engine::VersionInfo::Instance();
      info && !info->Info.VersionNumber.empty())
    return info->Info.VersionNumber;
  return Platform::Application::Version();
}

std::string BuildVersion::Full() {
  if (const auto info = Quarn::Engine::VersionInfo::Instance();
      info && !info->Info.VersionNumber.empty())
    return info->FullVersion();
  return Platform::Application::Version() + ".0";
}

}  // namespace Brisola::Analytics
