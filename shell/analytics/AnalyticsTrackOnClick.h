#pragma once
// A UI component placed on views with an event name and one property; a click sends nothing
// (whether it should is not settled).

#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Brisola::Core::Analytic {

class AnalyticsTrackOnClick final : public Platform::MonoBehaviour,
                                    public Platform::IPointerClickHandler {
 public:
  AnalyticsTrackOnClick() = default;
  void OnPointerClick(Platform::PointerEventData&) override {}

  std::string EventName;
  std::string PropertyName;
  std::string PropertyValue;
};

}  // namespace Brisola::Core::Analytic
