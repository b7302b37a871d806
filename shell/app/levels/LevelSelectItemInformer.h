#pragma once
// One level tile of a level-selection screen, wired in the editor: its button, the level
// picture (whose fill is the download progress), the marks (new, coming soon, stars,
// downloading, locked, and an extra one the tile never switches), the borders and colours, and
// the path pieces towards the next level. The game that shows the tiles owns their logic; the
// tile itself only switches its marks off together and shows download state.

#include <string>
#include <vector>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/levels/ITrackingItemInformer.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App {

// A tile's colour set, chosen in the editor.
struct LevelSelectItemColors {
  Platform::Color InnerBorderNormalColor;
  Platform::Color InnerBorderFadeColor;
  Platform::Color InnerBorderComingSoonColor;
  Platform::Color IconNormalColor;
  Platform::Color IconFadeColor;
  Platform::Color IconComingSoonColor;
  Platform::Color OuterBorderNormalColor;
  Platform::Color OuterBorderComingSoonColor;

  bool operator==(const LevelSelectItemColors&) const = default;
};

class ILevelSelectItemInformer : public virtual ITrackingItemInformer {
 public:
  virtual Platform::Ref<::AdvancedButton> Button() const = 0;
  virtual Platform::Ref<Platform::Image> Icon() const = 0;
  virtual Platform::Ref<Platform::Image> NotLoadedIcon() const = 0;
  virtual Platform::Ref<Platform::GameObject> IconNew() const = 0;
  virtual Platform::Ref<Platform::GameObject> IconComingSoon() const = 0;
  virtual Platform::Ref<Platform::GameObject> IconPanel() const = 0;
  virtual Platform::Ref<Platform::GameObject> IconStarNotCompleted() const = 0;
  virtual Platform::Ref<Platform::GameObject> IconStarCompleted() const = 0;
  virtual Platform::Ref<Platform::GameObject> IconDownloading() const = 0;
  virtual Platform::Ref<Platform::GameObject> IconLocked() const = 0;
  virtual Platform::Ref<Platform::GameObject> IconAds() const = 0;
  virtual Platform::Ref<Platform::Image> OuterBorder() const = 0;
  virtual const LevelSelectItemColors& Colors() const = 0;
  virtual const std::vector<Platform::Ref<Platform::GameObject>>& LevelConnections() const = 0;
  virtual Platform::Ref<Platform::Transform> BodyTransform() const = 0;
  // Deactivates the panel, downloading, coming-soon, new, both star and locked marks.
  virtual void DisableAllIcons() = 0;
  // The tile's scene object's name.
  virtual std::string Name() const = 0;
  virtual void SetName(std::string name) = 0;
};

class LevelSelectItemInformer : public MonoInformerBase, public ILevelSelectItemInformer {
 public:
  LevelSelectItemInformer() = default;

  Platform::Ref<::AdvancedButton> Button() const override { return _button; }
  Platform::Ref<Platform::Image> Icon() const override { return _icon; }
  Platform::Ref<Platform::Image> NotLoadedIcon() const override { return _notLoadedIcon; }
  Platform::Ref<Platform::GameObject> IconNew() const override { return _iconNew; }
  Platform::Ref<Platform::GameObject> IconComingSoon() const override { return _iconComingSoon; }
  Platform::Ref<Platform::GameObject> IconPanel() const override { return _iconPanel; }
  Platform::Ref<Platform::GameObject> IconStarNotCompleted() const override {
    return _iconStarNotCompleted;
  }
  Platform::Ref<Platform::GameObject> IconStarCompleted() const override {
    return _iconStarCompleted;
  }
  Platform::Ref<Platform::GameObject> IconDownloading() const override { return _iconDownloading; }
  Platform::Ref<Platform::GameObject> IconLocked() const override { return _iconLocked; }
  Platform::Ref<Platform::GameObject> IconAds() const override { return _iconAds; }
  Platform::Ref<Platform::Image> OuterBorder() const override { return _outerBorder; }
  const LevelSelectItemColors& Colors() const override { return _colors; }
  const std::vector<Platform::Ref<Platform::GameObject>>& LevelConnections() const override {
    return _levelConnections;
  }
  Platform::Ref<Platform::Transform> BodyTransform() const override { return _bodyTransform; }
  void DisableAllIcons() override;
  std::string Name() const override { return MonoInformerBase::Name(); }
  void SetName(std::string name) override { MonoInformerBase::SetName(std::move(name)); }

  // The fill of the level picture.
  void SetDownLoadFill(float progress) override;
  // The downloading mark.
  void SetDownloading(bool isDownloading) override;

  // Set by the template (see the module's types).
  Platform::Ref<::AdvancedButton> _button;
  Platform::Ref<Platform::Image> _icon;
  Platform::Ref<Platform::Image> _notLoadedIcon;
  Platform::Ref<Platform::GameObject> _iconNew;
  Platform::Ref<Platform::GameObject> _iconComingSoon;
  Platform::Ref<Platform::GameObject> _iconPanel;
  Platform::Ref<Platform::GameObject> _iconStarNotCompleted;
  Platform::Ref<Platform::GameObject> _iconStarCompleted;
  Platform::Ref<Platform::GameObject> _iconDownloading;
  Platform::Ref<Platform::GameObject> _iconLocked;
  Platform::Ref<Platform::GameObject> _iconAds;
  Platform::Ref<Platform::Image> _outerBorder;
  LevelSelectItemColors _colors;
  std::vector<Platform::Ref<Platform::GameObject>> _levelConnections;
  Platform::Ref<Platform::Transform> _bodyTransform;
};

}  // namespace Velmoor::App
