// ModifiablePropertySingle, ModifiablePropertyScalar, MinMaxProperty and RangedProperty.
#include "framework/math/ModifiablePropertySingle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "framework/math/ModifiablePropertyScalar.h"
#include "framework/math/RangedProperty.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn {
namespace {

// A modifier whose answers are fixed at construction, so that each test controls exactly what the
// property ranks: name, priority, mode, replace rule and amount.
class TestModifier : public IModifier {
 public:
  TestModifier(std::string name, std::int32_t priority, ModifyMode mode, ReplaceMode replace,
               float modifier)
      : name_(std::move(name)),
        priority_(priority),
        mode_(mode),
        replace_(replace),
        modifier_(modifier) {}
  std::string Name() const override { return name_; }
  std::int32_t Priority() const override { return priority_; }
  ModifyMode Mode() const override { return mode_; }
  ReplaceMode Replace() const override { return replace_; }
  float Modifier() const override { return modifier_; }

 private:
  std::string name_;
  std::int32_t priority_;
  ModifyMode mode_;
  ReplaceMode replace_;
  float modifier_;
};

// Tests that later remove a modifier must keep the returned pointer, since RemoveModifier is given
// that same object. The defaults, Auto and priority 0, leave modifiers of one name to compete by
// amount.
std::shared_ptr<IModifier> Make(std::string name, ModifyMode mode, float modifier,
                                ReplaceMode replace = ReplaceMode::Auto,
                                std::int32_t priority = 0) {
  return std::make_shared<TestModifier>(std::move(name), priority, mode, replace, modifier);
}

TEST(ModifiablePropertySingle, ModesAddUp) {
  struct Case {
    ModifyMode mode;
    float modifier;
    bool canBeNegative;
    float value;
  };
  // Both coefficient modes meet in one factor on the base 10: zero-based 0.5 and one-based 1.5
  // each mean 10 * 1.5 = 15. Zero-based -2 gives 10 * (1 - 2) = -10, which is raised to 0 unless
  // the property may be negative.
  const Case cases[] = {
      {ModifyMode::ZeroBasedCoef, 0.5f, false, 15.0f},
      {ModifyMode::OneBasedCoef, 1.5f, false, 15.0f},
      {ModifyMode::OneBasedCoef, 0.0f, false, 0.0f},
      {ModifyMode::Value, 3.0f, false, 13.0f},
      {ModifyMode::ZeroBasedCoef, -2.0f, false, 0.0f},
      {ModifyMode::ZeroBasedCoef, -2.0f, true, -10.0f},
  };
  for (const Case& c : cases) {
    auto property = ModifiablePropertySingle::Create(10.0f, c.canBeNegative);
    property->AddModifier(Make("m", c.mode, c.modifier));
    EXPECT_FLOAT_EQ(property->Value(), c.value) << static_cast<int>(c.mode) << " " << c.modifier;
  }
  auto property = ModifiablePropertySingle::Create(10.0f, false);
  property->AddModifier(Make("a", ModifyMode::ZeroBasedCoef, 0.5f));
  property->AddModifier(Make("b", ModifyMode::Value, 3.0f));
  // The flat amount is added after the coefficient: 10 * 1.5 + 3 = 18. Adding it first would give
  // 19.5.
  EXPECT_FLOAT_EQ(property->Value(), 18.0f);
  EXPECT_FLOAT_EQ(property->RefreshModifiers(false), 1.5f);  // the total coefficient
  // A new base keeps the modifiers: 20 * 1.5 + 3 = 33. The text form below shows the value, then
  // the base in brackets.
  property->SetInitial(20.0f);
  EXPECT_FLOAT_EQ(property->Value(), 33.0f);
  EXPECT_EQ(property->ToString(), "33 (20)");
}

TEST(ModifiablePropertySingle, NamedModifiersCompeteByTheirReplaceRule) {
  auto property = ModifiablePropertySingle::Create(10.0f, false);
  // Modifiers sharing a name do not stack; one of them is active at a time and the rule picks
  // which.
  auto first = Make("speed", ModifyMode::ZeroBasedCoef, 0.5f, ReplaceMode::Higher);
  auto second = Make("speed", ModifyMode::ZeroBasedCoef, 0.3f, ReplaceMode::Higher);
  property->AddModifier(first);
  property->AddModifier(second);
  EXPECT_FLOAT_EQ(property->Value(), 15.0f);  // the weaker one stays inactive
  // The loser stays in the list, only marked inactive. That is what lets it return when the winner
  // is removed, giving 10 * 1.3 = 13.
  EXPECT_FALSE(property->Modifiers()[1].IsActive);
  property->RemoveModifier(first);
  EXPECT_FLOAT_EQ(property->Value(), 13.0f);  // the remaining one of that name comes back

  auto other = ModifiablePropertySingle::Create(10.0f, false);
  // The same pair in reverse order: the winner must not depend on which was added first, so now
  // entry 0 is the inactive one.
  other->AddModifier(second);
  other->AddModifier(first);
  EXPECT_FLOAT_EQ(other->Value(), 15.0f);  // the stronger one replaces
  EXPECT_FALSE(other->Modifiers()[0].IsActive);

  // Auto: the larger magnitude wins when both have the same sign.
  auto slow = ModifiablePropertySingle::Create(10.0f, false);
  slow->AddModifier(Make("s", ModifyMode::Value, -2.0f));
  // -5 beats -2, so the value is 10 - 5 = 5 and not 3, which both together would give.
  slow->AddModifier(Make("s", ModifyMode::Value, -5.0f));
  EXPECT_FLOAT_EQ(slow->Value(), 5.0f);
  // The newcomer +4 stays inactive against -5; counting both would give 9.
  slow->AddModifier(Make("s", ModifyMode::Value, 4.0f));  // mixed signs: no replacement
  EXPECT_FLOAT_EQ(slow->Value(), 5.0f);
  // A higher priority always wins.
  slow->AddModifier(Make("s", ModifyMode::Value, 1.0f, ReplaceMode::Auto, 5));
  // Priority is compared before amount: +1 displaces -5 although it is smaller, giving 10 + 1 =
  // 11.
  EXPECT_FLOAT_EQ(slow->Value(), 11.0f);
}

TEST(ModifiablePropertySingle, UnnamedOverrideSuppressesAndRestores) {
  auto property = ModifiablePropertySingle::Create(10.0f, false);
  property->AddModifier(Make("a", ModifyMode::ZeroBasedCoef, 0.5f));
  property->AddModifier(Make("b", ModifyMode::Value, 3.0f));
  // An empty name with a high priority acts on modifiers of other names, where a named one
  // competes within its own name.
  auto freeze = Make("", ModifyMode::OneBasedCoef, 0.0f, ReplaceMode::Auto, 9999);
  property->AddModifier(freeze);
  // A zero coefficient alone would still leave the flat 3 of "b", so 0 proves that "b" is
  // suppressed too.
  EXPECT_FLOAT_EQ(property->Value(), 0.0f);
  // Removing the override brings back what it suppressed.
  property->RemoveModifier(freeze);
  EXPECT_FLOAT_EQ(property->Value(), 18.0f);
  EXPECT_TRUE(property->Modifiers()[0].IsActive);
  EXPECT_TRUE(property->Modifiers()[1].IsActive);
  // A modifier added after the override is not suppressed by it, and stays after removal.
  property->AddModifier(freeze);
  property->AddModifier(Make("c", ModifyMode::Value, 1.0f));
  // "a" and "b" are suppressed while "c" counts: 10 * 0 + 1 = 1. Once the override goes, all three
  // count: 10 * 1.5 + 3 + 1 = 19.
  EXPECT_FLOAT_EQ(property->Value(), 1.0f);
  property->RemoveModifier(freeze);
  EXPECT_FLOAT_EQ(property->Value(), 19.0f);
  // Removing what is not there changes nothing; a repeated modifier leaves one entry at a time.
  property->RemoveModifier(freeze);
  EXPECT_EQ(property->Modifiers().size(), 3u);
  auto twice = Make("t", ModifyMode::Value, 2.0f, ReplaceMode::HigherAndLower);
  property->AddModifier(twice);
  property->AddModifier(twice);
  // Adding the same object twice makes two entries, 3 + 2 = 5, though just one of them is active.
  EXPECT_EQ(property->Modifiers().size(), 5u);
  property->RemoveModifier(twice);
  // One call removes one entry. The other takes over, so the 2 is counted once: 15 + 3 + 1 + 2 =
  // 21.
  EXPECT_EQ(property->Modifiers().size(), 4u);
  EXPECT_FLOAT_EQ(property->Value(), 21.0f);
  EXPECT_FLOAT_EQ(property->CalculateValue(false), 21.0f);
  // A forced value bypasses the floor at 0, even though this property was created as non-negative;
  // ClampNegative has to be called to apply it.
  property->SetForce(-4.0f);
  EXPECT_FLOAT_EQ(property->Value(), -4.0f);
  property->ClampNegative();
  EXPECT_FLOAT_EQ(property->Value(), 0.0f);
  // Works from the base 10 and ignores the forced value: 10 * 0.5 = 5. The next call is the
  // inverse, 5 / 10 = 0.5.
  EXPECT_FLOAT_EQ(property->GetModified(0.5f), 5.0f);
  EXPECT_FLOAT_EQ(property->AdditionalValueToModifier(5.0f), 0.5f);
}

TEST(ModifiablePropertyScalar, PercentModifierAndSaveText) {
  // This culture writes decimals with a comma. The scope shows that parsing and saving keep the
  // point whatever culture is current.
  const Base::CultureScope comma(Base::CultureInfo::Get("ru-RU"));
  ModifiablePropertyScalar property = ModifiablePropertyScalar::Parse("2:0.5");
  EXPECT_EQ(property.Initial, FInt(2));
  EXPECT_EQ(property.Modifier, FInt(0.5));
  // The modifier is a zero-based share of the base: 2 * (1 + 0.5) = 3.
  EXPECT_EQ(property.Value, FInt(3));
  EXPECT_EQ(property.ToSaveString(), "2:0.5");
  EXPECT_EQ(property.ToString(), "3 (2*0.5)");
  EXPECT_EQ(ModifiablePropertySingle::Parse("4").Value, FInt(4));
  // Changes accumulate on the modifier: 0.5 - 2 = -1.5, so the value is 2 * (1 - 1.5) = -1. The
  // call after it adds nothing but raises the value to 0.
  property.Modify(FInt(-2));
  EXPECT_EQ(property.Value, FInt(-1));
  property.ModifyNoNegative(FInt::Zero);
  EXPECT_EQ(property.Value, FInt::Zero);
  // The base stays and the modifier is solved for: 4 / 2 - 1 = 1.
  property.SetWithModifierChange(FInt(4));
  EXPECT_EQ(property.Modifier, FInt(1));
  property.Reset();
  EXPECT_EQ(property.Value, FInt(2));
  ModifiablePropertyScalar zero;
  // A base of 0 can't reach 5 by any factor, so the division is avoided and the modifier becomes
  // -1.
  zero.SetWithModifierChange(FInt(5));
  EXPECT_EQ(zero.Modifier, FInt(-1));
  const FInt asNumber = property;
  EXPECT_EQ(asNumber, FInt(2));
  EXPECT_THROW(ModifiablePropertyScalar::Parse("a:1"), Base::FormatException);
  const MinMaxProperty range = MinMaxProperty::Parse("1|3");
  EXPECT_EQ(range.Min.Value, FInt(1));
  EXPECT_EQ(range.Max.Initial, FInt(3));
  // A single number serves as both ends.
  EXPECT_EQ(MinMaxProperty::Parse("2").Max.Value, FInt(2));
}

TEST(RangedProperty, StaysWithinItsBounds) {
  const Base::CultureScope comma(Base::CultureInfo::Get("ru-RU"));
  // The three parts are value, minimum and maximum.
  RangedProperty property = RangedProperty::Parse("5|0|10");
  // Change returns the amount really applied: 5 + 7 is cut to 10, so 5. At the maximum the next
  // change applies 0.
  EXPECT_EQ(property.Change(FInt(7)), FInt(5));
  EXPECT_EQ(property.Value.Value, FInt(10));
  EXPECT_EQ(property.Change(FInt(1)), FInt::Zero);
  EXPECT_TRUE(property.IsMaxed());
  EXPECT_EQ(property.ToString(), "10|0|10");
  RangedProperty health = RangedProperty::Create(FInt(5), FInt(10));
  EXPECT_TRUE(health <= 5);
  EXPECT_FALSE(health <= 4);
  EXPECT_TRUE(health > FInt(4.5));
  EXPECT_EQ(health.Normalized(), FInt::Half);
  EXPECT_EQ(health.DeltaToMax(), FInt(5));
  // False means the request was cut to the bounds; 10 is stored all the same.
  EXPECT_FALSE(health.SetValue(FInt(12)));
  EXPECT_EQ(static_cast<FInt>(health), FInt(10));
  EXPECT_TRUE(health.SetValue(FInt(3)));
  // Lowering the maximum to 10 * (1 - 0.75) = 2.5 also pulls the current value down from 3, which
  // keeps it within bounds.
  health.ModifyMax(FInt(-0.75));  // max 2.5
  EXPECT_EQ(health.Value.Value, FInt(2.5));
  health.ModifyMax(FInt(-5));  // kept at 0
  EXPECT_EQ(health.Max.Value, FInt::Zero);
  health.ResetMax();
  EXPECT_EQ(health.Max.Value, FInt(10));
  EXPECT_EQ(RangedProperty::Parse("3|7").Min.Value, FInt(3));
  EXPECT_EQ(RangedProperty::Parse("3").Max.Value, FInt(3));
  EXPECT_EQ(RangedProperty::CreateMaxed(FInt(4)).Max.Value, FInt(4));
  EXPECT_THROW(RangedProperty::Parse("1;5|2"), Base::FormatException);
}

}  // namespace
}  // namespace Quarn
