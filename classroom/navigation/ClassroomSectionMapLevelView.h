#pragma once
// The plain level marker: it switches styled objects (a back and an icon per style), fills its
// stars, shows its title and, while its level's bundles download, a progress image.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/navigation/ClassroomSectionMapLevelBaseView.h"

namespace Platform {
class GameObject;
class Image;
class LineRenderer;
class Transform;
}  // namespace Platform
namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App::Classroom {

class ClassroomSectionMapLevelView : public ClassroomSectionMapLevelBaseView {
 public:
  enum class StyleType : std::int32_t {
    Task = 0,
    Song = 1,
    Video = 2,
    Entertainment = 3,
    Preassesment = 4,
    Exam = 5,
    Disabled = 6,
    ComingSoon = 7,
    Downloading = 8,
    Exam_Disabled = 9,
    Exam_CommingSoon = 10
  };

  struct Style {
    StyleType Type = StyleType::Task;
    Platform::Ref<Platform::GameObject> Back;
    Platform::Ref<Platform::GameObject> Icon;
    Platform::Ref<Platform::GameObject> IconCompleted;
    bool HideStars = false;
    bool ShowTitle = false;
    std::string TitleKey;
  };

  ClassroomSectionMapLevelView() = default;

  Platform::Ref<Platform::GameObject> StarsParent;
  // Scaled in x to fill a star.
  std::vector<Platform::Ref<Platform::Transform>> Stars;
  std::vector<Platform::Ref<Platform::GameObject>> Backs;
  std::vector<Platform::Ref<Platform::GameObject>> Icons;
  Platform::Ref<Platform::GameObject> TitleRoot;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> TitleText;
  // The road drawn from the previous marker to this one.
  Platform::Ref<Platform::LineRenderer> Road;
  Platform::Ref<Platform::GameObject> DownloadProgress;
  Platform::Ref<Platform::Image> DownloadProgressImage;
  std::vector<Style> Styles;
  Platform::Ref<Platform::GameObject> OpenFx;

  void LoadData(std::shared_ptr<ClassroomLevelData> data) override;
  void TurnOnOpenEffect() override;
  void UpdateDownloadingState() override;

  void SetStyle(StyleType type);
  void SetStars(std::int32_t result);
  void UpdateStarsStyle();
  void UpdateTitle();
  // `current` becomes the only active object of `objects`.
  static void EnableCurrentObject(const Platform::Ref<Platform::GameObject>& current,
                                  const std::vector<Platform::Ref<Platform::GameObject>>& objects);

  // The remembered style (the download look never replaces it); none before the first SetStyle.
  const Style* CurrentStyle() const noexcept { return _curStyle; }

 private:
  const Style* FindStyle(StyleType type) const;
  void UpdateRoad();

  const Style* _curStyle = nullptr;
};

}  // namespace Velmoor::App::Classroom
