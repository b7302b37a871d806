#pragma once
// The parental gate as the news views need it: adult-only actions (the store page, action links)
// run only in the callback of a solved gate, opened with the place's reference ("News").
// LockedParentalGate is the form used until the app's gate is registered: it logs and never
// continues, so nothing adult-only opens without a gate.

#include <functional>
#include <string>

#include "framework/core/services/ServiceBase.h"

namespace Velmoor::Rarerar::News {

class IParentalGate : public virtual Quarn::Service::IService {
 public:
  static constexpr const char* NewsReference = "News";

  // `onSolved` runs once the adult has solved the gate; never when it is closed unsolved.
  virtual void OpenGate(const std::string& reference, std::function<void()> onSolved) = 0;
};

class LockedParentalGate final : public Quarn::Service::ServiceBase, public IParentalGate {
 public:
  void OpenGate(const std::string& reference, std::function<void()> onSolved) override;
};

}  // namespace Velmoor::Rarerar::News
