#include "tools/MainMenuBar.h"

#include "tools/AppMenuHandlers.h"

#include "forms/kit/DialogService.h"
#include "platform/RecentItems.h"
#include "tools/OpenDocuments.h"

#include <QFileInfo>

namespace MainMenuBar {

namespace {

    Item make(const char* name, const char* text, const char* shortcut, ItemKind kind = ItemKind::Ordinary)
    {
        Item item;
        item.Name = QString::fromLatin1(name);
        item.Text = QString::fromUtf8(text);
        item.Shortcut = QString::fromLatin1(shortcut);
        item.kind = kind;
        return item;
    }

    Item separator(const char* name, ItemKind kind = ItemKind::Separator)
    {
        Item item = make(name, "-", "", kind);
        return item;
    }

    QList<Menu> build()
    {
        QList<Menu> bar;
        // File: on this platform the application-menu items stay here.
        bar << Menu { make("FileMenu", "&File", "", ItemKind::Menu),
            { make("AddItem", "Add File", "Cmd+O"), make("FileQuit", "&Quit", "Cmd+Q", ItemKind::Quit),
                make("About", "About Kivoset", "", ItemKind::ApplicationMenu),
                separator("UntitledSeparator1", ItemKind::ApplicationMenu),
                make("CheckUpdate", "Check for Updates...", "", ItemKind::ApplicationMenu),
                separator("UntitledSeparator", ItemKind::ApplicationMenu),
                make("Preferences", "Preferences", "Cmd+,", ItemKind::Preferences) } };
        bar << Menu { make("EditMenu", "&Edit", "", ItemKind::Menu),
            { make("EditClear", "&Delete", ""), separator("EditSeparator2"),
                make("EditRemoveAll", "Remove All", "Cmd+Shift+A") } };
        Item copy = make("SettingCopyItem", "Copy Settings", "Cmd+C");
        copy.Index = 1;
        bar << Menu { make("SettingsMenu", "Settings", "", ItemKind::Menu),
            { make("StartEncodingItem", "Start", "Cmd+e"), make("StartEncodingSelectedItem", "Start Selected", "Control+E"),
                make("StartEncodingSelectedEditItem", "Start and Edit Selected", "Option+Control+E"),
                separator("UntitledItem1"), copy, make("SettingPasteItem", "Paste Settings", "Cmd+V"),
                make("SettingPasteAllItem", "Paste All", "Option+A") } };
        bar << Menu { make("ToolsMenu", "Tools", "", ItemKind::Menu),
            { make("ToolsWatchFolder", "Watch Folder", "Cmd+Shift+w"),
                make("ToolsDropletCreator", "Droplet Creator", "Cmd+d"), make("ToolsShowLog", "Show Log Window", "") } };
        Item guide = make("HelpGuide", "User Guide", "");
        guide.Visible = false;
        bar << Menu { make("HelpMenu", "Help", "", ItemKind::Menu),
            { make("HelpTutorials", "Tutorials", ""), make("HelpVisitOrvantiWebsite", "Visit Kivoset Website", ""),
                guide } };
        return bar;
    }

    Dispatcher& dispatcher()
    {
        static Dispatcher current = &dispatchToCommands;
        return current;
    }

    bool hasHandler(const QString& name) { return AppMenuHandlers::find(name) != nullptr; }

    // The design's modifier words, in the order Qt writes them.
    QString translate(const QString& design)
    {
        if (design.isEmpty())
            return {};
        const QStringList words = design.split(QLatin1Char('+'));
        const QString key = words.last().toUpper();
        bool ctrl = false, shift = false, alt = false, control = false;
        for (qsizetype i = 0; i + 1 < words.size(); ++i) {
            const QString& w = words[i];
            if (w == QLatin1String("Cmd"))
                ctrl = true;
            else if (w == QLatin1String("Shift"))
                shift = true;
            else if (w == QLatin1String("Option"))
                alt = true;
            else if (w == QLatin1String("Control"))
                control = true;
        }
        // The Control key of the design is Ctrl too; where Ctrl is taken by
        // the Command key of another item with the same key, Shift keeps the
        // two apart.
        if (control && !alt && !shift && !ctrl)
            shift = true;
        ctrl = ctrl || control;
        QString text;
        if (ctrl)
            text += QStringLiteral("Ctrl+");
        if (alt)
            text += QStringLiteral("Alt+");
        if (shift)
            text += QStringLiteral("Shift+");
        return text + key;
    }

} // namespace

const QList<Menu>& menus()
{
    static const QList<Menu> bar = build();
    return bar;
}

const Item* item(const QString& name)
{
    for (const Menu& menu : menus()) {
        if (menu.title.Name == name)
            return &menu.title;
        for (const Item& i : menu.items) {
            if (i.Name == name)
                return &i;
        }
    }
    return nullptr;
}

QString linuxShortcut(const Item& item) { return translate(item.Shortcut); }

bool isEnabled(const QString& name, const Context& context)
{
    const Item* found = item(name);
    if (!found)
        return false;
    if (name == QLatin1String("EditClear"))
        return context.textFocus;
    if (found->kind == ItemKind::Menu || found->kind == ItemKind::Separator || found->kind == ItemKind::Quit
        || found->Text == QLatin1String("-"))
        return true;
    return hasHandler(name);
}

void setDispatcher(Dispatcher d) { dispatcher() = d ? std::move(d) : Dispatcher(&dispatchToCommands); }

bool dispatchToCommands(const QString& name, int index) { return AppMenuHandlers::dispatch(name, index); }

bool choose(const QString& name)
{
    const Item* found = item(name);
    if (!found || !hasHandler(name))
        return false;
    return dispatcher()(name, found->Index);
}

QStringList openRecentEntries() { return RecentItems::entries(); }

void openRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        DialogService::message(QStringLiteral("The file \"%1\" could not be found.").arg(path));
        return;
    }
    OpenDocuments::Event_OpenDocument(path);
}

void clearRecent() { RecentItems::clear(); }

} // namespace MainMenuBar
