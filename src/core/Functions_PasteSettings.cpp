// Pasting one item's settings onto another.

#include "core/Functions.h"

#include "core/ApplicationLog.h"
#include "model/Properties.h"

namespace {

using namespace SettingsClone;

BatchItem itemAt(Integer index)
{
    const auto& list = Properties::batchList;
    return index >= 0 && index < list.size() ? list.at(index) : BatchItem();
}

// A pasted trimming start or end that lies beyond the item's own duration (in
// whole seconds) is pulled back: the start to "00:00:00", the end to the
// duration without its hundredths. An item without a known duration counts as
// 0 seconds long; its end becomes empty, the end of the source.
void limitTrimmingToDuration(batchObject& item)
{
    const Integer durationSeconds = Functions::TimeToSeconds(item.PlayTime);
    const QString dotZero = QStringLiteral(".00");
    if (durationSeconds < Functions::TimeToSeconds(item.EncodeTrimmingStart + dotZero))
        item.EncodeTrimmingStart = QStringLiteral("00:00:00");
    if (durationSeconds < Functions::TimeToSeconds(item.EncodeTrimmingStop + dotZero)) {
        const qsizetype point = item.PlayTime.indexOf(u'.');
        item.EncodeTrimmingStop = point < 0 ? QString() : item.PlayTime.left(point).trimmed();
    }
}

} // namespace

namespace Functions {

bool cloneBatchList(Integer sourceIndex, Integer targetIndex)
{
    const BatchItem sourceItem = itemAt(sourceIndex);
    const BatchItem targetItem = itemAt(targetIndex);
    if (!sourceItem || !targetItem || !canCarrySettings(*sourceItem) || !canCarrySettings(*targetItem))
        return false;
    if (targetItem->isConverting()) {
        ApplicationLog::addEntry(
            QStringLiteral("Settings not pasted, the file is converting : ") + targetItem->sourcePath.path());
        return false;
    }
    const batchObject& source = *sourceItem;
    batchObject& target = *targetItem;

    Fields::copyTravelling(target, source);
    limitTrimmingToDuration(target);
    // What only a paste carries: the crop margins and the stream lines that
    // the pasted stream choices refer to.
    target.VideoCropLeft = source.VideoCropLeft;
    target.VideoCropRight = source.VideoCropRight;
    target.VideoCropTop = source.VideoCropTop;
    target.VideoCropBottom = source.VideoCropBottom;
    target.VideoCropValuesKnown = source.VideoCropValuesKnown;
    target.VideoStreams = source.VideoStreams;
    target.AudioStreams = source.AudioStreams;
    target.SubtitlesStreams = source.SubtitlesStreams;

    copyFirstElement(target.EncodeVideoStreamsObjects, source.EncodeVideoStreamsObjects, cloneVideoObject);
    target.EncodeGeneralObject[0] = cloneGeneralObject(*source.EncodeGeneralObject[0]);
    target.EncodeAdvancedObject[0] = cloneAdvancedObject(*source.EncodeAdvancedObject[0]);
    if (!copySingleElement(target.EncodeMetadataObjects, source.EncodeMetadataObjects, cloneMetadataObject)
        && target.EncodeMetadataObjects.size() == 1)
        target.EncodeMetadataObjects.clear();
    // Chapter settings stay the target's own; it only loses them when the
    // source has none.
    if (source.EncodeChaptersObjects.size() != 1 && target.EncodeChaptersObjects.size() == 1)
        target.EncodeChaptersObjects.clear();
    if (source.EncodeAudioStreamsObjects.size() < target.EncodeAudioStreamsObjects.size())
        target.EncodeAudioStreamsObjects.clear();
    copyElements(target.EncodeAudioStreamsObjects, source.EncodeAudioStreamsObjects, cloneAudioObject);
    copyElements(target.EncodeFilterObjects, source.EncodeFilterObjects, cloneFilterObject);
    copyElements(target.EncodeSubtitleObjects, source.EncodeSubtitleObjects, cloneSubtitleObject);
    return true;
}

} // namespace Functions
