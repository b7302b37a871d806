/*
 * Draws the skills screen and acts on its taps. Fill turns the service's records into skill items
 * and rows; selecting a skill evaluates and sorts its exercises, and a coroutine then adds their
 * rows one at a time. Tapping an exercise either collects a finished phase through the service and
 * repaints the affected rows, or opens the game, downloading its bundles first if needed.
 * Callbacks that outlive a call hold a reference to the screen and test it before use. The debug
 * menu changes the service's records in memory and then runs Fill again.
 */
#include "shell/skills/SkillsView.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "framework/collections/ArrayExtSorting.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/ui/orientation/FadingViewHandler.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/panel/ParentPanelViewController.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/MenuState.h"
#include "shell/skills/SkillExercise.h"
#include "shell/skills/SkillsConfig.h"
#include "shell/skills/SkillsExerciseCompleteView.h"
#include "shell/skills/SkillsService.h"
#include "shell/skills/TrainSkillsController.h"

namespace Velmoor::App::Skills {

using Quarn::LogUtil;
using Quarn::Service::IService;

namespace {

// Game icons by content, shared by every skills screen for the run.
std::map<const Platform::Object*, Platform::Ref<Platform::Sprite>>& IconCache() {
  // The keys are bare addresses and do not keep a content alive; the values hold references to the
  // sprites. Closing a screen leaves the map as it is, and ResetShared empties it.
  static std::map<const Platform::Object*, Platform::Ref<Platform::Sprite>> cache;
  return cache;
}

// Null when there is no state machine or when its current state is something other than the menu,
// so callers test the result before touching the menu.
std::shared_ptr<MainMenu::MenuState> CurrentMenu() {
  const auto machine = AppContext::SM();
  return machine ? std::dynamic_pointer_cast<MainMenu::MenuState>(machine->CurrentState())
                 : nullptr;
}

// Returns the service's own record, not a copy. DebugAdvance depends on this: what it writes
// through the pointer is what the next Fill shows. Null if the infos have not been computed or the
// skill is not among them.
SkillInfo::Ptr FindInfo(const std::shared_ptr<SkillsService>& service, Skill skill) {
  if (!service || !service->CurrentSkillsInfos()) return nullptr;
  for (const SkillInfo::Ptr& info : *service->CurrentSkillsInfos())
    if (info && info->Skill == skill) return info;
  return nullptr;
}

}  // namespace

SkillsView::SkillsView() = default;
SkillsView::~SkillsView() = default;

void SkillsView::ResetShared() { IconCache().clear(); }

// A higher rank is listed earlier, so exercises with something to collect come first and finished
// ones last. The return after the switch is reached only by a value outside the enum.
std::int32_t SkillsView::Rank(ExerciseState state) {
  switch (state) {
    case ExerciseState::ReadyToCollect:
      return 2;
    case ExerciseState::InProgress:
      return 1;
    case ExerciseState::Completed:
      return 0;
  }
  return 0;
}

// Derives everything the exercise row and the popup show from one record and its state. The state
// is passed in because the record alone does not tell whether a phase has been collected.
void SkillsView::SetNumbers(ExerciseItem& item, const SkillExerciseData& e, ExerciseState s) {
  item.ProgressMax = e.PhaseEnd();
  item.State = s;
  item.Stage = e.PhaseIndex() + 1;
  // Stage counts from 1, so phase index 2 normally gives stage 3. A ready exercise that has not
  // reached its total shows the stage before that: with index 2, progress 10 and a total of 50 it
  // is stage 2.
  if (s == ExerciseState::ReadyToCollect && e.Progress() != e.ProgressMax)
    item.Stage = e.PhaseIndex();
  // StageIndex counts the stages already behind the child: stage 3 in progress gives 2, and a
  // completed stage 3 gives 3.
  item.StageIndex = s == ExerciseState::Completed ? item.Stage : item.Stage - 1;
  item.StageMax = e.PhasesCount;
  item.Progress = e.Progress();
  // Ready and completed exercises show a full bar whatever their numbers say. In progress, 3 of 12
  // gives 0.25, and the test for a positive phase end avoids dividing by zero.
  item.ProgressCoef = s != ExerciseState::InProgress ? 1.0f
                      : e.PhaseEnd() > 0
                          ? static_cast<float>(e.Progress()) / static_cast<float>(e.PhaseEnd())
                          : 0.0f;
}

// The service has to be fetched before Fill and ShowDebugSkills, which both work from service_.
// Missing templates are only logged: the items and the level text are still computed. The menu's
// cat sounds stay off until OnDestroy turns them on again.
void SkillsView::OnEnable() {
  ViewInformer::OnEnable();
  service_ = IService::GetOrNull<SkillsService>();
  _fading = GetComponent<FadingViewHandler>();
  if (const auto menu = CurrentMenu()) menu->TurnMenuCatSounds(false);
  if (!_skillRowTemplate || !_skillsList || !_exerciseRowTemplate || !_exercisesList)
    LogUtil::LogError(
        "[SkillsView] The screen has no row templates or lists: its skills and exercises are "
        "not drawn");
  Fill();
  Brisola::Analytics::NewBrisolaAnalyticTracker::TrackSkillsMenuEnter();
  ShowDebugSkills();
}

// May run repeatedly, as it does after each debug change, because items and rows are rebuilt
// rather than appended. It computes the infos only when there are none, so changes made in memory
// survive a refill.
void SkillsView::Fill() {
  Skills_.clear();
  if (!service_) {
    LogUtil::LogError("[SkillsView] No skills service: the screen stays empty");
    return;
  }
  // The menu computes the infos; a screen opened before it did computes them once.
  if (!service_->CurrentSkillsInfos()) service_->ActualizeSkillInfos();
  // The service counts levels from 0 and the screen from 1. Level 2 with 3 of 10 tasks done is
  // shown as "Level 3  3/10".
  const SkillLevelInfo level = service_->GetLevelInfo(service_->GetCurrentCompletedTasks());
  Level_ = level.Level + 1;
  Progress_ = level.CompletedTask;
  ProgressMax_ = level.CurrentTask;
  ProgressCoef_ = level.ProgressCoef();
  if (_levelText)
    _levelText->SetText(Base::Format("Level {0}  {1}/{2}", Level_, Progress_, ProgressMax_));

  const Skill selected = TrainSkillsController::SelectedSkill();
  // value_or yields a copy of the list that lives as long as the loop, but it copies pointers
  // only. Each item's Info is therefore the service's own record, and later changes to that record
  // are visible through the item.
  for (const SkillInfo::Ptr& info :
       service_->CurrentSkillsInfos().value_or(std::vector<SkillInfo::Ptr>{})) {
    if (!info) continue;
    auto item = std::make_shared<SkillItem>();
    item->Info = info;
    item->Name->SetValue(SkillName(info->Skill));
    item->ProgressCoef = info->ProgressCoef();
    if (const auto entry = service_->GetConfig(info->Skill)) {
      item->Sprite->SetValue(entry->Icon.LoadFromResources());
      item->Color = entry->Color;
    }
    item->HasNew = service_->HasAnyCompleted(*info);
    if (selected != Skill::All && selected != Skill::Math && info->Skill == selected)
      item->IsSelected->SetValue(true);
    Skills_.push_back(std::move(item));
  }
  DrawSkillRows();
}

void SkillsView::DrawSkillRows() {
  ClearRows(skillRows_);
  SkillItemPtr chosen;
  const Platform::Ref<SkillsView> self(this);
  for (const SkillItemPtr& item : Skills_) {
    // The tap listener holds the item weakly, so a row does not prolong the life of an item that
    // the screen has already dropped; a tap on such a row does nothing.
    const std::weak_ptr<SkillItem> weak = item;
    const auto row = DrawRow(_skillRowTemplate, _skillsList, [self, weak] {
      if (const auto held = weak.lock(); held && self) self->OnSkillSelected(held, true);
    });
    // A template or list that fails for one item would fail for the next as well, and breaking off
    // also keeps DrawRow from logging the same error for each skill. The items stay in Skills_
    // without rows.
    if (!row) break;
    PaintRow(row, *item);
    skillRows_.emplace_back(item, row);
    // If several items are selected, the last one wins. Its exercises are drawn after the loop,
    // once the skill rows are in place.
    if (item->IsSelected->Value()) chosen = item;
  }
  // A toggle drawn on shows its skill's exercises, as if it had been tapped.
  if (chosen) OnSkillSelected(chosen, true);
}

// Gives an empty reference if the template, the list or the copy's row component is missing; a
// copy without the component is destroyed so that no stray object stays in the list. A row without
// a button is still drawn but cannot be tapped.
Platform::Ref<SkillsView::Row> SkillsView::DrawRow(
    const Platform::Ref<Platform::GameObject>& rowTemplate,
    const Platform::Ref<Platform::RectTransform>& list, Base::Action<> onTap) {
  if (!rowTemplate || !list) return {};
  const auto copy = Platform::Object::Instantiate(rowTemplate, list, false);
  const auto row = copy ? copy->GetComponent<Row>() : Platform::Ref<Row>();
  if (!row) {
    LogUtil::LogError("[SkillsView] A row template has no row component: no rows are drawn");
    if (copy) Platform::Object::Destroy(copy);
    return {};
  }
  if (row->Button) row->Button->OnClick().AddListener(std::move(onTap));
  // Activated explicitly because a copy takes over the template's active flag, and a template kept
  // hidden would otherwise produce hidden rows. This comes last, when the listener is already
  // attached.
  copy->SetActive(true);
  return row;
}

// The ready mark replaces the percentage as long as any exercise of the skill can be collected.
// Otherwise the coefficient is rounded to the nearest whole percent, so 0.456 shows "46%".
void SkillsView::PaintRow(const Platform::Ref<Row>& row, const SkillItem& item) {
  if (!row) return;
  if (row->NameText) row->NameText->SetText(item.Name->Value().value_or(""));
  if (row->StateText)
    row->StateText->SetText(
        item.HasNew ? std::string(ReadyMark)
                    : Base::Format("{0}%", static_cast<int>(std::lround(item.ProgressCoef * 100))));
}

// Only the ready state gets the mark. Completed exercises show their numbers just like those in
// progress, for example "7/10".
void SkillsView::PaintRow(const Platform::Ref<Row>& row, const ExerciseItem& item) {
  if (!row) return;
  if (row->NameText) row->NameText->SetText(item.Name->Value().value_or(""));
  if (row->StateText)
    row->StateText->SetText(item.State == ExerciseState::ReadyToCollect
                                ? std::string(ReadyMark)
                                : Base::Format("{0}/{1}", item.Progress, item.ProgressMax));
}

template <typename Item>
void SkillsView::ClearRows(
    std::vector<std::pair<std::shared_ptr<Item>, Platform::Ref<Row>>>& rows) {
  // Destroys the whole row object, since destroying only the component would leave its visuals in
  // the list. A reference that no longer points to a live row is skipped.
  for (const auto& [item, row] : rows)
    if (row) Platform::Object::Destroy(row->GameObject());
  rows.clear();
}

std::vector<Platform::Ref<SkillsView::Row>> SkillsView::SkillRows() const {
  std::vector<Platform::Ref<Row>> rows;
  for (const auto& [item, row] : skillRows_) rows.push_back(row);
  return rows;
}

// The coroutine fills this list gradually, so shortly after a selection the result holds only the
// rows added so far.
std::vector<Platform::Ref<SkillsView::Row>> SkillsView::ExerciseRows() const {
  std::vector<Platform::Ref<Row>> rows;
  for (const auto& [item, row] : exerciseRows_) rows.push_back(row);
  return rows;
}

// Switching a toggle off is ignored; the skill that is switched on replaces the exercise list. An
// item without a record is ignored too, which leaves the previous selection standing.
void SkillsView::OnSkillSelected(const SkillItemPtr& item, bool isToggled) {
  if (!isToggled || !item || !item->Info) return;
  Exercises_.clear();
  ClearRows(exerciseRows_);
  // The previous routine may still be adding rows. Left running, it would mix the old skill's
  // exercises into the lists that were just cleared.
  if (_itemRoutine) StopCoroutine(_itemRoutine);
  _itemRoutine = {};
  CurrentSkill_ = item;
  std::vector<std::pair<SkillExerciseData, ExerciseState>> pairs;
  // Each record is copied on purpose: this overload of GetState may write the snapshot's numbers
  // into its argument, and the service's own record must keep the current ones. Without a service
  // each exercise counts as in progress.
  for (SkillExerciseData record : item->Info->Exercises) {
    const ExerciseState state =
        service_ ? service_->GetState(item->Info->Skill, record) : ExerciseState::InProgress;
    pairs.emplace_back(std::move(record), state);
  }
  // A negative result puts the first argument earlier: ready (2) against completed (0) gives 0 - 2
  // = -2, so the ready one comes first.
  Quarn::Collections::ArrayExt::Quicksort(
      pairs, [](const auto& a, const auto& b) { return Rank(b.second) - Rank(a.second); });
  _itemRoutine = StartCoroutine(AddExercises(item->Info, std::move(pairs)));
  // Killing the pending call first means that several quick selections end in a single layout
  // rebuild.
  _layoutRebuild.Kill();
  const Platform::Ref<SkillsView> self(this);
  _layoutRebuild = Platform::Tweens::DelayedCall(LayoutRebuildDelay, [self] {
                     if (self && self->_skillsPanel)
                       Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(self->_skillsPanel);
                   }).SetUpdate(true);
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's locals would dangle after the first wait.
Platform::Routine SkillsView::AddExercises(
    SkillInfo::Ptr info, std::vector<std::pair<SkillExerciseData, ExerciseState>> pairs) {
  for (auto& [record, state] : pairs) {
    const Platform::Ref<AppContentBase> content = ContentOf(info->Skill, record);
    auto item = std::make_shared<ExerciseItem>();
    item->Sprite->SetValue(IconOf(content));
    item->Exercise = record;
    item->Name->SetValue(record.Name);
    SetNumbers(*item, record, state);
    item->WagonSkills = WagonSkillsOf(content);
    const std::weak_ptr<ExerciseItem> weak = item;
    const Platform::Ref<SkillsView> self(this);
    const auto row = DrawRow(_exerciseRowTemplate, _exercisesList, [self, weak] {
      if (const auto held = weak.lock(); held && self) self->OnExerciseClicked(held);
    });
    // Unlike the skill rows, a row that cannot be drawn does not end the loop: each exercise still
    // gets its item in Exercises_.
    if (row) {
      PaintRow(row, *item);
      exerciseRows_.emplace_back(item, row);
    }
    Exercises_.push_back(std::move(item));
    co_await Platform::WaitSeconds{AddInterval};
  }
}

Platform::Ref<AppContentBase> SkillsView::ContentOf(Skill skill,
                                                    const SkillExerciseData& exercise) const {
  ISkillExercise* asset = service_ ? service_->GetConfig(skill, exercise) : nullptr;
  return asset ? asset->GetContent() : Platform::Ref<AppContentBase>();
}

// Only a successful load is remembered, so a missing icon is looked up again on the next call. A
// cached sprite that is no longer valid is also loaded anew and replaced.
Platform::Ref<Platform::Sprite> SkillsView::IconOf(const Platform::Ref<AppContentBase>& content) {
  if (!content) return {};
  auto& cache = IconCache();
  if (const auto found = cache.find(content.Get()); found != cache.end() && found->second)
    return found->second;
  const auto sprite = Platform::Resources::Load<Platform::Sprite>(
      Base::Format(GameIconPath, std::string(GameContentIds::Name(content->ID()))));
  if (sprite) cache[content.Get()] = sprite;
  return sprite;
}

// Lists the skills whose configuration names this content's ID, in reverse configuration order: if
// the first and third entries match, the third comes first. Without content or configuration the
// list is empty.
std::vector<std::shared_ptr<SkillsView::SkillItemInExercise>> SkillsView::WagonSkillsOf(
    const Platform::Ref<AppContentBase>& content) const {
  std::vector<std::shared_ptr<SkillItemInExercise>> skills;
  const auto config = service_ ? service_->Config() : Platform::Ref<SkillsConfig>();
  if (!content || !config) return skills;
  for (const auto& entry : config->Skills) {
    if (!entry || std::find(entry->Contents.begin(), entry->Contents.end(), content->ID()) ==
                      entry->Contents.end())
      continue;
    const auto first = service_->GetConfig(entry->Skill);
    auto item = std::make_shared<SkillItemInExercise>();
    item->Name->SetValue(SkillName(entry->Skill));
    if (first) {
      item->Sprite->SetValue(first->Icon.LoadFromResources());
      item->Color = first->Color;
    }
    skills.push_back(std::move(item));
  }
  std::reverse(skills.begin(), skills.end());
  return skills;
}

// Only the ready state collects. Exercises in progress and completed ones both lead to the game,
// so a finished game can be played again from here.
void SkillsView::OnExerciseClicked(const ExerciseItemPtr& item) {
  if (!item || !CurrentSkill_ || !CurrentSkill_->Info) return;
  if (item->State == ExerciseState::ReadyToCollect) {
    Collect(item);
    return;
  }
  OpenOrDownload(ContentOf(CurrentSkill_->Info->Skill, item->Exercise));
}

// Expects a current skill with a record, which OnExerciseClicked has checked. The collection is
// stored first so that the states read further down already reflect it.
void SkillsView::Collect(const ExerciseItemPtr& item) {
  if (!service_) return;
  const SkillInfo& info = *CurrentSkill_->Info;
  service_->SetExerciseStateCollected(info, item->Exercise);
  // The popup gets its own item with the numbers as they were when tapped, because SetNumbers
  // below overwrites the original with those after the collection.
  auto copy = std::make_shared<ExerciseItem>();
  copy->Exercise = item->Exercise;
  copy->Name->SetValue(item->Name->Value());
  copy->Sprite->SetValue(item->Sprite->Value());
  copy->ProgressCoef = item->ProgressCoef;
  copy->Progress = item->Progress;
  copy->ProgressMax = item->ProgressMax;
  copy->Stage = item->Stage;
  copy->StageMax = item->StageMax;
  ShowCompletePopup(copy);
  SetNumbers(*item, item->Exercise, service_->GetState(info, item->Exercise));
  // Asked again for the whole skill, since another of its exercises may still be ready; the skill
  // row then keeps its mark.
  CurrentSkill_->HasNew = service_->HasAnyCompleted(info);
  for (const auto& [drawn, row] : exerciseRows_)
    if (drawn == item) PaintRow(row, *item);
  for (const auto& [drawn, row] : skillRows_)
    if (drawn == CurrentSkill_) PaintRow(row, *CurrentSkill_);
}

void SkillsView::ShowCompletePopup(const ExerciseItemPtr& copy) {
  SkillsExerciseCompleteView::Show(copy);
}

// With a loading canvas the fading handler's state decides, and the flag is consulted only on a
// screen that has none.
bool SkillsView::OverlayShowing() const {
  return _fading && _fading->LoadingCanvas ? _fading->IsShowed() : IsLoadingGame_;
}

// Content that has no bundles, or a missing assets manager, ends the tap without effect.
// Downloaded content opens at once; otherwise a download starts and the loading overlay covers the
// wait.
void SkillsView::OpenOrDownload(const Platform::Ref<AppContentBase>& content) {
  auto* bundled = content ? dynamic_cast<IContentWithBundles*>(content.Get()) : nullptr;
  const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
  if (!bundled || !manager) return;
  const auto query = manager->GetContentBundleQueryState(*bundled);
  if (query.IsDownloaded()) {
    OpenGame(content);
    return;
  }
  const Platform::Ref<SkillsView> self(this);
  const bool started =
      manager->StartDownloadQueryWithConnectionCheck(query,
                                                     [self, content] {
                                                       // The game opens after the download only if the
                                                       // overlay is still up, so dismissing the overlay
                                                       // also calls off the launch.
                                                       if (self && self->OverlayShowing())
                                                         self->OpenGame(content);
                                                     },
                                                     {});
  if (!started) return;
  IsLoadingGame_ = true;
  if (!_fading || !_fading->LoadingCanvas) return;
  // The lambda keeps `content` along with the raw `bundled` pointer, because both refer to the
  // same object and the reference is what keeps the pointer valid.
  _fading->FadeInLoading(
      [self, content, bundled] {
        if (!self) return;
        const auto account = IService::GetOrNull<FunvaleAccount>();
        const float minTime = account ? account->NavigationSettings().MinLoadingScreenTime : 0.0f;
        const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
        // The download state is asked anew because it may have finished during the fade. If it has
        // not, or a minimum loading time is set, the overlay stays and the launch is left to the
        // download's callback.
        if (minTime != 0.0f || !manager ||
            !manager->GetContentBundleQueryState(*bundled).IsDownloaded())
          return;
        self->_fading->FadeOutLoading(
            [self, content] {
              if (self) self->OpenGame(content);
            },
            self->_loadingFadeTime);
      },
      _loadingFadeTime);
}

void SkillsView::OpenGame(const Platform::Ref<AppContentBase>& content) {
  // The download's end and the overlay's end may both ask: the game starts once.
  if (gameOpening_ || !content) return;
  // Set only after the content check, so an empty request does not use up the single launch. It is
  // not cleared here, which limits a screen to one game.
  gameOpening_ = true;
  const Platform::Ref<SkillsView> self(this);
  // The screen is closed before the content starts. Only the closing depends on the screen still
  // existing; the content starts either way.
  auto start = [self, content] {
    if (self) self->Close();
    MainMenu::MenuState::StartContentOrComingSoon(content, LaunchMode::SkillsMenu);
  };
  if (const auto ui = AppContext::UI())
    ui->FadeInAll(start);
  else
    start();
}

// While the overlay is up, a press is spent on the overlay and the screen stays open; otherwise
// the screen closes behind a fade, or directly if there is no UI controller.
void SkillsView::OnClosePressed() {
  if (OverlayShowing()) {
    if (_fading && _fading->LoadingCanvas) _fading->FadeOutLoading({}, 0.0f);
    return;
  }
  const Platform::Ref<SkillsView> self(this);
  const auto ui = AppContext::UI();
  if (!ui) {
    ViewInformer::OnClosePressed();
    return;
  }
  ui->FadeInAndOut(
      [self] {
        // Names the base class explicitly, since a plain call would come back to this override and
        // start the fade again.
        if (self) self->ViewInformer::OnClosePressed();
      },
      {}, true);
}

// The routine and the delayed rebuild are stopped before the base class finishes the teardown. The
// parents' badge is refreshed here because collecting on this screen may have changed it, and only
// while the menu is the current state.
void SkillsView::OnDestroy() {
  if (_debugGroup) _debugGroup->Dispose();
  _debugGroup.reset();
  if (_itemRoutine) StopCoroutine(_itemRoutine);
  _itemRoutine = {};
  _layoutRebuild.Kill();
  if (const auto menu = CurrentMenu()) {
    const auto panel =
        Platform::Object::FindObjectOfType<Rarerar::Account::ParentPanelViewHierarchy>();
    if (panel && panel->HasCompletedExercises && service_)
      panel->HasCompletedExercises->SetValue(service_->HasAnyCompleted());
    menu->TurnMenuCatSounds(true);
  }
  ViewInformer::OnDestroy();
}

// ---- debug group --------------------------------------------------------------------------------

void SkillsView::ShowDebugSkills() {
  // Without a debug menu service the group is never created, and the two deeper pages, which both
  // require the group, stay shut as well.
  if (!service_ || !service_->Config() || !IService::GetOrNull<DebugMenuController>()) return;
  if (!_debugGroup) _debugGroup = std::make_shared<ContextDebugMenuGroup>(DebugGroupName);
  _debugGroup->ClearButtons();
  const Platform::Ref<SkillsView> self(this);
  for (const auto& entry : service_->Config()->Skills) {
    if (!entry) continue;
    const Skill skill = entry->Skill;
    _debugGroup->AddButton(
        SkillName(skill),
        [self, skill] {
          if (self) self->ShowDebugSkill(skill);
        },
        false, 0);
  }
}

void SkillsView::ShowDebugSkill(Skill skill) {
  const auto entry = service_ ? service_->GetConfig(skill) : Platform::Ref<SkillsGameConfig>();
  if (!_debugGroup || !entry) return;
  _debugGroup->ClearButtons();
  const Platform::Ref<SkillsView> self(this);
  _debugGroup->AddButton(
      "<",
      [self] {
        if (self) self->ShowDebugSkills();
      },
      false, 0);
  _debugGroup->AddButton(
      "Reset",
      [self, skill] {
        if (!self || !self->service_) return;
        self->service_->ClearSkillState(skill);
        self->RefreshAfterDebug(skill);
      },
      false, 0);
  for (ISkillExercise* exercise : entry->Exercises()) {
    // The buttons capture the exercise's name rather than its pointer, and the exercise is looked
    // up again when a button is pressed.
    const std::string name = exercise->ExerciseName();
    _debugGroup->AddButton(
        name,
        [self, skill, name] {
          if (self) self->ShowDebugExercise(skill, name);
        },
        false, 0);
  }
}

void SkillsView::ShowDebugExercise(Skill skill, const std::string& exerciseName) {
  if (!_debugGroup) return;
  _debugGroup->ClearButtons();
  const Platform::Ref<SkillsView> self(this);
  _debugGroup->AddButton(
      "< " + exerciseName,
      [self, skill] {
        if (self) self->ShowDebugSkill(skill);
      },
      false, 0);
  _debugGroup->AddButton(
      "Reset",
      [self, skill, exerciseName] {
        if (!self || !self->service_) return;
        const auto entry = self->service_->GetConfig(skill);
        for (ISkillExercise* exercise : entry ? entry->Exercises() : std::vector<ISkillExercise*>{})
          if (exercise->ExerciseName() == exerciseName)
            self->service_->ClearExerciseState(skill, *exercise);
        self->RefreshAfterDebug(skill);
      },
      false, 0);
  _debugGroup->AddButton(
      "+1",
      [self, skill, exerciseName] {
        if (self) self->DebugAdvance(skill, exerciseName, false);
      },
      false, 0);
  _debugGroup->AddButton(
      "+Phase",
      [self, skill, exerciseName] {
        if (self) self->DebugAdvance(skill, exerciseName, true);
      },
      false, 0);
}

// Does nothing for an exercise whose phases are all done. With progress 3 in a phase ending at 10,
// "+1" asks the asset for 4 and "+Phase" for 10.
void SkillsView::DebugAdvance(Skill skill, const std::string& exerciseName, bool wholePhase) {
  const SkillInfo::Ptr info = FindInfo(service_, skill);
  if (!info) return;
  const auto record = std::find_if(info->Exercises.begin(), info->Exercises.end(),
                                   [&](const auto& e) { return e.Name == exerciseName; });
  if (record == info->Exercises.end() || record->PhaseIndex() >= record->PhasesCount) return;
  // Evaluated on a copy, so a regressed exercise advances from the snapshot's numbers instead of
  // its lower current ones.
  SkillExerciseData evaluated = *record;
  service_->GetState(skill, evaluated);
  ISkillExercise* asset = service_->GetConfig(skill, evaluated);
  if (!asset) return;
  const std::int32_t progress = wholePhase ? evaluated.PhaseEnd() : evaluated.Progress() + 1;
  const SkillExerciseData advanced = asset->GetInfo(progress);
  // Only the phase numbers are replaced; the name and the phase count stay. The change lives in
  // the service's cached record, so the next ActualizeSkillInfos, which reads the saves anew,
  // replaces it.
  record->Data = advanced.Data;
  LogUtil::Log("[SkillsView] " + Base::Format("Updated progress for exersize:{0} progress:{1}",
                                              exerciseName, advanced.Progress()));
  RefreshAfterDebug(skill);
}

// The selection is set first because Fill reads it to decide which skill's exercises to draw
// again.
void SkillsView::RefreshAfterDebug(Skill skill) {
  TrainSkillsController::SetSelectedSkill(skill);
  Fill();
}

}  // namespace Velmoor::App::Skills
