#include "forms/main/SideBarHeader.h"

#include "core/Functions.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/kit/StackView.h"
#include "forms/kit/WindowOpeners.h"
#include "model/Properties.h"

#include <array>
#include <utility>

namespace {

bool containsAny(const QString& text, std::initializer_list<const char16_t*> words)
{
    for (const char16_t* word : words) {
        if (TextRules::contains(text, QStringView(word)))
            return true;
    }
    return false;
}

// The number after the first `prefix` in `title` ("Audio 2 (AAC)" -> 2).
Integer numberAfter(const QString& title, QStringView prefix)
{
    return TextRules::integerValue(TextRules::replaceFirst(title, prefix, u""));
}

// The advanced page of each video codec key.
struct CodecPage {
    const char16_t* key;
    int page;
};
constexpr std::array kVideoCodecPages {
    CodecPage { u"H264", 7 }, CodecPage { u"H264RGB", 7 }, CodecPage { u"H265", 8 }, CodecPage { u"H266", 22 },
    CodecPage { u"MPEG1VIDEO", 2 }, CodecPage { u"MPEG2VIDEO", 2 }, CodecPage { u"MPEG4", 2 },
    CodecPage { u"PRORES", 11 }, CodecPage { u"DNXHD", 11 }, CodecPage { u"DNXHR", 11 }, CodecPage { u"HAP", 11 },
    CodecPage { u"FFV1", 11 }, CodecPage { u"CINEFORM HD", 11 }, CodecPage { u"JPEG2000", 11 },
    CodecPage { u"VP8", 9 }, CodecPage { u"VP9", 9 }, CodecPage { u"AV1", 20 }, CodecPage { u"WEBP", 21 },
    CodecPage { u"GIF", 12 }, CodecPage { u"APNG", 12 },
};
constexpr std::array kAudioCodecsWithPage { u"AAC", u"OGG", u"AC3", u"FLAC", u"VORBIS", u"MP3", u"DTS", u"OPUS",
    u"PCM_S16LE", u"PCM_S24LE", u"PCM_S32LE" };
constexpr int kAudioOptionsPage = 14;

} // namespace

SideBarHeader::SideBarHeader()
{
    HeaderTitle.setText(QStringLiteral("General Options"));
    PushButtonEdit.setCaption(QStringLiteral("Edit"));
    PushButtonAdvanced.setCaption(QStringLiteral("Advanced"));
    PushButtonEdit.setChangeHandler([this] {
        StackView::HandlerScope scope;
        if (m_armed)
            pushbuttonEditMethod();
    });
    PushButtonAdvanced.setChangeHandler([this] {
        StackView::HandlerScope scope;
        if (m_armed)
            pushbuttonAdvancedMethod();
    });
    PopupMenuCodec.setChangeHandler([this] {
        StackView::HandlerScope scope;
        if (m_armed)
            PopupMenuCodec_Change();
    });
    removeButton.setChangeHandler([this] {
        StackView::HandlerScope scope;
        if (m_armed)
            removeButton_MouseUp();
    });
    CanvasSwitch.setChangeHandler([this] {
        StackView::HandlerScope scope;
        if (m_armed)
            CanvasSwitch_Action();
    });
}

StackViewItem* SideBarHeader::row() const { return FormWindow::instance<MainWindowForm>().filterStackView.item(pos); }

void SideBarHeader::removeButton_MouseUp() { Functions::removeandupdateViewStacks(pos, posTag); }

void SideBarHeader::CanvasSwitch_Action()
{
    const StackViewItem* item = row();
    const BatchItem batch = Functions::selectedItem();
    if (!item || !batch)
        return;
    const Integer index = TextRules::integerValue(TextRules::replaceFirst(item->tag, u"F", u""));
    Properties::selectedFilterStream = index;
    if (index >= 0 && index < Integer(batch->EncodeFilterObjects.size())) {
        auto& filter = *batch->EncodeFilterObjects[size_t(index)];
        filter.filterEnabled = !filter.filterEnabled;
    }
}

void SideBarHeader::pushbuttonEditMethod()
{
    const StackViewItem* item = row();
    if (!item)
        return;
    const QString tag = item->tag;
    const QString title = item->title;
    const Integer selected = Properties::selectedBatch;

    if (TextRules::equals(tag, u"G")) {
        WindowOpeners::editGeneral(selected);
    } else if (TextRules::equals(tag, u"D")) {
        WindowOpeners::editAdvanced(selected);
    } else if (TextRules::equals(tag, u"M")) {
        WindowOpeners::editMetadata(selected);
    } else if (TextRules::equals(tag, u"C")) {
        editChapters();
    } else if (TextRules::equals(tag, u"T")) {
        editTrimming();
    } else if (TextRules::contains(title, u"Video")
        && !containsAny(title, { u"360", u"Fade", u"Stabilization", u"pts", u"noise", u"Reverse" })) {
        WindowOpeners::loadVideo(selected, TextRules::integerValue(QStringView(tag).mid(1)));
        WindowOpeners::showVideoWindow();
    } else if (TextRules::contains(title, u"Audio")
        && !containsAny(title, { u"Fade", u"Tempo", u"Merge", u"Reverse", u"Delay", u"pts" })) {
        Properties::selectedAudioStream = numberAfter(title, u"Audio ") - 1;
        WindowOpeners::loadAudio(selected, Properties::selectedAudioStream);
        WindowOpeners::showAudioWindow();
    } else if (TextRules::contains(title, u"Subtitle")) {
        if (TextRules::contains(title, u"(Soft)") || TextRules::contains(title, u"(Hard)"))
            Properties::selectedSubtitleStream = numberAfter(title, u"Subtitle ") - 1;
        WindowOpeners::editSubtitle(selected, title);
    } else if (!tag.isEmpty() && TextRules::equals(tag.left(1), u"F")) {
        Properties::selectedFilterStream = TextRules::integerValue(TextRules::replaceFirst(tag, u"F", u""));
        WindowOpeners::editFilter(selected, Properties::selectedFilterStream, title);
    }
}

void SideBarHeader::editChapters()
{
    if (Properties::FFmpegPath.isAbsent()) {
        WindowOpeners::showInstallFFmpegPage();
        return;
    }
    // The source's own chapters fill a missing chapter file first; ffmpeg
    // runs beside the window's thread, and the page opens when it is done.
    const Integer index = Properties::selectedBatch;
    Functions::exportChapterTempFileInBackground(index, [index] {
        if (index != Properties::selectedBatch)
            return; // another item was chosen meanwhile
        WindowOpeners::editChapters(index);
    });
}

void SideBarHeader::editTrimming()
{
    const BatchItem item = Functions::selectedItem();
    if (!item)
        return;
    if (item->EncodeVideoStreamsObjects.empty() || item->VideoStreams.isEmpty()
        || Functions::IsImageFile(item->sourcePath)) {
        DialogService::message(QStringLiteral("Error initialising trimming.\n\nTrimming requires a video stream."));
        return;
    }
    item->EncodeTrimming = true;
    WindowOpeners::editTrimming();
}

void SideBarHeader::pushbuttonAdvancedMethod()
{
    const StackViewItem* item = row();
    const BatchItem batch = Functions::selectedItem();
    if (!item || !batch)
        return;
    const QString title = item->title;
    if (TextRules::contains(title, u"Video") && !containsAny(title, { u"Fade", u"Stabilization" })) {
        WindowOpeners::loadAdvanced(Properties::selectedBatch);
        const QString key
            = batch->EncodeVideoStreamsObjects.empty() ? QString() : batch->EncodeVideoStreamsObjects.front()->codec;
        int page = -1;
        for (const CodecPage& entry : kVideoCodecPages) {
            if (TextRules::equals(key, QStringView(entry.key)))
                page = entry.page;
        }
        if (page >= 0)
            WindowOpeners::showAdvancedPage(page, QStringLiteral("Video Stream"));
        else if (!TextRules::equals(key, u"Passthru"))
            DialogService::message(QStringLiteral("There are no specific advanced options for video codec ") + key);
    }
    if (TextRules::contains(title, u"Audio") && !containsAny(title, { u"Fade", u"Tempo" })) {
        WindowOpeners::loadAudio(Properties::selectedBatch, Properties::selectedAudioStream);
        const QString key
            = batch->EncodeAudioStreamsObjects.empty() ? QString() : batch->EncodeAudioStreamsObjects.front()->codec;
        bool hasPage = false;
        for (const char16_t* codec : kAudioCodecsWithPage)
            hasPage = hasPage || TextRules::equals(key, QStringView(codec));
        if (hasPage)
            WindowOpeners::showAdvancedPage(kAudioOptionsPage, QStringLiteral("Audio Stream"));
        else if (!TextRules::equals(key, u"Passthru"))
            DialogService::message(QStringLiteral("There are no specific advanced options for audio codec ") + key);
    }
}

void SideBarHeader::PopupMenuCodec_Change()
{
    const StackViewItem* item = row();
    const BatchItem batch = Functions::selectedItem();
    if (!item || !batch || item->tag.isEmpty())
        return;
    const QChar letter = item->tag.front().toUpper();
    if (letter == u'V') {
        const Integer stream = TextRules::integerValue(QStringView(item->tag).mid(1));
        if (stream < 0 || stream >= Integer(batch->EncodeVideoStreamsObjects.size()))
            return;
        const int storedRow = PopupMenuCodec.findRow(batch->EncodeVideoStreamsObjects[size_t(stream)]->codec);
        if (PopupMenuCodec.SelectedRowIndex() == 0) {
            // Both checks run, so the user hears of every conflict.
            bool refused = false;
            if (Functions::checkPassthruIsPossible(QStringLiteral("Video"))) {
                refused = true;
                PopupMenuCodec.setSelectedRowIndex(storedRow);
            }
            if (Functions::checkPassthruIsPossible(QStringLiteral("HardburnSubtitles"))) {
                refused = true;
                PopupMenuCodec.setSelectedRowIndex(storedRow);
            }
            if (refused)
                return;
        }
        // The window offers the rows of this item's container, in the order
        // the header shows them, before the header's row is chosen in it.
        WindowOpeners::loadVideo(Properties::selectedBatch, stream);
        Properties::selectedAudioStream = 0;
        WindowOpeners::chooseVideoCodecRow(PopupMenuCodec.SelectedRowIndex());
        Functions::highlightRow();
    } else if (letter == u'A') {
        const Integer stream = numberAfter(item->title, u"Audio ") - 1;
        if (stream < 0 || stream >= Integer(batch->EncodeAudioStreamsObjects.size()))
            return;
        if (PopupMenuCodec.SelectedRowIndex() == 0 && Functions::hasAudioFilter(*batch)) {
            DialogService::message(
                QStringLiteral("You cannot set the audio codec to 'Passthru' when audio filters are used."));
            PopupMenuCodec.setSelectedRowIndex(
                PopupMenuCodec.findRow(batch->EncodeAudioStreamsObjects[size_t(stream)]->codec));
            return;
        }
        Properties::selectedAudioStream = stream;
        WindowOpeners::loadAudio(Properties::selectedBatch, stream);
        WindowOpeners::chooseAudioCodecRow(PopupMenuCodec.SelectedRowIndex());
        Functions::highlightRow();
    }
}
