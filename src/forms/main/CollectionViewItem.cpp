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
        tile->loadSettings(file.filePath());
        tile->showsNewZonePage = file.fileName() == QStringLiteral("AddContainer");
    }
    return *tile;
}
