#pragma once

// The view of the preferences window: the sidebar with its four entries and
// "Reset Settings" on the left, the pages (made by the generic page view from
// the window's page tables) on the right.

namespace WindowPreferencesView {

void registerView();

} // namespace WindowPreferencesView
