#pragma once
// A float value (a flight speed, a jump height) changed by stacked modifiers. Modifiers with a
// name compete with the active one of the same name by its replace rule; a modifier without a
// name suppresses the modifiers of lower priority listed before it. The value is the initial
// value plus the effects of the active modifiers, kept at or above zero unless CanBeNegative.
//
//   auto speed = ModifiablePropertySingle::Create(10, false);
//   speed->AddModifier(boost);     // boost: a shared IModifier the game keeps
//   speed->RemoveModifier(boost);  // by identity; the earliest entry of that object goes

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/math/ModifiablePropertyScalar.h"

namespace Quarn {

enum class ModifyMode : std::int32_t {
  OneBasedCoef = 0,   // a factor around 1: 1.5 adds half the initial value
  ZeroBasedCoef = 1,  // a factor around 0: 0.5 adds half the initial value
  Value = 2,          // an absolute amount
};

enum class ReplaceMode : std::int32_t { Auto = 0, Higher = 1, Lower = 2, HigherAndLower = 3 };

// Implemented by game objects that change a property.
class IModifier {
 public:
  virtual ~IModifier() = default;
  // The replacement group; empty means no group.
  virtual std::string Name() const = 0;
  // Higher wins.
  virtual std::int32_t Priority() const = 0;
  virtual ModifyMode Mode() const = 0;
  virtual ReplaceMode Replace() const = 0;
  virtual float Modifier() const = 0;
};

class ModifiablePropertySingle {
 public:
  // One added modifier.
  class ModifierInfo {
   public:
    std::string Name;
    std::shared_ptr<IModifier> Modifier;
    // The modifier's computed effect.
    float Value = 0.0f;
    // Not used by the property.
    std::int32_t IsAdded = 0;
    std::int32_t Priority = 0;
    bool IsActive = false;

    // The effect on a base value: OneBasedCoef (m - 1) × b, ZeroBasedCoef m × b, Value m.
    float CalculatedValue(float base) const;
  };

  // When false the value never goes below 0.
  bool CanBeNegative = false;

  ModifiablePropertySingle() = default;
  static std::shared_ptr<ModifiablePropertySingle> Create(float value, bool canBeNegative);

  float Value() const { return _value; }
  float Initial() const { return _initial; }
  const std::vector<ModifierInfo>& Modifiers() const { return _modifiers; }

  // Appends an entry; it becomes active when it passes the apply test against the entries
  // before it. A modifier may be added more than once.
  void AddModifier(const std::shared_ptr<IModifier>& modifier);
  // Removes the earliest entry of that object (by identity); nothing when absent. Removing an
  // unnamed modifier re-runs the apply test over the remaining entries in order, so that the
  // modifiers it suppressed come back.
  void RemoveModifier(const std::shared_ptr<IModifier>& modifier);
  // Recomputes the active modifiers' effects from the new initial value, then the value.
  void SetInitial(float value);
  // Recomputes the value (and the effects when asked); returns the total coefficient
  // 1 + Σ(m - 1) over OneBasedCoef + Σ m over ZeroBasedCoef.
  float RefreshModifiers(bool refreshModifiers);
  // initial + the active effects, at least 0 unless CanBeNegative; not stored.
  float CalculateValue(bool refreshModifiersValues);
  // Sets the value without clamping; the modifiers are untouched.
  void SetForce(float value) { _value = value; }
  void ClampNegative();
  float GetModified(float modifier) const { return _initial * modifier; }
  float AdditionalValueToModifier(float value) const { return value / _initial; }

  // "15 (10)": the value and the initial value.
  std::string ToString() const;
  static ModifiablePropertyScalar Parse(std::string_view text) {
    return ModifiablePropertyScalar::Parse(text);
  }

 private:
  // Whether `candidate` should win over `current`.
  static bool Compare(const ModifierInfo& candidate, const ModifierInfo& current);
  // The apply test of entry `index` against the entries before it; deactivates what it beats.
  bool ApplyTest(std::size_t index);
  float Recompute(bool refresh, float& coefficient);

  float _value = 0.0f;
  float _initial = 0.0f;
  std::vector<ModifierInfo> _modifiers;
};

}  // namespace Quarn
