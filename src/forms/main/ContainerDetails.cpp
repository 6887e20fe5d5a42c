#include "forms/main/ContainerDetails.h"

#include "core/DestinationSummary.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SystemActions.h"

#include <cstring>

namespace {

enum Edge { L = 1, T = 2, R = 4, B = 8 };

struct Place {
    const char* name;
    qint64 left, top, width, height;
    int edges;
};

// The designed places, in the view's coordinates at 1148 by 396. The
// destination group follows the bottom edge too, so that its bottom row of
// buttons, which does, stays inside it when the view is taller.
const Place kPlaces[] = {
    { "GroupBox1", 321, 10, 807, 198, L | R | T },
    { "GroupBox2", 321, 217, 807, 172, L | R | T | B },
    { "CanvasScrnsht", 13, 28, 300, 186, L | T },
    { "LabelPlayTime", 30, 226, 260, 20, L | T },
    { "LabelFilesize", 30, 247, 260, 20, L | T },
    { "LabelSourceFile", 399, 6, 735, 20, L | R | T },
    { "LabelDestinationFile", 399, 213, 729, 20, L | R | T },
    { "PushButtonFinder", 903, 175, 110, 20, R | T },
    { "PushButtonDetailsMoreInfo", 1028, 175, 80, 20, R | T },
    { "ButtonFindConvertedFile", 400, 359, 110, 20, R | B },
    { "LabelDetailsPreset", 522, 358, 46, 20, R | B },
    { "PopupMenuDetails", 580, 359, 234, 20, R | B },
    { "CanvasDetailedPreset", 580, 360, 234, 19, R | B },
    { "PushButtonDetailsPreview", 826, 357, 80, 20, R | B },
    { "PushButton2", 920, 357, 89, 20, R | B },
    { "PushButtonDetailStart", 1026, 357, 80, 20, R | B },
};

// The source facts in the order they are written, with their fields.
struct SourceFact {
    const char* label;
    Text batchObject::*field;
};
const SourceFact kSourceFacts[] = {
    { "LabelPlayTime", &batchObject::PlayTime },
    { "LabelFilesize", &batchObject::Filesize },
    { "LabelVideo", &batchObject::VideoCodec },
    { "LabelSize", &batchObject::VideoResolution },
    { "LabelScanType", &batchObject::ScanType },
    { "LabelFPS", &batchObject::VideoFPS },
    { "LabelPixelFormat", &batchObject::VideoPixelFormat },
    { "LabelSarDar", &batchObject::VideoSARDAR },
    { "LabelVideoBitrate", &batchObject::VideoBitrate },
    { "LabelColorPrimaries", &batchObject::VideoColorPrimaries },
    { "LabelColorRange", &batchObject::VideoColorRange },
    { "LabelMatrixCoefficients", &batchObject::VideoMatrixCoefficients },
    { "LabelTransferCharacteristics", &batchObject::VideoTransferCharacteristics },
    { "LabelAudioCodec", &batchObject::AudioCodec },
    { "LabelAudioBitrate", &batchObject::AudioBitrate },
    { "LabelAudioSamplerate", &batchObject::AudioSampleRate },
    { "LabelAudioChannels", &batchObject::AudioChannels },
};

bool previewShown() { return WindowOpeners::previewShown(); }

} // namespace

const std::array<ContainerDetails::CaptionRow, 23>& ContainerDetails::captionRows()
{
    static const std::array<CaptionRow, 23> rows { {
        { "Label1", "Video Codec:", "LabelVideo", 1, 0, 0 },
        { "Label15", "Video Bitrate:", "LabelVideoBitrate", 1, 0, 1 },
        { "Label3", "Size:", "LabelSize", 1, 0, 2 },
        { "Label9", "Aspect Ratio:", "LabelSarDar", 1, 0, 3 },
        { "Label7", "FPS:", "LabelFPS", 1, 0, 4 },
        { "Label8", "Pixel Format:", "LabelPixelFormat", 1, 0, 5 },
        { "Label2", "Scan Type:", "LabelScanType", 1, 0, 6 },
        { "Label10", "             Color Primaries:", "LabelColorPrimaries", 1, 1, 0 },
        { "Label11", "                   Color Range:", "LabelColorRange", 1, 1, 1 },
        { "Label12", "        Matrix Coefficients:", "LabelMatrixCoefficients", 1, 1, 2 },
        { "Label13", "Transfer Characteristics:", "LabelTransferCharacteristics", 1, 1, 3 },
        { "Label17", "Audio Codec:", "LabelAudioCodec", 1, 2, 0 },
        { "Label18", "Audio Bitrate:", "LabelAudioBitrate", 1, 2, 1 },
        { "Label19", "Audio Samplerate:", "LabelAudioSamplerate", 1, 2, 2 },
        { "Label20", "Audio Channels:", "LabelAudioChannels", 1, 2, 3 },
        { "Label21", "Video codec:", "LabelExportVideoCodec", 2, 0, 0 },
        { "Label22", "Video Size:", "LabelExportVideoSize", 2, 0, 1 },
        { "Label23", "Video FPS:", "LabelExportVideoFPS", 2, 0, 2 },
        { "Label24", "Video Bitrate:", "LabelExportVideoBitrate", 2, 0, 3 },
        { "Label16", "                  Audio codec:", "LabelExportAudioCodec", 2, 1, 0 },
        { "Label6", "                 Audio bitrate:", "LabelExportAudioBitrate", 2, 1, 1 },
        { "Label5", "                  Sample rate:", "LabelExportSamplerate", 2, 1, 2 },
        { "Label4", "                      Channels:", "LabelExportChannels", 2, 1, 3 },
    } };
    return rows;
}

ContainerDetails::ContainerDetails()
    : FormWindow(QStringLiteral("ContainerDetails"))
{
    for (const CaptionRow& row : captionRows()) {
        auto label = std::make_unique<Label>(this, QLatin1String(row.caption));
        label->setText(QLatin1String(row.text));
        m_captions.push_back(std::move(label));
    }
    GroupBox1.setText(QStringLiteral("Source"));
    GroupBox2.setText(QStringLiteral("Destination"));
    for (Control* control : controls())
        if (auto* label = dynamic_cast<Label*>(control); label && label->text().isEmpty())
            label->setText(QStringLiteral("N/A"));
    LabelDetailsPreset.setText(QStringLiteral("Preset"));
    PushButtonFinder.setCaption(QStringLiteral("Show in ") + SystemActions::revealPlace());
    PushButtonDetailsMoreInfo.setCaption(QStringLiteral("More Info"));
    ButtonFindConvertedFile.setCaption(QStringLiteral("Show in ") + SystemActions::revealPlace());
    PushButtonDetailsPreview.setCaption(QStringLiteral("Preview"));
    PushButton2.setCaption(QStringLiteral("FFmpeg Log"));
    PushButtonDetailStart.setCaption(QStringLiteral("Start"));
    Event_Resized(kDesignWidth, kDesignHeight);
}

Label* ContainerDetails::captionLabel(const char* name) { return dynamic_cast<Label*>(control(QLatin1String(name))); }
Label* ContainerDetails::valueLabel(const char* name) { return dynamic_cast<Label*>(control(QLatin1String(name))); }

void ContainerDetails::Event_Resized(qint64 width, qint64 height)
{
    m_viewWidth = width;
    m_viewHeight = height;
    const qint64 dw = width - kDesignWidth;
    const qint64 dh = height - kDesignHeight;
    const auto place = [dw, dh](Control& control, qint64 left, qint64 top, qint64 w, qint64 h, int edges) {
        if ((edges & R) && (edges & L))
            w += dw;
        else if (edges & R)
            left += dw;
        if ((edges & B) && (edges & T))
            h += dh;
        else if (edges & B)
            top += dh;
        control.setBounds(left, top, w, h);
    };
    for (const Place& p : kPlaces)
        if (Control* c = control(QLatin1String(p.name)))
            place(*c, p.left, p.top, p.width, p.height, p.edges);
    static const qint64 kRightValueWidths[] = { 138, 139, 141, 137 };
    for (size_t i = 0; i < captionRows().size(); ++i) {
        const CaptionRow& row = captionRows()[i];
        const qint64 top = row.group == 1 ? 33 + 20 * row.row : 239 + 22 * row.row;
        const qint64 height = row.group == 1 ? 20 : 22;
        Label& caption = *m_captions[i];
        Label& value = *valueLabel(row.value);
        switch (row.column) {
        case 0:
            place(caption, 345, top, 78, height, L | T);
            place(value, 435, top,
                row.group == 2 ? 130 : (std::strcmp(row.value, "LabelPixelFormat") == 0 || std::strcmp(row.value, "LabelScanType") == 0) ? 154 : 125,
                height, L | T);
            break;
        case 1:
            place(caption, 577, top, 187, height, L | R | T);
            place(value, 742, top, row.group == 1 ? 119 : 111, height, L | T);
            break;
        default:
            if (row.row >= 2)
                place(caption, 875, top, 99, height, R | T);
            else
                place(caption, 896, top, 78, height, R | T);
            place(value, 984, top, kRightValueWidths[row.row], height, R | T);
            break;
        }
    }
    ShiftLabels();
}

void ContainerDetails::ShiftLabels()
{
    for (size_t i = 0; i < captionRows().size(); ++i) {
        const CaptionRow& row = captionRows()[i];
        if (row.column != 1)
            continue;
        const Label& caption = *m_captions[i];
        Label& value = *valueLabel(row.value);
        value.setLeft(qint64(double(caption.Left()) + double(caption.Width()) * 0.5 + 75.0));
    }
}

bool ContainerDetails::paintsNoSelection() { return Properties::selectedBatch == -1; }

const batchObject* ContainerDetails::shownItem()
{
    const Integer index = Properties::selectedBatch;
    if (index < 0 || index >= Properties::batchList.size())
        return nullptr;
    return Properties::batchList.at(index).get();
}

QString ContainerDetails::startCaption(Integer status, bool converted, bool previewShown)
{
    if (status == batchObject::kStatusIdle || previewShown)
        return converted ? QStringLiteral("Again") : QStringLiteral("Start");
    return status == batchObject::kStatusQueued ? QStringLiteral("Queued") : QStringLiteral("Cancel");
}

void ContainerDetails::updateStatusDetailDisplay(Integer index)
{
    if (Properties::batchList.isEmpty() || Properties::FFmpegPath.isAbsent())
        return;
    if (index < 0) {
        for (Control* c : std::initializer_list<Control*> { &GroupBox1, &GroupBox2, &LabelPlayTime, &LabelFilesize,
                 &PushButtonFinder, &LabelDetailsPreset, &CanvasDetailedPreset, &PushButtonDetailsPreview,
                 &PushButton2, &PopupMenuDetails, &PushButtonDetailStart, &LabelDestinationFile, &LabelSourceFile })
            c->setVisible(false);
        CanvasScrnsht.Invalidate();
        return;
    }
    // No caller passes an index past the list; such a call changes nothing.
    if (index >= Properties::batchList.size() || !Properties::batchList.at(index))
        return;
    batchObject& item = *Properties::batchList.at(index);
    const batchObject::RunSnapshot run = item.runSnapshot();

    for (Control* c : std::initializer_list<Control*> { &GroupBox1, &GroupBox2, &LabelPlayTime, &LabelFilesize,
             &PushButtonFinder })
        c->setVisible(true);
    for (Control* c : std::initializer_list<Control*> { &LabelDetailsPreset, &PushButtonDetailsPreview,
             &CanvasDetailedPreset, &PopupMenuDetails, &PushButtonDetailsMoreInfo })
        c->setVisible(!run.IsConverting);
    ButtonFindConvertedFile.setVisible(!run.IsConverting && run.IsConverted);
    for (Control* c : std::initializer_list<Control*> { &PushButton2, &PushButtonDetailStart, &LabelDestinationFile,
             &LabelSourceFile })
        c->setVisible(true);

    LabelSourceFile.setText(item.sourcePath.path());
    CanvasScrnsht.Invalidate();
    CanvasDetailedPreset.Invalidate();

    for (const SourceFact& fact : kSourceFacts)
        valueLabel(fact.label)->setText(item.*fact.field);

    // The output name follows the item's settings and the files beside it;
    // it is worked out here, when something changed, and kept for the views.
    Functions::updateOutputNameShown(index);
    const DestinationSummary summary = Functions::destinationSummary(item);
    LabelDestinationFile.setText(summary.outputName);
    LabelExportVideoCodec.setText(summary.videoCodec);
    LabelExportVideoSize.setText(summary.videoSize);
    LabelExportVideoFPS.setText(summary.videoFPS);
    LabelExportVideoBitrate.setText(summary.videoBitrate);
    LabelExportAudioCodec.setText(summary.audioCodec);
    LabelExportChannels.setText(summary.channels);
    LabelExportSamplerate.setText(summary.sampleRate);
    LabelExportAudioBitrate.setText(summary.audioBitrate);

    PushButtonDetailStart.setCaption(startCaption(run.status, run.IsConverted, previewShown()));
}

void ContainerDetails::CanvasDetailedPreset_MouseUp()
{
    if (!Show_Codec_Menu)
        return;
    const qint64 detailsTop = FormWindow::instance<MainWindowForm>().ContainerDetails1.Top();
    Show_Codec_Menu(1, CanvasDetailedPreset.Left(), detailsTop + CanvasDetailedPreset.Top());
}

namespace Functions {

void updateStatusDetailDisplay(Integer index) { FormWindow::instance<ContainerDetails>().updateStatusDetailDisplay(index); }

} // namespace Functions
