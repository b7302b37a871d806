/*
 * Writes one log line for each of the two loggers, telling a configured key or token from an empty
 * one without printing it; the hub reference is stored and used nowhere else here.
 */
#include "shell/analytics/vendors/AmplitudeAnalyticLogger.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/AnalyticService.h"

namespace Brisola::Analytics {

void AmplitudeAnalyticLogger::Initialize(AnalyticService& hub) {
  hub_ = Platform::Ref<AnalyticService>(&hub);
}

void AmplitudeAnalyticLogger::LogInfo() {
  Quarn::LogUtil::Log(std::string("Amplitude key: ") +
                      (_appKey.empty() ? "not configured" : "configured"));
}

void AdjustAnalyticLogger::LogInfo() {
  Quarn::LogUtil::Log(std::string("Adjust key: ") +
                      (_appToken.empty() ? "not configured" : "configured"));
}

}  // namespace Brisola::Analytics
