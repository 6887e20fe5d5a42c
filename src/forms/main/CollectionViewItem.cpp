#include "forms/main/CollectionViewItem.h"

#include <QFileInfo>

CollectionViewItem::CollectionViewItem() { ++IDCounter; }

dropContainer& CollectionViewItem::Load()
{
    if (!tile)
        tile = std::make_unique<dropContainer>();
    if (!dropcontainerFile.isAbsent()) {
        const QFileInfo file(dropcontainerFile.path());
        tile->dropcontainerName = file.completeBaseName();
        tile->showsNewZonePage = file.fileName().compare(QStringLiteral("AddContainer"), Qt::CaseInsensitive) == 0;
        // The new-zone tile has no settings to read.
        if (!tile->showsNewZonePage)
            tile->loadSettings(file.filePath());
    }
    return *tile;
}
