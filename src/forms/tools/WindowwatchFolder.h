#pragma once

// The watch-folder window. So far it holds its log, to which the encode
// starter adds a line for every start while watch folders are enabled (the
// switch lives in the preferences, PrefEnableWatchFolder). The folder list
// and its settings come with the window itself.

#include "forms/kit/FormWindow.h"
#include "forms/kit/TextArea.h"

class WindowwatchFolder : public FormWindow {
public:
    WindowwatchFolder();

    TextArea WatchFolderLogArea { this, QStringLiteral("WatchFolderLogArea") };
};
