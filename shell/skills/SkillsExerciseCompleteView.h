#pragma once
// The exercise-complete popup ("UI/Views/MainMenu/Skills/SkillsExerciseCompleteView"), shown
// above the skills screen after a phase was collected: the collected exercise's copy, closed by
// itself 3 s later (whatever the time scale) unless it is gone already.

#include <memory>

#include "platform/tween/Tween.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/skills/SkillsView.h"

namespace Platform {
class RichTextUI;
}

namespace Velmoor::App::Skills {

class SkillsExerciseCompleteView : public ViewInformer {
 public:
  static constexpr const char* ResourcePath = "UI/Views/MainMenu/Skills/SkillsExerciseCompleteView";
  static constexpr float ShowSeconds = 3.0f;

  SkillsExerciseCompleteView() = default;

  // Creates the popup in the foreground with the exercise; none (logged) when it cannot be made.
  static Platform::Ref<SkillsExerciseCompleteView> Show(SkillsView::ExerciseItemPtr exercise);

  const SkillsView::ExerciseItemPtr& Exercise() const noexcept { return Exercise_; }
  void SetExercise(SkillsView::ExerciseItemPtr exercise);

  // The document's fields. Optional: the exercise's name.
  Platform::Ref<Platform::RichTextUI> _nameText;

 protected:
  void OnDestroy() override;

 private:
  SkillsView::ExerciseItemPtr Exercise_;
  Platform::Tween _close;
};

}  // namespace Velmoor::App::Skills
