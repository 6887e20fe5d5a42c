#pragma once

// Effects of preference controls that the preferences load must bring about
// while it restores their values. The windows that own the effects fill these
// in; each is called by the load when it changes that control's value, as the
// control's change handler would be.

#include <QSize>

#include <functional>

struct PreferencesHooks {
    // PrefUpdateFrequency: the period of the main window's progress timer.
    std::function<void()> PrefUpdateFrequencyChanged;
    // PrefBatchColorSet: the batch list's colours, row height and cells.
    std::function<void()> PrefBatchColorSetChanged;
    // Prefffplaysettings: whether the preview width field is enabled.
    std::function<void()> PrefffplaysettingsChanged;

    // The size of the main screen in points, for the first start's window.
    // Empty: the primary screen of the GUI application, when there is one.
    std::function<QSize()> mainScreenSize;

    static PreferencesHooks& shared();
};
