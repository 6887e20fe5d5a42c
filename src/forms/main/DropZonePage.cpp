#include "forms/main/DropZonePage.h"

#include "core/ApplicationLog.h"
#include "core/FileTypes.h"
#include "core/Functions.h"
#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <utility>

DropZonePage& DropZonePage::shared()
{
    static DropZonePage page;
    return page;
}

bool DropZonePage::InitiateDropZone()
{
    // Collected once per start-up; a second call starts afresh.
    Collectionitems.clear();
    const QDir folder(Paths::dropContainerFolder());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
        if (name.right(4).compare(QStringLiteral(".ffc"), Qt::CaseInsensitive) == 0)
            AddDropZone(FileRef(folder.filePath(name)));
    }
    AddDropZone(FileRef(Paths::applicationDataFolder() + QStringLiteral("/AddContainer")));
    m_observers.tell({ ChangeKind::Reload });
    return false;
}

void DropZonePage::AddDropZone(const FileRef& file)
{
    auto item = std::make_shared<CollectionViewItem>();
    item->dropcontainerFile = file;
    Collectionitems.append(item);
}

void DropZonePage::InsertDropZone(const FileRef& file)
{
    auto item = std::make_shared<CollectionViewItem>();
    item->dropcontainerFile = file;
    Collectionitems.insert(std::max<qsizetype>(0, Collectionitems.size() - 1), item);
    m_observers.tell({ ChangeKind::Reload });
}

bool DropZonePage::RemoveDropZone(Integer id)
{
    if (id < 0 || id >= Collectionitems.size())
        return false;
    CollectionViewItem& item = *Collectionitems.at(id);
    const dropContainer& tile = item.Load();
    if (tile.showsNewZonePage)
        return false;
    MessageDialogRequest question;
    question.icon = DialogIcon::Question;
    question.message
        = QStringLiteral("Do you want to remove the Drop Zone \"") + tile.dropcontainerName + QStringLiteral("\" ?");
    question.actionCaption = QStringLiteral("Remove");
    question.cancelVisible = true;
    if (DialogService::current().showDialog(question) != DialogButton::Action)
        return false;
    // The file the tile was loaded from, whatever the letter case of its
    // extension.
    QFile file(item.dropcontainerFile.path());
    if (!file.remove()) {
        ApplicationLog::addEntry(
            QStringLiteral("The drop zone could not be removed : ") + file.fileName(), file.errorString());
        DialogService::message(QStringLiteral("The Drop Zone \"") + tile.dropcontainerName
            + QStringLiteral("\" could not be removed.\n\n") + file.errorString());
        return false;
    }
    m_observers.tell({ ChangeKind::AboutToRemove, int(id) });
    Collectionitems.removeAt(id);
    m_observers.tell({ ChangeKind::Removed, int(id) });
    for (qsizetype i = 0; i < Collectionitems.size(); ++i) {
        if (Collectionitems.at(i)->tile)
            Collectionitems.at(i)->tile->id = i;
    }
    return true;
}

QPoint DropZonePage::tilePlace(int index, int width)
{
    constexpr int step = dropContainer::kTileSize + kSpacing;
    const int perRow = std::max(1, (width - 2 * kInset + kSpacing) / step);
    return { kInset + index % perRow * step, kInset + index / perRow * step };
}

QList<DropZonePage::TileMove> DropZonePage::closingUp(int removed, int width) const
{
    QList<TileMove> moves;
    for (int i = std::max(0, removed); i < Collectionitems.size(); ++i)
        moves.append({ i, tilePlace(i + 1, width), tilePlace(i, width) });
    return moves;
}

int DropZonePage::numberOfItemsInSection(int) const { return int(Collectionitems.size()); }

dropContainer* DropZonePage::itemForIndex(int index)
{
    if (index < 0 || index >= Collectionitems.size())
        return nullptr;
    dropContainer& tile = Collectionitems.at(index)->Load();
    tile.id = index;
    return &tile;
}

dropContainer* DropZonePage::tileAt(int index) const
{
    if (index < 0 || index >= Collectionitems.size())
        return nullptr;
    return Collectionitems.at(index)->tile.get();
}

template <class Edit> void DropZonePage::changeTiles(Edit edit)
{
    bool changed = false;
    for (int i = 0; i < Collectionitems.size(); ++i) {
        if (dropContainer* tile = tileAt(i))
            changed |= edit(i, *tile);
    }
    if (changed)
        tileChanged();
}

void DropZonePage::pointerMoved(int index, QPoint where)
{
    changeTiles([index, where](int i, dropContainer& tile) {
        const bool over = i == index && tile.controlAt(where) == dropContainer::Control::RemoveButton;
        return over ? tile.Canvas9_MouseEnter() : tile.Canvas9_MouseExit();
    });
}

bool DropZonePage::mouseDown(int index, QPoint where)
{
    m_pressedIndex = -1;
    dropContainer* tile = tileAt(index);
    if (!tile)
        return false;
    int slot = 0;
    const dropContainer::Control control = tile->controlAt(where, &slot);
    tile->pressed = control;
    switch (control) {
    case dropContainer::Control::None:
        return false;
    case dropContainer::Control::Popup:
        // The preset choice runs on the press; the release has nothing left
        // to do.
        tile->pressed = dropContainer::Control::None;
        if (tile->DropZoneselectPreset(slot))
            tileChanged();
        return true;
    default:
        m_pressedIndex = index;
        return true;
    }
}

void DropZonePage::mouseUp(int index, QPoint where)
{
    dropContainer* tile = tileAt(m_pressedIndex);
    const int pressedIndex = m_pressedIndex;
    m_pressedIndex = -1;
    if (!tile)
        return;
    const dropContainer::Control control = tile->pressed;
    tile->pressed = dropContainer::Control::None;
    switch (control) {
    case dropContainer::Control::AddPage:
        if (openNewZoneDialog)
            openNewZoneDialog();
        break;
    case dropContainer::Control::RemoveButton:
        // The tile's place now: a dialog may have renumbered the tiles.
        RemoveDropZone(tile->id);
        break;
    case dropContainer::Control::CheckBox:
        if (index == pressedIndex && tile->controlAt(where) == dropContainer::Control::CheckBox) {
            tile->setAutoStart(!tile->AutoStart);
            tileChanged();
        }
        break;
    default:
        break;
    }
}

bool DropZonePage::moveFocus(bool forward)
{
    // The focus now, as one place counted over all tiles.
    const int count = int(Collectionitems.size());
    int tileIndex = -1;
    int position = -1;
    for (int i = 0; i < count; ++i) {
        if (tileAt(i) && tileAt(i)->focusPosition >= 0) {
            tileIndex = i;
            position = tileAt(i)->focusPosition;
        }
    }
    clearFocus();
    if (tileIndex < 0) {
        tileIndex = forward ? 0 : count - 1;
        position = forward ? -1 : dropContainer::kTabStops;
    }
    for (; tileIndex >= 0 && tileIndex < count; tileIndex += forward ? 1 : -1) {
        dropContainer* tile = tileAt(tileIndex);
        if (tile && tile->takesFocus()) {
            position += forward ? 1 : -1;
            if (position >= 0 && position < dropContainer::kTabStops) {
                tile->focusPosition = position;
                tileChanged();
                return true;
            }
        }
        position = forward ? -1 : dropContainer::kTabStops;
    }
    return false;
}

bool DropZonePage::activateFocus()
{
    for (int i = 0; i < Collectionitems.size(); ++i) {
        dropContainer* tile = tileAt(i);
        if (!tile || tile->focusPosition < 0 || !tile->takesFocus())
            continue;
        int slot = 0;
        if (dropContainer::tabStop(tile->focusPosition, &slot) == dropContainer::Control::CheckBox) {
            tile->setAutoStart(!tile->AutoStart);
            tileChanged();
        } else if (tile->DropZoneselectPreset(slot)) {
            tileChanged();
        }
        return true;
    }
    return false;
}

void DropZonePage::clearFocus()
{
    changeTiles([](int, dropContainer& tile) { return std::exchange(tile.focusPosition, -1) >= 0; });
}

bool DropZonePage::acceptsDrop(int index, const QList<FileRef>& files) const
{
    const dropContainer* tile = tileAt(index);
    if (!tile || tile->showsNewZonePage)
        return false;
    return std::any_of(files.begin(), files.end(), [](const FileRef& file) { return FileTypes1::admits(file.path()); });
}

void DropZonePage::dragOver(int index)
{
    changeTiles([index](int i, dropContainer& tile) {
        const bool highlighted = i == index && !tile.showsNewZonePage;
        return std::exchange(tile.dragHighlighted, highlighted) != highlighted;
    });
}

void DropZonePage::SwitchViewToZone(MainWindowForm& mainWindow)
{
    if (!Properties::batchList.isEmpty() && Functions::checkIfEncoding())
        mainWindow.PagePanelRight.setPanelIndex(2);
    else
        mainWindow.PagePanelRight.setPanelIndex(0);
}

void DropZonePage::reset()
{
    Collectionitems.clear();
    m_observers.tell({ ChangeKind::Reload });
}
