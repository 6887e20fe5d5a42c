#include "forms/main/FormFunctions.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/StackView.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/SideBarHeader.h"
#include "forms/kit/CodecChoices.h"
#include "model/AdvancedObject.h"
#include "model/ChaptersObject.h"
#include "model/AudioObject.h"
#include "model/FilterTables.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"
#include "platform/ShellWords.h"
#include "model/VideoObject.h"

namespace Functions {

namespace {

// The number at the start of the tag's rest (after its letter); 0 for none.
Integer tagIndex(const QString& tag) { return TextRules::integerValue(QStringView(tag).mid(1)); }

    template <class T> void removeAt(std::vector<std::shared_ptr<T>>& array, Integer index)
    {
        if (index >= 0 && index < Integer(array.size()))
            array.erase(array.begin() + index);
    }

} // namespace

BatchItem selectedItem()
{
    const Integer index = Properties::selectedBatch;
    if (index < 0 || index >= Properties::batchList.size())
        return {};
    return Properties::batchList.at(index);
}

bool hasAudioFilter(const batchObject& item)
{
    for (const auto& filter : item.EncodeFilterObjects) {
        if (TextRules::equals(filter->filterKind, u"Audio"))
            return true;
    }
    return false;
}

bool checkPassthruIsPossible(const QString& what)
{
    const BatchItem item = selectedItem();
    if (!item)
        return false;
    if (TextRules::equals(what, u"Video")) {
        for (const auto& filter : item->EncodeFilterObjects) {
            if (FilterTables::countsAsVideoFilter(*filter)) {
                DialogService::message(
                    QStringLiteral("You cannot set the video codec to 'Passthru' when video filters are present.\n\n"
                                   "First remove all video filters in the right pane."));
                return true;
            }
        }
        return false;
    }
    if (TextRules::equals(what, u"HardburnSubtitles")) {
        for (const auto& subtitle : item->EncodeSubtitleObjects) {
            if (TextRules::equals(subtitle->Type, u"Hard")) {
                DialogService::message(QStringLiteral(
                    "You cannot set the video codec to 'Passthru' when hardburning subtitles are present.\n\n"
                    "First remove the hardburning subtitles in the right pane."));
                return true;
            }
        }
        return false;
    }
    if (TextRules::equals(what, u"Audio") && hasAudioFilter(*item)) {
        DialogService::message(QStringLiteral("You cannot set the audio codec to 'Passthru' when audio filters are "
                                              "present.\n\nFirst remove all audio filters in the right pane."));
        return true;
    }
    return false;
}

namespace {

    // True, after saying why, when the item's first stream of a kind is
    // missing or copied.
    template <class Streams> bool refuseFilterFor(const Streams& streams, const char* missing, const char* copied)
    {
        if (streams.empty()) {
            DialogService::message(QString::fromUtf8(missing));
            return true;
        }
        if (TextRules::equals(streams.front()->codec, u"PassThru")) {
            DialogService::message(QString::fromUtf8(copied));
            return true;
        }
        return false;
    }

} // namespace

bool checkPassThruForVideoFilter(Integer itemIndex)
{
    return refuseFilterFor(Properties::batchList.at(itemIndex)->EncodeVideoStreamsObjects,
        "There is no Video stream.\n\nVideo filters can only be applied to Video streams.",
        "Video Passthru is enabled.\n\nVideo filters do not work when video passthru is enabled.");
}

bool checkPassThruForAudioFilter(Integer itemIndex)
{
    return refuseFilterFor(Properties::batchList.at(itemIndex)->EncodeAudioStreamsObjects,
        "There is no audio stream.\n\nAudio filters can only be applied to audio streams.",
        "Audio Passthru is enabled.\n\nAudio filters do not work when audio passthru is enabled.");
}

bool checkIfAlreadyAdded(const QString& name, bool showMessage)
{
    if (TextRules::equals(name, u"Draw Text"))
        return false;
    const StackView& stack = FormWindow::instance<MainWindowForm>().filterStackView;
    const BatchItem item = selectedItem();
    // A filter row stands for its filter's kind, which must equal the name:
    // "Scale" is not a "Zscale", nor "Video" a "Set Video PTS".
    const auto rowHolds = [&item, &name](const StackViewItem& row) {
        if (!row.tag.startsWith(u'F', Qt::CaseInsensitive) || !item)
            return TextRules::contains(row.title, name);
        const Integer index = tagIndex(row.tag);
        const auto& filters = item->EncodeFilterObjects;
        return index >= 0 && index < Integer(filters.size())
            && TextRules::equals(filters[size_t(index)]->filterType, name);
    };
    for (Integer i = 0; i < stack.count(); ++i) {
        if (rowHolds(*stack.item(i))) {
            if (showMessage)
                DialogService::message(name + QStringLiteral(" already added."));
            return true;
        }
    }
    return false;
}

void CloseAllWindows()
{
    WindowOpeners::closeSettingsWindows();
    WindowOpeners::closeEditorWindows();
}

bool removeandupdateViewStacks(Integer pos, const QString& tag)
{
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    if (pos < 0 || pos >= main.filterStackView.count())
        return true;
    CloseAllWindows();
    const BatchItem item = selectedItem();
    if (item && !tag.isEmpty()) {
        const QChar letter = tag.front().toUpper();
        const Integer index = tagIndex(tag);
        if (letter == u'V') {
            removeAt(item->EncodeVideoStreamsObjects, index);
        } else if (letter == u'A') {
            removeAt(item->EncodeAudioStreamsObjects, index);
        } else if (letter == u'T') {
            item->EncodeTrimming = false;
            item->EncodeTrimmingStart = QStringLiteral("00:00:00");
            item->EncodeTrimmingStop.clear();
            item->EncodeTrimmingLength.clear();
        } else if (letter == u'F') {
            removeAt(item->EncodeFilterObjects, index);
        } else if (letter == u'S') {
            removeAt(item->EncodeSubtitleObjects, index);
        } else if (letter == u'M') {
            removeAt(item->EncodeMetadataObjects, 0);
        } else if (letter == u'C') {
            removeAt(item->EncodeChaptersObjects, 0);
        }
    }
    main.populateSettingsListbox();
    return true;
}

void highlightRow() { FormWindow::instance<MainWindowForm>().highlightRow(); }

} // namespace Functions
