#pragma once
// The result screen of a finished classroom level: won or lost, the mascot's animation, the
// stars filling one after another (0.5 s apart, each with its own "level_star_{0}" sound) and a
// text for a low, middle or high result. Try again and Next invoke the runner's actions; when the
// child presses nothing, Next happens by itself after _showDuration seconds of unscaled time,
// once and only while the view exists.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class GameObject;
class Image;
class SkeletonGraphic;
}  // namespace Platform
namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App::Classroom {

class ClassroomLevelResultViewController;

class ClassroomLevelResultViewInformer : public WindowInformer<ClassroomLevelResultViewController> {
 public:
  // At or below: lost, and the low text; from it up to HighResult: the middle text.
  static constexpr float WinThreshold = 0.33f;
  static constexpr float HighResult = 0.66f;
  static constexpr float StarDuration = 0.5f;

  // Shows the result of a stars share p (0 … 1).
  void Init(float starsPercent);
  // The text key for p: entry 0, 1 or 2 of _textsKeys (empty when the template lacks it).
  std::string TextKeyFor(float starsPercent) const;

  void OnTryAgainButtonPressedHandler();
  void OnNextButtonPressedHandler();

  // The template's fields.
  Platform::Ref<Platform::GameObject> _winObj;
  Platform::Ref<Platform::GameObject> _loseObj;
  std::vector<Platform::Ref<Platform::Image>> _stars;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _text;
  Platform::Ref<Platform::SkeletonGraphic> _mascot;
  float _showDuration = 3.0f;
  // Low, middle and high result.
  std::vector<std::string> _textsKeys;

 protected:
  void OnDestroy() override;

 private:
  void KillTweens();

  std::vector<Platform::Tween> _starTweens;
  Platform::Tween _autoNext;
};

class ClassroomLevelResultViewController
    : public WindowController<ClassroomLevelResultViewInformer,
                              ClassroomLevelResultViewController> {
 public:
  explicit ClassroomLevelResultViewController(Platform::Ref<ClassroomLevelResultViewInformer> view)
      : WindowController(std::move(view)) {}

  Base::Action<> TryAgainAction;
  Base::Action<> NextAction;

  void Init(const std::string& levelId, float starsPercent);
  const std::string& LevelId() const noexcept { return _levelId; }
  void CommandTryAgain();
  void CommandNext();

 private:
  std::string _levelId;
};

}  // namespace Velmoor::App::Classroom
