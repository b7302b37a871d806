#pragma once
// OfferViewBenefitSliderBase: the base of page content providers for a UIPaginator. A subclass
// makes its own Page record (CreatePage) with the parts of one page object, fills them when the
// slider makes its two pages (InitPage) and shows slides on them (OnTransition). Wire
// OnPageCreation and OnTransition to the slider's events. OfferViewBenefitSlideHierarchy holds
// the parts of one benefit page.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Image;
}
namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);
class UIPaginator;

class OfferViewBenefitSliderBase : public Platform::MonoBehaviour {
 public:
  struct Page {
    virtual ~Page() = default;
  };

  // Makes the two page records when there are none, then count slides on the slider.
  void Init(int count);
  void OnPageCreation(Platform::Ref<Platform::RectTransform> left,
                      Platform::Ref<Platform::RectTransform> right);
  void OnTransitionEvent(float t, int leftIndex, int rightIndex) {
    OnTransition(t, leftIndex, rightIndex);
  }
  // Nothing for a missing label or an empty key.
  static void UpdateTextTid(
      const Platform::Ref<Quarn::Engine::Localization::LocalizedRichText>& label,
      std::string_view key);

  const std::vector<std::shared_ptr<Page>>& Pages() const noexcept { return _pages; }

 protected:
  OfferViewBenefitSliderBase() = default;

  virtual std::shared_ptr<Page> CreatePage() { return std::make_shared<Page>(); }
  virtual void InitPage(int /*pageIndex*/, const Platform::Ref<Platform::RectTransform>& /*page*/) {
  }
  virtual void OnTransition(float /*t*/, int /*leftIndex*/, int /*rightIndex*/) {}

  Platform::Ref<UIPaginator> _uiPaginator;
  std::vector<std::shared_ptr<Page>> _pages;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);
  void EnsurePages();
};

class OfferViewBenefitSlideHierarchy : public Platform::MonoBehaviour {
 public:
  OfferViewBenefitSlideHierarchy() = default;

  Platform::Ref<Platform::Image> IconImage;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> Title;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> Description;
};

}  // namespace Velmoor::App
