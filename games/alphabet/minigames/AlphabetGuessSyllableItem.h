#pragma once
// One syllable leaf of guess-the-syllables: taps as the guess-the-letter leaf does (a press
// shrinks it, the release anywhere is a tap) and raises Clicked with itself.

#include <string>

#include "base/Event.h"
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

class AlphabetGuessSyllableItem : public Platform::MonoBehaviour {
 public:
  AlphabetGuessSyllableItem() = default;

  void Init(const std::string& letter);
  void SetIdle(bool enabled);
  void SetEnabled(bool enabled);
  // Plays "MoveUp" once.
  void MoveUp();
  void Hide();

  const std::string& Letter() const noexcept { return _letter; }
  const Platform::Ref<Platform::RichTextWorld>& LetterText() const noexcept { return _letterText; }
  const Platform::Ref<Lib::Util::SimpleDraggableBehaviour>& ClickArea() const noexcept {
    return _clickArea;
  }

  Base::Event<AlphabetGuessSyllableItem&> Clicked;

 protected:
  void OnDestroy() override;

 private:
  friend void detail::RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);

  // Serialized.
  Platform::Ref<Platform::RichTextWorld> _letterText;
  Platform::Ref<Lib::Util::SimpleDraggableBehaviour> _clickArea;
  Platform::Ref<Platform::SkeletonAnimation> _leafSkeletonAnimation;

  std::string _letter;
  Base::Subscription _downSubscription;
  Base::Subscription _upSubscription;
};

}  // namespace Velmoor::App::Alphabet
