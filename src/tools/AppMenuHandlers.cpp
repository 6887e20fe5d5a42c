#include "tools/AppMenuHandlers.h"

#include "tools/AppCommands.h"

namespace AppMenuHandlers {

namespace {

    constexpr std::array<Entry, 16> kTable { {
        { "About", "About Kivoset", &AppCommands::About_Action, nullptr },
        { "AddItem", "Add File", &AppCommands::AddItem_Action, nullptr },
        { "CheckUpdate", "Check for Updates...", &AppCommands::CheckUpdate_Action, nullptr },
        { "EditRemoveAll", "Remove All", &AppCommands::EditRemoveAll_Action, nullptr },
        { "HelpTutorials", "Tutorials", &AppCommands::HelpTutorials_Action, nullptr },
        { "HelpVisitOrvantiWebsite", "Visit Kivoset Website", &AppCommands::HelpVisitOrvantiWebsite_Action,
            nullptr },
        { "Preferences", "Preferences", &AppCommands::Preferences_Action, nullptr },
        { "SettingCopyItem", "Copy Settings", nullptr, &AppCommands::SettingCopyItem_Action },
        { "SettingPasteAllItem", "Paste All", &AppCommands::SettingPasteAllItem_Action, nullptr },
        { "SettingPasteItem", "Paste Settings", &AppCommands::SettingPasteItem_Action, nullptr },
        { "StartEncodingItem", "Start", &AppCommands::StartEncodingItem_Action, nullptr },
        { "StartEncodingSelectedEditItem", "Start and Edit Selected",
            &AppCommands::StartEncodingSelectedEditItem_Action, nullptr },
        { "StartEncodingSelectedItem", "Start Selected",
            &AppCommands::StartEncodingSelectedItem_Action, nullptr },
        { "ToolsDropletCreator", "Droplet Creator", &AppCommands::ToolsDropletCreator_Action, nullptr },
        { "ToolsShowLog", "Show Log Window", &AppCommands::ToolsShowLog_Action, nullptr },
        { "ToolsWatchFolder", "Watch Folder", &AppCommands::ToolsWatchFolder_Action, nullptr },
    } };

} // namespace

const std::array<Entry, 16>& table() { return kTable; }

const Entry* find(const QString& itemName)
{
    for (const Entry& entry : kTable) {
        if (itemName == QLatin1String(entry.itemName))
            return &entry;
    }
    return nullptr;
}

bool dispatch(const QString& itemName, int menuIndex)
{
    const Entry* entry = find(itemName);
    if (!entry)
        return false;
    return entry->indexedHandler ? entry->indexedHandler(menuIndex) : entry->handler();
}

} // namespace AppMenuHandlers
