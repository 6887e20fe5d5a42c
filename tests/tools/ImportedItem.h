#pragma once

// A clip imported as the program imports it: probed, made into an item for a
// container, selected as the list's only item, with the container's setup
// window filled for it.

#include "codecsetup/setCodecWindows.h"
#include "core/NewBatchItem.h"
#include "model/Properties.h"

#include <QString>

namespace ImportedItem {

// The selected and only item for `source`, set up for `container` and
// written to `outputFolder`; its output ends in `extension`, else in the
// container's name (".mp4").
inline BatchItem selectedOnly(
    const QString& source, const QString& container, const QString& outputFolder, const QString& extension = {})
{
    const NewBatchItem::SourceProbe probe = NewBatchItem::probeSource(NewBatchItem::currentProbeSettings(), source);
    const MediaProbe::ProbeReading reading = MediaProbe::readProbeReport(probe.report, false);
    NewBatchItem::PresetSelection selection;
    selection.container = container;
    const BatchItem item = NewBatchItem::makeItem(
        FileRef(source), reading, probe.sizeBytes, probe.mediaInfoLines, selection, FileRef(outputFolder));
    item->EncodeFileExtension = extension.isEmpty() ? QStringLiteral(".") + container.toLower() : extension;
    Properties::batchList = { item };
    Properties::selectedBatch = 0;
    setCodecWindows::setWindow(item->EncodeContainer, 1);
    return item;
}

} // namespace ImportedItem
