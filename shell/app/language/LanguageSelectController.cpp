/*
 * Builds a language list by cloning the view's entry template and turns taps into events.
 * Initialize sorts the names, wires, fills and colours one entry for each, then shows the view. If
 * the selected language is among them, it also subscribes to the view's updates, which lead once
 * to FocusOn. A tap goes from the button through a weak pointer to OnLanguageSelected, which
 * raises the event before reporting to analytics. Close ends the updates and retires the view.
 */
#include "shell/app/language/LanguageSelectController.h"

#include <algorithm>
#include <memory>

#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizatorConfig.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Object.h"
#include "platform/ui/text/RichTextLabel.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/content/LocalizationConfig.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App {

using Quarn::Engine::Localization::Localizator;
using Quarn::Engine::Localization::LocalizatorConfig;

namespace {

// Compares the lower-cased translations, not the language names. The result is exactly -1, 0 or 1,
// which SortedLanguages relies on when it adds it to a weight difference.
int CompareTexts(const std::string& a, const std::string& b) {
  const std::string x = Base::Text::ToLowerInvariant(Localizator::GetString("LanguageSelect_" + a));
  const std::string y = Base::Text::ToLowerInvariant(Localizator::GetString("LanguageSelect_" + b));
  return x < y ? -1 : (y < x ? 1 : 0);
}

void Paint(const Platform::Ref<LanguageSelectItemInformer>& entry,
           const LanguageSelectItemInformer::Colors& colors) {
  if (entry->BorderImage) entry->BorderImage->SetColor(colors.Background);
  if (entry->Text)
    if (const auto label = entry->Text->TargetText()) label->SetColor(colors.Text);
}

}  // namespace

// The update callback captures a bare this, so it must not outlive the controller.
LanguageSelectController::~LanguageSelectController() { update_.Dispose(); }

std::vector<std::string> LanguageSelectController::SortedLanguages(
    std::vector<std::string> languages) {
  std::vector<std::string> once;
  // Keeps the first of equal names, so {A, B, A} becomes {A, B}; _items has room for just one
  // entry per name.
  for (std::string& language : languages)
    if (std::find(once.begin(), once.end(), language) == once.end())
      once.push_back(std::move(language));
  // A negative sum puts a first. With weights 10 for a and 0 for b, the sum is at most 0 - 10 + 1
  // = -9, so a leads whatever the texts say. With equal weights the texts decide, and full ties
  // keep their given order.
  std::stable_sort(once.begin(), once.end(), [](const std::string& a, const std::string& b) {
    return LocalizatorConfig::GetLanguageValue(b) - LocalizatorConfig::GetLanguageValue(a) +
               CompareTexts(a, b) <
           0;
  });
  return once;
}

// The controller must already be owned by a shared_ptr: otherwise weak_from_this gives an empty
// pointer and clicks have no effect. Without a view nothing happens.
void LanguageSelectController::Initialize(GameContentId contentId,
                                          const std::string& selectedLanguage,
                                          std::vector<std::string> languages,
                                          bool isSecondLanguage) {
  const auto& view = informer_;
  if (!view) return;
  Quarn::LogUtil::Log("LanguageSelect view " + view->Name());
  // A click that comes after the controller is gone does nothing.
  const std::weak_ptr<ControllerBase> weak = weak_from_this();
  const auto self = [weak] {
    return std::static_pointer_cast<LanguageSelectController>(weak.lock());
  };
  if (view->BackButton)
    view->BackButton->OnClick().AddListener([self] {
      if (const auto held = self()) held->backButtonClicked_.Raise();
    });
  if (view->ItemTemplate) view->ItemTemplate->SetActive(false);
  _contentId = contentId;
  _isSecondLanguage = isSecondLanguage;
  if (view->ItemsPanel)
    Quarn::Engine::EngineUtil::DestroyAllChildren(view->ItemsPanel->GameObject());
  // Narrows a scroll panel wider than the view: at 1200 against a view of 1000, its size delta
  // becomes 1000 wide and keeps its height.
  const auto viewRect = view->GameObject()->GetComponent<Platform::RectTransform>();
  if (view->ScrollPanel && viewRect && view->ScrollPanel->Rect().Width() > viewRect->Rect().Width())
    view->ScrollPanel->SetSizeDelta(
        Platform::Vector2(viewRect->Rect().Width(), view->ScrollPanel->SizeDelta().y));
  if (view->TitleMessageText) {
    if (isSecondLanguage) {
      languages.insert(languages.begin(), "Empty");
      view->TitleMessageText->SetKey(SecondLanguageTitleTid);
    } else {
      view->TitleMessageText->SetKey(LanguageTitleTid);
    }
  }
  // Needed only for the flags; without it the entries keep the template's picture.
  Platform::Ref<LocalizationConfig> localization;
  if (const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance())
    if (const auto configBundle = manager->GetLastCachedBundleAndLoadIfNeeded("config", false))
      localization = manager->LoadAsset<LocalizationConfig>(
          configBundle, LocalizationConfig::AssetPath, {}, false);
  for (const std::string& language : SortedLanguages(std::move(languages))) {
    if (!view->ItemTemplate || !view->ItemsPanel) break;
    const auto copy = Platform::Object::Instantiate(view->ItemTemplate, view->ItemsPanel, false);
    const auto entry = copy->GetComponent<LanguageSelectItemInformer>();
    if (!entry) continue;
    if (entry->Button)
      entry->Button->OnClick().AddListener([self, language] {
        // The pointer held here keeps the controller alive through the whole call, even if a
        // subscriber closes the window and lets go of it.
        if (const auto held = self()) held->OnLanguageSelected(language);
      });
    if (entry->Text) entry->Text->SetKey("LanguageSelect_" + language + "_ver2");
    if (localization && entry->Icon)
      for (const LocalizedData& data : localization->Localizations)
        if (data.Language == language) {
          if (auto sprite = Quarn::Engine::AssetProvider::Get(data.Sprite).As<Platform::Sprite>())
            entry->Icon->SetSprite(sprite);
          break;
        }
    copy->SetActive(true);
    _items[language] = entry;
    const bool selected = language == selectedLanguage;
    Paint(entry, selected ? entry->SelectedColors : entry->RegularColors);
    if (selected) _focusLanguageSelectInformer = entry;
  }
  // No updates are requested when the selected language isn't listed, as there is nothing to
  // scroll to.
  if (_focusLanguageSelectInformer) update_ = view->SubscribeUpdate([this] { InformerOnUpdate(); });
  view->GameObject()->SetActive(true);
}

void LanguageSelectController::InformerOnUpdate() {
  // The first two calls only count; the third ends the subscription, so FocusOn runs once.
  if (++_updateCounter < 3) return;
  update_.Dispose();
  FocusOn(_focusLanguageSelectInformer);
}

// Works in world coordinates along x. For an entry from 900 to 1100 and a view ending at 1000,
// wanted is 1100 + 0.15 * 200 = 1130, so the panel moves by 1000 - 1130 = -130 and the entry ends
// at 970. An entry beyond the left edge is not moved.
void LanguageSelectController::FocusOn(const Platform::Ref<LanguageSelectItemInformer>& entry) {
  if (!entry || !informer_ || !informer_->ItemsPanel) return;
  const auto entryRect = entry->GameObject()->GetComponent<Platform::RectTransform>();
  const auto viewRect = informer_->GameObject()->GetComponent<Platform::RectTransform>();
  if (!entryRect || !viewRect) return;
  const auto entryCorners = entryRect->GetWorldCorners();
  const auto viewCorners = viewRect->GetWorldCorners();
  const float right = entryCorners[2].x;
  const float left = entryCorners[0].x;
  const float viewRight = viewCorners[2].x;
  const float wanted = right + 0.15f * (right - left);
  if (viewRight > wanted) return;
  const auto panel = informer_->ItemsPanel;
  Platform::Vector3 position = panel->Position();
  position.x += viewRight - wanted;
  panel->SetPosition(position);
}

void LanguageSelectController::OnLanguageSelected(const std::string& language) {
  // A subscriber may close the window during this call, yet the content id and second-language
  // flag are still read afterwards.
  languageSelected_.Raise(language);
  Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackLanguageSelected(
      std::string(GameContentIds::Name(_contentId)), _isSecondLanguage, language);
}

void LanguageSelectController::Show() {
  if (informer_) informer_->GameObject()->SetActive(true);
}

void LanguageSelectController::Hide() {
  if (informer_) informer_->GameObject()->SetActive(false);
}

void LanguageSelectController::Close() {
  // Updates stop first so that no late FocusOn reaches a closed view, and Hide comes before
  // Destroy because it still needs the view.
  update_.Dispose();
  Hide();
  Destroy();
}

}  // namespace Velmoor::App
