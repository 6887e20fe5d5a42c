#pragma once

// The model object of one tile of the drop-zone page: the zone's file and,
// once the page has shown it, the tile itself.

#include "forms/main/dropContainer.h"
#include "model/FieldTypes.h"

#include <memory>

class CollectionViewItem {
public:
    CollectionViewItem();

    // The zone's .ffc file, or "AddContainer" in the application-data folder
    // for the tile that creates a new zone (that file need not exist).
    FileRef dropcontainerFile;
    // The tile, made by the first Load().
    std::unique_ptr<dropContainer> tile;

    // Makes the tile on first use, names it after the file (its name without
    // the extension), reads its settings from the file and, for
    // "AddContainer", shows the new-zone page.
    dropContainer& Load();

    // Raised by every construction.
    static inline Integer IDCounter = 0;
};
