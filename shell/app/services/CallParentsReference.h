#pragma once
// The place a parental gate was opened from; its name goes with the gate's analytics events and
// any place but None has the app ask the child to fetch a parent while the gate is open.

#include <cstdint>
#include <string>

namespace Velmoor::App {

enum class CallParentsReference : std::int32_t {
  None = 0,
  Settings = 2,
  CrossApp = 3,
  CrossPromoWagon = 4,
  NetworkError = 5,
  AccountWindow = 6,
  SignView = 7,
  CrossPromoTopBar = 8,
  CrossPromoBottomBar = 9,
  MicrophoneCheck = 10,
  News = 11,
  Onboarding = 12,
  LoadingTrouble = 13,
  BundlePopup = 14,
  NewVersionAvailableWindow = 16,
  RateUs = 17,
  Nestora = 18,
  Popup_FB = 19,
  Standard19_IntroView = 20,
  CostDev_GameProgress = 22
};

// The member's name as registered; a value without a member as its decimal number.
std::string ToString(CallParentsReference reference);

}  // namespace Velmoor::App
