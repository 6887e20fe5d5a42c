// The enabled state of the toolbar's items: released while the batch list
// can be worked on, restricted while it is empty, the drop-zone view shows,
// or a merge or disc image holds the batch.

#include "forms/MainWindowForm.h"

namespace {

// How an item ends in each state.
enum class Restricted {
    Disabled = 0,
    Enabled = 1,
};

struct FadeStep {
    const char* label;
    Restricted restricted;
};

// Steps 2 to 16, in order; "Add" (step 1), the list-view switch and the
// search field (steps 17 and 18) are handled apart.
const FadeStep kFadeSteps[] = {
    { "Remove", Restricted::Disabled },
    { "Convert", Restricted::Disabled },
    { "Tools", Restricted::Disabled },
    { "Batch View", Restricted::Disabled },
    { "Details View", Restricted::Disabled },
    { "Display View", Restricted::Enabled },
    { "Merge", Restricted::Disabled },
    { "Extract Subtitles", Restricted::Disabled },
    { "Images To Movie", Restricted::Disabled },
    { "Movie To Images", Restricted::Disabled },
    { "Analyser", Restricted::Enabled },
    { "Metrics", Restricted::Enabled },
    { "Droplets", Restricted::Enabled },
    { "Watch Folder", Restricted::Enabled },
    { "FFmpeg Manager", Restricted::Enabled },
};

} // namespace

void MainWindowForm::DisableToolBarItem(const QString& label, bool enabled)
{
    auto item = ToolbarItemEnabled.find(label);
    if (item != ToolbarItemEnabled.end())
        *item = enabled;
}

void MainWindowForm::ToolbarFadeIn(Integer mode, bool withAdd)
{
    const bool restrict = mode != 0;
    if (restrict)
        DisableToolBarItem(QStringLiteral("Add"), !withAdd);
    else if (withAdd)
        DisableToolBarItem(QStringLiteral("Add"), true);
    for (const FadeStep& step : kFadeSteps)
        DisableToolBarItem(QLatin1String(step.label), !restrict || step.restricted == Restricted::Enabled);
    PushButtonTBThickThin.setEnabled(true);
    SearchFieldEnabled = !restrict;
}
