/*
 * Turns the server's sorting string, or an empty one when the account, its settings or their
 * onboarding part is missing, into list items for the configured skills. Each item carries its
 * skill's index in _skills, and the select callback, ItemGameIds and CanContinue all work on that
 * vector. Show builds the items before it starts the list, and Hide stops the list before the base
 * page hides.
 */
#include "onboarding/questionnaire/OnboardingPageInformerWagons.h"

#include <charconv>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/graphics/Image.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/ServerSettings.h"

namespace Velmoor::Onboarding {

namespace {

// Trims spaces only, then wants the whole rest to be a number: " 99 " gives 99, while "", "12a"
// and a value too big for 32 bits give nullopt.
std::optional<std::int32_t> ParseId(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void OnboardingPageInformerWagons::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerBase::Show(params);
  std::string order;
  if (const auto account = Quarn::Service::IService::GetOrNull<App::FunvaleAccount>())
    if (const auto settings = account->StoredServerSettings();
        settings && settings->OnboardingSettings) {
      order = settings->OnboardingSettings->WagonsSorting;
      Quarn::LogUtil::Log(*this, "WagonSorting " + order);
    }
  BuildItems(order);
  _list.HideTemplate();
  _list.Start(Platform::Ref<Platform::Object>(this));
}

void OnboardingPageInformerWagons::BuildItems(const std::string& order) {
  _list.Clear();
  // Selection starts afresh on each build, so CanContinue is false until the user picks again.
  for (Skill& skill : _skills) skill.Selected = false;
  std::vector<std::size_t> chosen;
  if (order.empty()) {
    for (std::size_t i = 0; i < _skills.size(); ++i) chosen.push_back(i);
  } else {
    std::size_t start = 0;
    // The <= admits the empty piece after a trailing comma: in "3," start becomes 2, the size, the
    // piece is no id and the loop breaks.
    while (start <= order.size()) {
      const std::size_t end = order.find(',', start);
      const auto id = ParseId(std::string_view(order).substr(
          start, end == std::string::npos ? std::string::npos : end - start));
      if (id)
        for (std::size_t i = 0; i < _skills.size(); ++i)
          if (_skills[i].GameId == *id) {
            chosen.push_back(i);
            // The first skill with the id wins, so one id in the order adds at most one item.
            break;
          }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  const Platform::Ref<OnboardingPageInformerWagons> self(this);
  for (const std::size_t index : chosen) {
    // The setup callback below holds this reference into _skills, so the vector must not be
    // resized while that callback can still run.
    const Skill& skill = _skills[index];
    _list.AddItem(
        Base::Any::From(static_cast<int>(index)),
        [self](const Base::Any& data, bool selected) {
          if (!self) return;
          Skill& chosenSkill = self->_skills[static_cast<std::size_t>(data.Cast<int>())];
          chosenSkill.Selected = selected;
          Quarn::LogUtil::Log(*self, Base::Format("{0} - {1}", chosenSkill.GameId, selected));
          self->UserDoneSomething();
        },
        [&skill](OnboardingListItemInformer& item) {
          for (std::size_t t = 0; t < item.Texts.size() && t < 2; ++t)
            if (item.Texts[t]) item.Texts[t]->SetKey(skill.TitleKey);
          if (item.Icon && skill.Icon) item.Icon->SetSprite(skill.Icon);
        });
  }
}

void OnboardingPageInformerWagons::Hide() {
  _list.Stop();
  OnboardingPageInformerBase::Hide();
}

bool OnboardingPageInformerWagons::CanContinue() const {
  for (const Skill& skill : _skills)
    if (skill.Selected) return true;
  return false;
}

std::vector<std::int32_t> OnboardingPageInformerWagons::ItemGameIds() const {
  std::vector<std::int32_t> ids;
  for (const auto& item : _list.Items)
    if (item) ids.push_back(_skills[static_cast<std::size_t>(item->Data().Cast<int>())].GameId);
  return ids;
}

}  // namespace Velmoor::Onboarding
