#pragma once
// One letter leaf of guess-the-letter (and, on the syllables game's letter templates, one flying
// letter). A press shrinks it a little and the release, wherever it happens, counts as a tap:
// Clicked. Its editor slots OnFlyStart and OnFlyEnd are raised by the game around a flight.

#include <string>

#include "base/Event.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class RichTextWorld;
class SkeletonAnimation;
}  // namespace Platform
namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App::Alphabet {

namespace detail {
void RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);
}

class AlphabetGuessLetterItem : public Platform::MonoBehaviour {
 public:
  AlphabetGuessLetterItem() = default;

  // Shows the letter and plays "Start", then loops "Idle".
  void Init(const std::string& letter);
  // True loops "Idle", false holds "w_NoAnimation".
  void SetIdle(bool enabled);
  // Switches the click area.
  void SetEnabled(bool enabled);
  void Hide();

  const std::string& Letter() const noexcept { return _letter; }
  const Platform::Ref<Platform::RichTextWorld>& LetterText() const noexcept { return _letterText; }
  Platform::InspectorEvent<>& OnFlyStart() noexcept { return _onFlyStart; }
  Platform::InspectorEvent<>& OnFlyEnd() noexcept { return _onFlyEnd; }

  Base::Event<AlphabetGuessLetterItem&> Clicked;

 protected:
  void OnDestroy() override;

 private:
  friend void detail::RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);

  // Serialized.
  Platform::InspectorEvent<> _onFlyStart;
  Platform::InspectorEvent<> _onFlyEnd;
  Platform::Ref<Platform::RichTextWorld> _letterText;
  Platform::Ref<Lib::Util::SimpleDraggableBehaviour> _clickArea;
  Platform::Ref<Platform::SkeletonAnimation> _leafSkeletonAnimation;

  std::string _letter;
  Base::Subscription _downSubscription;
  Base::Subscription _upSubscription;
};

}  // namespace Velmoor::App::Alphabet
