#pragma once
// One item of the element table's upper strip: the element's animated character (cloned from
// the level's CharacterMenuReference under _characterPosition) or, without one, only the question
// mark. A tap on the centred character plays its "Tap" animation; its state tagged "SayName"
// calls the name callback. A character showing the question mark, or no character at all, calls
// the name callback at once. Reset (each return to the table) re-arms the tap, the morph and the
// launch. Its button is the Button on the same object.

#include <optional>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Chemistry {

class ChemistryLevel;

class ChemistryCharacterScrollItem final : public Platform::MonoBehaviour {
 public:
  static constexpr const char* SayNameTag = "SayName";

  ChemistryCharacterScrollItem() = default;

  void SetLevel(const Platform::Ref<ChemistryLevel>& level, Base::Action<> onNameCallback);
  // Enabled: the question mark and, on a character, the disabled tint and its setup pose.
  void SetQuestionEnabled(bool enabled);
  // "Morphing" once per reset.
  void OnScrollCentered();
  void Reset();
  void OnTap();

  bool IsLaunched() const noexcept { return _isLaunched; }
  void SetLaunched(bool value) noexcept { _isLaunched = value; }
  bool IsTapped() const noexcept { return _isTapped; }
  bool IsNotCompleted() const noexcept { return _isNotCompleted; }
  const Platform::Ref<ChemistryLevel>& Level() const noexcept { return _level; }
  const Platform::Ref<Platform::Animator>& CharacterAnimator() const noexcept { return _animator; }
  Platform::Ref<Platform::Button> Button() const;

  // The document's fields.
  Platform::Ref<Platform::Transform> _characterPosition;
  Platform::Ref<Platform::GameObject> _question;
  Platform::Color _standardColor = Platform::Color(1, 1, 1, 1);
  Platform::Color _disabledColor = Platform::Color(0.35f, 0.35f, 0.35f, 1);

 protected:
  void OnDestroy() override;

 private:
  void CallName();

  Platform::Ref<Platform::Animator> _animator;
  // The canvas character's own colour, before any tint.
  std::optional<Platform::Color> _graphicColour;
  Platform::Ref<ChemistryLevel> _level;
  Base::Action<> _onNameCallback;
  Base::Subscription _sayName;
  bool _isNotCompleted = false;
  bool _wasMorphed = false;
  bool _isLaunched = false;
  bool _isTapped = false;
};

}  // namespace Velmoor::App::Chemistry
