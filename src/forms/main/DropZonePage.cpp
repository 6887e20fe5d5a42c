#include "forms/main/DropZonePage.h"

#include "core/Functions.h"
#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>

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
    if (!DialogService::question(
            QStringLiteral("Do you want to remove the Drop Zone ") + tile.dropcontainerName + QStringLiteral(" ?"),
            QString(), QStringLiteral("Remove"), QStringLiteral("Cancel")))
        return false;
    QFile::remove(item.dropcontainerFile.path());
    m_observers.tell({ ChangeKind::AboutToRemove, int(id) });
    Collectionitems.removeAt(id);
    m_observers.tell({ ChangeKind::Removed, int(id) });
    for (qsizetype i = 0; i < Collectionitems.size(); ++i) {
        if (Collectionitems.at(i)->tile)
            Collectionitems.at(i)->tile->id = i;
    }
    return true;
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
