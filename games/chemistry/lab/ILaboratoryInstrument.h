#pragma once
// The kinds of laboratory instruments (the kind travels with the laboratory's instrument events)
// and the interface through which the laboratory drives every instrument: prepared per element
// (TryInit: false leaves it out), shown, moved along the carousel, played while in the middle,
// paused out of it, told when it starts leaving and when it has arrived, hidden when the
// laboratory closes. The numbers are the stored and reported ones.

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Chemistry {

class ChemistryLevel;
class ChemistryRootInformer;

enum class InstrumentType : std::int32_t {
  Battery = 0,
  Burner = 1,
  Teleport = 2,
  MakeMachine = 3,
  // An element's own instrument, from its level's custom instruments.
  Custom = 4,
};

class ILaboratoryInstrument {
 public:
  virtual ~ILaboratoryInstrument() = default;

  virtual bool TryInit(const Platform::Ref<ChemistryRootInformer>& root,
                       const Platform::Ref<ChemistryLevel>& level, bool completed) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // A move over `duration` (the tween), or at once with a duration of 0 (no tween).
  virtual Platform::Tween Move(const Platform::Vector3& worldPosition, float duration) = 0;
  virtual void Pause() = 0;
  virtual void Play() = 0;
  virtual void StartLostFocus() = 0;
  virtual Chemistry::InstrumentType InstrumentType() const = 0;
  virtual void OnFocused() = 0;
};

}  // namespace Velmoor::App::Chemistry
