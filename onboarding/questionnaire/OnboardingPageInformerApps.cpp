/*
 * Fills a blinking list with one item per configured app and records which of them are switched
 * on. Show rebuilds the list from scratch, centres it and starts the blinking; toggles then update
 * the Selected flags through the item's index. CollectData reads those flags when the answers are
 * gathered.
 */
#include "onboarding/questionnaire/OnboardingPageInformerApps.h"

#include <cmath>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Velmoor::Onboarding {

void OnboardingPageInformerApps::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerBase::Show(params);
  _list.Clear();
  // Selections do not outlast a new show: the rebuilt items start with every flag cleared.
  for (App& app : _apps) app.Selected = false;
  const Platform::Ref<OnboardingPageInformerApps> self(this);
  for (std::size_t index = 0; index < _apps.size(); ++index) {
    const App& app = _apps[index];
    // The item carries the app's index as its data, and the toggle callback uses it to find the
    // entry in _apps. The fill function may hold a reference to the app because AddItem calls it
    // before returning.
    _list.AddItem(
        Base::Any::From(static_cast<int>(index)),
        [self](const Base::Any& data, bool selected) {
          if (!self) return;
          App& chosen = self->_apps[static_cast<std::size_t>(data.Cast<int>())];
          chosen.Selected = selected;
          Quarn::LogUtil::Log(*self, Base::Format("{0} - {1}", chosen.GameId, selected));
          self->UserDoneSomething();
        },
        [&app](OnboardingListItemInformer& item) {
          // Texts 0 and 1 both take the title key and text 2 the description; further texts are
          // left alone.
          for (std::size_t t = 0; t < item.Texts.size() && t < 3; ++t)
            if (item.Texts[t]) item.Texts[t]->SetKey(t < 2 ? app.TitleKey : app.DescriptionKey);
          if (item.Icon && app.Icon) item.Icon->SetSprite(app.Icon);
        });
  }
  _list.HideTemplate();
  // Centring follows the hiding of the template, so the row is measured in its final state.
  CenterItems();
  _list.Start(Platform::Ref<Platform::Object>(this));
}

void OnboardingPageInformerApps::CenterItems() {
  if (!_list.ItemTemplate) return;
  const auto container = _list.ItemTemplate->Transform()->Parent().As<Platform::RectTransform>();
  if (!container) return;
  const auto parent = container->Parent().As<Platform::RectTransform>();
  const auto layout = container->GameObject()->GetComponent<Platform::LayoutGroup>();
  if (!parent || !layout) return;
  // The new items have not been laid out yet, so the rebuild is forced before the widths are read.
  Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
  const float containerWidth = container->Rect().Width();
  const float parentWidth = parent->Rect().Width();
  if (containerWidth >= parentWidth) return;
  Platform::RectOffset padding = layout->Padding();
  // The missing width is added to the existing padding and split evenly: paddings of 10 and 10
  // with a container of 300 in a parent of 500 give (20 + 200) / 2 = 110 on each side.
  const int side =
      (padding.left + padding.right + static_cast<int>(std::ceil(parentWidth - containerWidth))) /
      2;
  padding.left = side;
  padding.right = side;
  layout->SetPadding(padding);
}

void OnboardingPageInformerApps::Hide() {
  _list.Stop();
  OnboardingPageInformerBase::Hide();
}

void OnboardingPageInformerApps::CollectData(OnboardingAnswers& answers) const {
  if (_collectKey.empty()) return;
  std::vector<std::string> ids;
  for (const App& app : _apps)
    if (app.Selected) ids.push_back(app.GameId);
  // With a collect key but nothing selected, an empty list is still written, replacing any earlier
  // value.
  answers[_collectKey] = Base::Any::From(ids);
}

}  // namespace Velmoor::Onboarding
