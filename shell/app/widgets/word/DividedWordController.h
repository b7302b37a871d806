#pragma once
// DividedWordController: a caption split into syllables, one text object each, so that a
// voice-over can light one syllable after another. Words are separated by single spaces and
// syllables by "|" ("syl|la|ble pie"); empty pieces are kept. Each word part is a copy of the
// template in the container: a syllable, the view's delimiter between two syllables of a word,
// or a gap (sized like "-") between words. Only syllables count (SyllableAmount, the highlight
// index).
//
// The returned sequences are the caller's to play; Initialize builds in an inactive container
// and replaces the parts of the previous caption. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/app/widgets/word/DividedWordInformer.h"

namespace Platform {
class RichTextUI;
}

namespace Velmoor::App {

struct ControllerFactory;

class IDividedWordController {
 public:
  virtual ~IDividedWordController() = default;
  virtual void Initialize(std::string_view text) = 0;
  virtual Platform::Sequence Show(float initialAlpha, bool animate) = 0;
  virtual Platform::Sequence HighlightSyllable(int syllableIndex, float duration,
                                               float yOffset) = 0;
  virtual Platform::Sequence MoveAndScale(const Platform::Vector3& position, float scale,
                                          bool animate) = 0;
  virtual void HideAndReturnToSavedPosition() = 0;
  virtual void Hide() = 0;
  virtual Platform::Sequence Hide(float duration) = 0;
  virtual int SyllableAmount() const = 0;
  virtual void Initialize(std::string_view text, const Platform::Color& firstLetterColor) = 0;
};

class DividedWordController final : public ControllerBase<DividedWordInformer>,
                                    public IDividedWordController {
 public:
  using ControllerBase<DividedWordInformer>::Initialize;
  void Initialize(std::string_view text) override;
  // The first letter of the first syllable drawn in the colour (this caption and later ones).
  void Initialize(std::string_view text, const Platform::Color& firstLetterColor) override;
  // Shows every label at initialAlpha; animated, a sequence fades them (and the background) to 1
  // over FadeDuration, else none.
  Platform::Sequence Show(float initialAlpha, bool animate) override;
  // The syllable's colour and a hop of yOffset over HighlightDuration, a pause to fill
  // `duration`, and back: max(duration, 2 × HighlightDuration) in all. A bad index logs
  // "Слог с индексом {0} не найден" and gives none.
  Platform::Sequence HighlightSyllable(int syllableIndex, float duration, float yOffset) override;
  // Animated: after FadeDuration, scale and move over FadeDuration; else at once (none).
  Platform::Sequence MoveAndScale(const Platform::Vector3& position, float scale,
                                  bool animate) override;
  void HideAndReturnToSavedPosition() override;
  void Hide() override;
  // The plain UI texts under the container fade out, then Hide.
  Platform::Sequence Hide(float duration) override;
  int SyllableAmount() const override { return static_cast<int>(_syllables.size()); }

  const std::vector<Platform::Ref<Platform::RichTextUI>>& Syllables() const noexcept {
    return _syllables;
  }

 private:
  friend struct ControllerFactory;
  explicit DividedWordController(Platform::Ref<DividedWordInformer> informer)
      : ControllerBase(std::move(informer)) {}

  Platform::Ref<Platform::RichTextUI> AddWordPart(const std::string& text, bool first);

  std::vector<Platform::Ref<Platform::RichTextUI>> _syllables;
  Platform::Vector3 _savedPosition;
  std::optional<Platform::Color> _firstLetterObjectCaptionColor;
};

}  // namespace Velmoor::App
