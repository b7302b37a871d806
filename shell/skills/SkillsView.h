#pragma once
// The skills screen ("UI/Views/MainMenu/Skills/SkillsView"), opened from the parents' panel: the
// overall level, one item per skill and, for the chosen skill, its exercises (ready to collect
// first, then in progress, then completed), added one every 0.066 s with their game's icon. A
// tap on an exercise collects a phase that is ready (and shows the exercise-complete popup for
// 3 s) or starts the exercise's game, downloading its bundles first behind the screen's loading
// overlay; both ends of a download may ask for the game, and it starts once. Closing fades the
// screen away, or only hides the overlay while it shows. A debug group "Skills" resets and
// advances exercises in memory. Each skill and each exercise is drawn as a row cloned from the
// template's row templates under their lists; a tap on a row chooses the skill or taps the
// exercise. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "framework/binding/sources/TextBindit.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/skills/SkillInfo.h"

namespace Platform {
class GameObject;
class RectTransform;
class RichTextUI;
}  // namespace Platform
class AdvancedButton;
namespace Velmoor::App {
class AppContentBase;
class ContextDebugMenuGroup;
class FadingViewHandler;
}  // namespace Velmoor::App

namespace Velmoor::App::Skills {

class SkillsService;

class SkillsView : public ViewInformer {
 public:
  static constexpr const char* ResourcePath = "UI/Views/MainMenu/Skills/SkillsView";
  static constexpr const char* GameIconPath = "UI/MinigamesIcons/GameIcon-{0}-256px";
  static constexpr const char* DebugGroupName = "Skills";
  static constexpr float AddInterval = 0.066f;
  static constexpr float LayoutRebuildDelay = 0.1f;
  // A row's mark for a phase ready to collect.
  static constexpr const char* ReadyMark = "ready";

  struct SkillItem : UIBinding::Sources::SpriteSelectableBindit {
    Platform::Color Color{1, 1, 1, 1};
    float ProgressCoef = 0.0f;
    bool HasNew = false;
    SkillInfo::Ptr Info;
  };
  struct SkillItemInExercise : UIBinding::Sources::SpriteSelectableBindit {
    Platform::Color Color{1, 1, 1, 1};
  };
  struct ExerciseItem : UIBinding::Sources::SpriteSelectableBindit {
    float ProgressCoef = 0.0f;
    std::int32_t Progress = 0;
    std::int32_t ProgressMax = 0;
    std::int32_t Stage = 0;
    std::int32_t StageIndex = 0;
    std::int32_t StageMax = 0;
    std::vector<std::shared_ptr<SkillItemInExercise>> WagonSkills;
    ExerciseState State = ExerciseState::InProgress;
    SkillExerciseData Exercise;
  };
  // One drawn row (a skill toggle or an exercise), on the root of its row template.
  class Row : public Platform::MonoBehaviour {
   public:
    Platform::Ref<::AdvancedButton> Button;
    Platform::Ref<Platform::RichTextUI> NameText;
    // The progress, or the "ready" mark of something to collect.
    Platform::Ref<Platform::RichTextUI> StateText;
  };
  using SkillItemPtr = std::shared_ptr<SkillItem>;
  using ExerciseItemPtr = std::shared_ptr<ExerciseItem>;

  SkillsView();
  ~SkillsView() override;

  // The item's numbers from the record and its state.
  static void SetNumbers(ExerciseItem& item, const SkillExerciseData& exercise,
                         ExerciseState state);
  // Ready to collect 2, in progress 1, completed 0.
  static std::int32_t Rank(ExerciseState state);
  // Forgets the game icons every skills screen shares (a new run of the app).
  static void ResetShared();

  std::int32_t Level() const noexcept { return Level_; }
  std::int32_t Progress() const noexcept { return Progress_; }
  std::int32_t ProgressMax() const noexcept { return ProgressMax_; }
  float ProgressCoef() const noexcept { return ProgressCoef_; }
  const std::vector<SkillItemPtr>& Skills() const noexcept { return Skills_; }
  const std::vector<ExerciseItemPtr>& Exercises() const noexcept { return Exercises_; }
  const SkillItemPtr& CurrentSkill() const noexcept { return CurrentSkill_; }
  bool IsLoadingGame() const noexcept { return IsLoadingGame_; }
  bool IsLoadingClosed() const noexcept { return IsLoadingClosed_; }
  // The drawn rows, in the order of `Skills()` and `Exercises()`.
  std::vector<Platform::Ref<Row>> SkillRows() const;
  std::vector<Platform::Ref<Row>> ExerciseRows() const;

  void OnSkillSelected(const SkillItemPtr& item, bool isToggled);
  void OnExerciseClicked(const ExerciseItemPtr& item);
  void OnClosePressed() override;
  // The debug group's "+1" / "+Phase" on the current skill infos in memory.
  void DebugAdvance(Skill skill, const std::string& exerciseName, bool wholePhase);

  // The document's fields.
  Platform::Ref<Platform::RectTransform> _skillsPanel;
  float _loadingFadeTime = 0.2f;
  // Optional: the level line ("Level 3  2/20").
  Platform::Ref<Platform::RichTextUI> _levelText;
  // The row templates (kept outside the lists, inactive) and the lists the rows are drawn in.
  Platform::Ref<Platform::GameObject> _skillRowTemplate;
  Platform::Ref<Platform::RectTransform> _skillsList;
  Platform::Ref<Platform::GameObject> _exerciseRowTemplate;
  Platform::Ref<Platform::RectTransform> _exercisesList;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Fill();
  void DrawSkillRows();
  Platform::Routine AddExercises(SkillInfo::Ptr info,
                                 std::vector<std::pair<SkillExerciseData, ExerciseState>> pairs);
  Platform::Ref<AppContentBase> ContentOf(Skill skill, const SkillExerciseData& exercise) const;
  Platform::Ref<Platform::Sprite> IconOf(const Platform::Ref<AppContentBase>& content);
  std::vector<std::shared_ptr<SkillItemInExercise>> WagonSkillsOf(
      const Platform::Ref<AppContentBase>& content) const;
  void Collect(const ExerciseItemPtr& item);
  void OpenOrDownload(const Platform::Ref<AppContentBase>& content);
  void OpenGame(const Platform::Ref<AppContentBase>& content);
  void ShowCompletePopup(const ExerciseItemPtr& copy);
  bool OverlayShowing() const;
  Platform::Ref<Row> DrawRow(const Platform::Ref<Platform::GameObject>& rowTemplate,
                             const Platform::Ref<Platform::RectTransform>& list,
                             Base::Action<> onTap);
  static void PaintRow(const Platform::Ref<Row>& row, const SkillItem& item);
  static void PaintRow(const Platform::Ref<Row>& row, const ExerciseItem& item);
  template <typename Item>
  static void ClearRows(std::vector<std::pair<std::shared_ptr<Item>, Platform::Ref<Row>>>& rows);
  void ShowDebugSkills();
  void ShowDebugSkill(Skill skill);
  void ShowDebugExercise(Skill skill, const std::string& exerciseName);
  void RefreshAfterDebug(Skill skill);

  std::int32_t Level_ = 0;
  std::int32_t Progress_ = 0;
  std::int32_t ProgressMax_ = 0;
  float ProgressCoef_ = 0.0f;
  std::vector<SkillItemPtr> Skills_;
  std::vector<ExerciseItemPtr> Exercises_;
  std::vector<std::pair<SkillItemPtr, Platform::Ref<Row>>> skillRows_;
  std::vector<std::pair<ExerciseItemPtr, Platform::Ref<Row>>> exerciseRows_;
  SkillItemPtr CurrentSkill_;
  bool IsLoadingGame_ = false;
  bool IsLoadingClosed_ = false;

  std::shared_ptr<SkillsService> service_;
  Platform::Ref<FadingViewHandler> _fading;
  Platform::Coroutine _itemRoutine;
  Platform::Tween _layoutRebuild;
  std::shared_ptr<ContextDebugMenuGroup> _debugGroup;
  bool gameOpening_ = false;
};

}  // namespace Velmoor::App::Skills
