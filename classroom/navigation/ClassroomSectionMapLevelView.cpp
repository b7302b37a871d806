/*
 * Draws a plain level marker: its style, stars, title, download progress and the road piece back
 * to its predecessor. LoadData picks a style from the level's type and record, and SetStyle keeps
 * it in _curStyle, which the star row and title then read. During a download the Downloading look
 * is laid over that style, and _curStyle is what brings the marker's own look back.
 */
#include "classroom/navigation/ClassroomSectionMapLevelView.h"

#include "classroom/core/ClassroomData.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Classroom {

namespace {

using LevelType = ClassroomSectionMapBlockData::LevelType;

void SetActiveIfSet(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ClassroomSectionMapLevelView::LoadData(std::shared_ptr<ClassroomLevelData> data) {
  ClassroomSectionMapLevelBaseView::LoadData(std::move(data));
  // Runs before the null check so that a marker without a record still gets its road.
  UpdateRoad();
  if (!_data) return;
  const bool exam = Type == LevelType::Exam;
  // Coming soon wins over locked when both are set. Either way the method returns before the
  // title, star row and download steps.
  if (_data->Locked || _data->ComingSoon) {
    if (_data->ComingSoon)
      SetStyle(exam ? StyleType::Exam_CommingSoon : StyleType::ComingSoon);
    else
      SetStyle(exam ? StyleType::Exam_Disabled : StyleType::Disabled);
    SetStars(0);
    return;
  }
  if (Type == LevelType::Preassesment) {
    SetStyle(StyleType::Preassesment);
  } else if (exam) {
    SetStyle(StyleType::Exam);
  } else {
    switch (_data->Icon) {
      case ClassroomLevelIcon::Video: SetStyle(StyleType::Video); break;
      case ClassroomLevelIcon::Song: SetStyle(StyleType::Song); break;
      case ClassroomLevelIcon::Task: SetStyle(StyleType::Task); break;
      case ClassroomLevelIcon::Entertainment: SetStyle(StyleType::Entertainment); break;
    }
  }
  // The star row and title depend on the style chosen above, and the download poll comes last
  // because it may cover that style.
  UpdateStarsStyle();
  UpdateTitle();
  SetStars(_data->Result);
  UpdateDownloadingState();
}

// The pointer leads into Styles and is kept in _curStyle, so Styles must not be resized or
// reordered while a style is in use.
const ClassroomSectionMapLevelView::Style* ClassroomSectionMapLevelView::FindStyle(
    StyleType type) const {
  for (const Style& style : Styles)
    if (style.Type == type) return &style;
  return nullptr;
}

void ClassroomSectionMapLevelView::SetStyle(StyleType type) {
  // After Video and then Downloading, _curStyle is still Video, and that is what the finished
  // download restores. A type with no entry in Styles sets _curStyle to null and leaves the
  // visible objects alone.
  const Style* style = FindStyle(type);
  // The download look is shown over the level's own style, which comes back afterwards.
  if (type != StyleType::Downloading || _curStyle == nullptr) _curStyle = style;
  if (style == nullptr) return;
  if (style->Back) EnableCurrentObject(style->Back, Backs);
  if (style->Icon) {
    // A result of 0 counts as played; a negative one means no result yet.
    const bool played = _data && _data->Result >= 0;
    EnableCurrentObject(played ? style->IconCompleted : style->Icon, Icons);
  }
}

// Turns a percentage into a share, so 50 becomes 0.5, and lets the helper split it among the
// stars. A star's fill becomes its x scale, with y and z kept; empty slots are skipped.
void ClassroomSectionMapLevelView::SetStars(std::int32_t result) {
  const auto count = static_cast<std::int32_t>(Stars.size());
  ClassroomUtils::GetIndividualStarsPercent(
      static_cast<float>(result) / 100.0f, count, [this, count](std::int32_t index, float fill) {
        if (index < 0 || index >= count || !Stars[static_cast<std::size_t>(index)]) return;
        const auto& star = Stars[static_cast<std::size_t>(index)];
        Platform::Vector3 scale = star->LocalScale();
        scale.x = fill;
        star->SetLocalScale(scale);
      });
}

// Without a current style the row is shown, unless the level is marked Just4fun.
void ClassroomSectionMapLevelView::UpdateStarsStyle() {
  const bool just4fun = _data && _data->Just4fun;
  SetActiveIfSet(StarsParent, !just4fun && !(_curStyle && _curStyle->HideStars));
}

void ClassroomSectionMapLevelView::UpdateTitle() {
  if (_curStyle && _curStyle->ShowTitle) {
    SetActiveIfSet(TitleRoot, true);
    if (TitleText) TitleText->SetKey(_curStyle->TitleKey);
    return;
  }
  SetActiveIfSet(TitleRoot, false);
}

// Switches on the one object that equals `current` and the rest off; a null `current` turns the
// whole list off.
void ClassroomSectionMapLevelView::EnableCurrentObject(
    const Platform::Ref<Platform::GameObject>& current,
    const std::vector<Platform::Ref<Platform::GameObject>>& objects) {
  for (const auto& object : objects)
    if (object) object->SetActive(object == current);
}

void ClassroomSectionMapLevelView::TurnOnOpenEffect() { SetActiveIfSet(OpenFx, true); }

void ClassroomSectionMapLevelView::UpdateDownloadingState() {
  PollDownload([this](bool show) { SetActiveIfSet(DownloadProgress, show); },
               [this] {
                 // Setting the remembered style again replaces the Downloading look once the
                 // bundles are cached.
                 if (_curStyle) SetStyle(_curStyle->Type);
               },
               [this](float progress) {
                 SetStyle(StyleType::Downloading);
                 SetActiveIfSet(DownloadProgress, true);
                 if (DownloadProgressImage) DownloadProgressImage->SetFillAmount(progress);
               });
}

void ClassroomSectionMapLevelView::UpdateRoad() {
  if (!Road) return;
  if (!PreviousLevel) {
    // Zero points erase a line drawn earlier, when the marker still had a predecessor.
    Road->SetPositionCount(0);
    return;
  }
  // World positions are used because the predecessor may belong to another block, where local
  // coordinates have a different origin.
  const Platform::Vector3 points[] = {PreviousLevel->Transform()->Position(),
                                      Transform()->Position()};
  Road->SetPositionCount(2);
  Road->SetPositions(points);
}

}  // namespace Velmoor::App::Classroom
