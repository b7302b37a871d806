/*
 * Runs the hub's hint as a chain of tween sequences. Start builds the timer sequence, whose first
 * callback, Point, picks a tile, lets the panel scroll to it and then shows the arrows and speaks;
 * the second callback speaks again. _arrowsShown links the two steps, since Say is silent until
 * the arrows step has run. Callbacks hold the controller weakly and Dispose is final, so a late
 * callback finds either no object or the _disposed flag.
 */
#include "english/hub/MainMenuHintController.h"

#include <algorithm>

#include "english/content/GeneralDescription.h"
#include "english/conversations/IConversationTargetAvatar.h"
#include "english/hub/MainMenuItemController.h"
#include "english/hub/MainMenuItemSwipePanel.h"
#include "english/learning/MiniGamesPlayHistoryModel.h"
#include "english/services/PhraseProvider.h"
#include "english/services/WQKSoundsService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

MainMenuHintController::MainMenuHintController(
    Platform::Ref<GeneralDescription> generalDescription, IConversationTargetAvatar* avatar,
    Platform::Ref<Platform::GameObject> hintArrows,
    const std::vector<std::shared_ptr<MainMenuItemController>>& needsViews,
    std::shared_ptr<MainMenuItemSwipePanel> swipePanel)
    : _generalDescription(std::move(generalDescription)),
      _avatar(avatar),
      _hintArrows(std::move(hintArrows)),
      _needsViews(needsViews),
      _phraseProvider(WordvaleGameState::GetService<PhraseProvider>()),
      _playHistory(WordvaleGameState::GetService<MiniGamesPlayHistoryModel>()),
      _swipePanel(std::move(swipePanel)) {
  if (_hintArrows) _hintArrows->SetActive(false);
}

MainMenuHintController::~MainMenuHintController() { Dispose(); }

void MainMenuHintController::Start() {
  if (_disposed) return;
  // The priority list is read once per Start; games unlocked later count from the next Start.
  const auto priority = _playHistory->GetPriorityPlayGames();
  _priorityGames.assign(priority.begin(), priority.end());
  // A waiting priority game wins over the description's delay. With neither a priority game nor a
  // description, Point runs at 30 s and the repeat at 40 s, because the repeat interval counts
  // from Point and not from the end of the scroll.
  const float delay = !_priorityGames.empty() ? PriorityDelaySeconds
                      : _generalDescription   ? _generalDescription->MainMenuHintDelaySeconds
                                              : 30.0f;
  const float repeat =
      _generalDescription ? _generalDescription->MainMenuHintRepeatDelaySeconds : 10.0f;
  // A second Start replaces the running timer, so two hints never count down side by side.
  if (_hintSequence) _hintSequence.Kill();
  const std::weak_ptr<MainMenuHintController> weak = weak_from_this();
  _hintSequence = Platform::Tweens::Sequence()
                      .AppendInterval(delay)
                      .AppendCallback([weak] {
                        if (const auto self = weak.lock()) self->Point();
                      })
                      .AppendInterval(repeat)
                      .AppendCallback([weak] {
                        if (const auto self = weak.lock()) self->Say(false);
                      })
                      .SetUpdate(true);
}

std::shared_ptr<MainMenuItemController> MainMenuHintController::ChooseTarget() const {
  if (_generalDescription) {
    // Names are tried in list order. One without a header, without a tile or with an inactive tile
    // is passed over for the next, and when none fits the random choice below takes over. The
    // tiles are used unchecked, so _needsViews must hold no null.
    for (const auto& name : _priorityGames) {
      const auto& headers = _generalDescription->MiniGames;
      const auto header = std::find_if(headers.begin(), headers.end(), [&name](const auto& h) {
        return h && h->MiniGameName == name;
      });
      if (header == headers.end()) continue;
      const MiniGameType type = (*header)->miniGameType;
      const auto tile = std::find_if(_needsViews.begin(), _needsViews.end(), [type](const auto& t) {
        return t->GetMiniGameType() == type;
      });
      if (tile != _needsViews.end() && (*tile)->IsActive()) return *tile;
    }
  }
  std::vector<std::shared_ptr<MainMenuItemController>> active;
  for (const auto& tile : _needsViews) {
    if (tile->IsActive()) active.push_back(tile);
  }
  if (active.empty()) return nullptr;
  // Relies on the integer Range leaving out its upper bound: three active tiles give an index of
  // 0, 1 or 2.
  return active[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(active.size())))];
}

void MainMenuHintController::Point() {
  _target = ChooseTarget();
  if (!_target) {
    // No available tile: no hint, and no repeat either.
    if (_hintSequence) _hintSequence.Kill();
    return;
  }
  const std::weak_ptr<MainMenuHintController> weak = weak_from_this();
  const auto show = [weak] {
    const auto self = weak.lock();
    // Dispose drops the focus sequence without killing it, so this can still be called afterwards;
    // without the _disposed test the arrows would come back.
    if (!self || !self->_target || self->_disposed) return;
    if (self->_hintArrows) {
      self->_hintArrows->Transform()->SetPosition(self->_target->GetPosition());
      self->_hintArrows->SetActive(true);
    }
    // Set even when there is no arrows object, so the phrase is still spoken. It has to come
    // before Say, which returns while it is false.
    self->_arrowsShown = true;
    self->Say(true);
  };
  if (!_swipePanel) {
    show();
    return;
  }
  _focusSequence = _swipePanel->FocusOnItem(*_target);
  _focusSequence.AppendCallback(show);
}

void MainMenuHintController::Say(bool english) {
  // Also skips the repeat when the scroll to the tile has not finished by then.
  if (!_arrowsShown) return;
  const auto sounds = WordvaleGameState::SoundsService();
  if (!sounds) return;
  const auto language = english ? LocalizatorWQK::RoboEnglish()
                                : Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const auto clip = _phraseProvider->GetClip(HintTid, language);
  // Killing a running English phrase fires its OnKill handler, which ends the avatar's talking
  // before the new clip starts.
  if (_saySequence) _saySequence.Kill();
  _saySequence = sounds->PlaySequence(WQKSoundsService::Clips{clip});
  if (!english || !_avatar || !_saySequence) return;
  const std::weak_ptr<MainMenuHintController> weak = weak_from_this();
  _saySequence.PrependCallback([weak] {
    const auto self = weak.lock();
    if (!self || !self->_avatar) return;
    self->_talking = true;
    self->_avatar->SetTalk(true);
  });
  // Attached to both the end and the kill of the phrase. Whichever comes first clears _talking,
  // and the other then does nothing.
  const auto stop = [weak] {
    const auto self = weak.lock();
    if (!self || !self->_talking) return;
    self->_talking = false;
    if (self->_avatar) self->_avatar->SetTalk(false);
  };
  _saySequence.AppendCallback(stop);
  _saySequence.OnKill(stop);
}

void MainMenuHintController::Dispose() {
  _disposed = true;
  if (_hintSequence) _hintSequence.Kill();
  _hintSequence = nullptr;
  if (_saySequence) _saySequence.Kill();
  _saySequence = nullptr;
  // When the destructor calls Dispose, the weak pointer in the stop handler no longer locks, so
  // the avatar has to be silenced here.
  if (_talking) {
    _talking = false;
    if (_avatar) _avatar->SetTalk(false);
  }
  // The focus move belongs to the panel: a scroll replaces it anyway.
  _focusSequence = nullptr;
  if (_hintArrows) _hintArrows->SetActive(false);
  _arrowsShown = false;
}

}  // namespace Velmoor::App::Wordvale
