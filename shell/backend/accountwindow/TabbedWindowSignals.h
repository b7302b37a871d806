#pragma once
// What the widgets of one tabbed window share: the tab selection. The tab buttons send it, every
// widget hears it and redraws when its own tab gains or loses the selection.

#include <string>

#include "base/Event.h"

namespace Velmoor::Rarerar::Account {

class TabbedWindowSignals {
 public:
  Base::Event<const std::string&>& TabSelected() { return tabSelected_; }
  void SendTabSelected(const std::string& tabName) { tabSelected_.Raise(tabName); }

 private:
  Base::Event<const std::string&> tabSelected_;
};

}  // namespace Velmoor::Rarerar::Account
