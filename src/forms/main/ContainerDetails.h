#pragma once

// The details view under the batch list: a still frame of the selected
// item's source with its play time and size, the group "Source" with the
// source path and its probed facts, and the group "Destination" with the
// output name, the target's video and audio settings, the preset field and
// the buttons that reveal, inspect, preview and start the item.
//
// The view keeps no data of its own: updateStatusDetailDisplay writes its
// labels, the Start caption and what is shown from the selected item; the
// actions behind its buttons are wired by tools/DetailsActions. The Qt pane
// (ui/DetailsPane) paints the screenshot, the preset name and the
// no-selection message from what this form and the item hold.

#include "forms/kit/Canvas.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "model/FieldTypes.h"

#include <QHash>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class batchObject;

class ContainerDetails : public FormWindow {
public:
    ContainerDetails();

    static constexpr qint64 kDesignWidth = 1148;
    static constexpr qint64 kDesignHeight = 396;

    // The two groups; their text is their title.
    Label GroupBox1 { this, QStringLiteral("GroupBox1") };
    Label GroupBox2 { this, QStringLiteral("GroupBox2") };

    Canvas CanvasScrnsht { this, QStringLiteral("CanvasScrnsht") };
    Label LabelPlayTime { this, QStringLiteral("LabelPlayTime") };
    Label LabelFilesize { this, QStringLiteral("LabelFilesize") };
    Label LabelSourceFile { this, QStringLiteral("LabelSourceFile") };
    Label LabelDestinationFile { this, QStringLiteral("LabelDestinationFile") };

    // Source facts.
    Label LabelVideo { this, QStringLiteral("LabelVideo") };
    Label LabelVideoBitrate { this, QStringLiteral("LabelVideoBitrate") };
    Label LabelSize { this, QStringLiteral("LabelSize") };
    Label LabelSarDar { this, QStringLiteral("LabelSarDar") };
    Label LabelFPS { this, QStringLiteral("LabelFPS") };
    Label LabelPixelFormat { this, QStringLiteral("LabelPixelFormat") };
    Label LabelScanType { this, QStringLiteral("LabelScanType") };
    Label LabelColorPrimaries { this, QStringLiteral("LabelColorPrimaries") };
    Label LabelColorRange { this, QStringLiteral("LabelColorRange") };
    Label LabelMatrixCoefficients { this, QStringLiteral("LabelMatrixCoefficients") };
    Label LabelTransferCharacteristics { this, QStringLiteral("LabelTransferCharacteristics") };
    Label LabelAudioCodec { this, QStringLiteral("LabelAudioCodec") };
    Label LabelAudioBitrate { this, QStringLiteral("LabelAudioBitrate") };
    Label LabelAudioSamplerate { this, QStringLiteral("LabelAudioSamplerate") };
    Label LabelAudioChannels { this, QStringLiteral("LabelAudioChannels") };
    PushButton PushButtonFinder { this, QStringLiteral("PushButtonFinder") };
    PushButton PushButtonDetailsMoreInfo { this, QStringLiteral("PushButtonDetailsMoreInfo") };

    // Destination.
    Label LabelExportVideoCodec { this, QStringLiteral("LabelExportVideoCodec") };
    Label LabelExportVideoSize { this, QStringLiteral("LabelExportVideoSize") };
    Label LabelExportVideoFPS { this, QStringLiteral("LabelExportVideoFPS") };
    Label LabelExportVideoBitrate { this, QStringLiteral("LabelExportVideoBitrate") };
    Label LabelExportAudioCodec { this, QStringLiteral("LabelExportAudioCodec") };
    Label LabelExportAudioBitrate { this, QStringLiteral("LabelExportAudioBitrate") };
    Label LabelExportSamplerate { this, QStringLiteral("LabelExportSamplerate") };
    Label LabelExportChannels { this, QStringLiteral("LabelExportChannels") };
    PushButton ButtonFindConvertedFile { this, QStringLiteral("ButtonFindConvertedFile") };
    Label LabelDetailsPreset { this, QStringLiteral("LabelDetailsPreset") };
    PopupMenu PopupMenuDetails { this, QStringLiteral("PopupMenuDetails") };
    // Lies on PopupMenuDetails and paints the item's preset name; a click
    // opens the container and preset menu.
    Canvas CanvasDetailedPreset { this, QStringLiteral("CanvasDetailedPreset") };
    PushButton PushButtonDetailsPreview { this, QStringLiteral("PushButtonDetailsPreview") };
    PushButton PushButton2 { this, QStringLiteral("PushButton2") };
    PushButton PushButtonDetailStart { this, QStringLiteral("PushButtonDetailStart") };

    // The caption labels, their texts as shown (the middle column's begin
    // with blanks) and the value label beside each.
    struct CaptionRow {
        const char* caption; // Label1 ...
        const char* text;
        const char* value; // LabelVideo ...
        int group; // 1 Source, 2 Destination
        int column; // 0 left, 1 middle, 2 right
        int row; // from 0
    };
    static const std::array<CaptionRow, 23>& captionRows();
    Label& captionLabel(int index) { return *m_captions[size_t(index)]; }
    Label* captionLabel(const char* name);
    Label* valueLabel(const char* name);

    // Places every control for the view's size: each keeps its distance to
    // the edges it follows (the designed places are those of 1148 by 396),
    // then ShiftLabels. Views call it on every change of size.
    void Event_Resized(qint64 width, qint64 height);
    qint64 viewWidth() const { return m_viewWidth; }
    qint64 viewHeight() const { return m_viewHeight; }
    // Keeps the middle column centred: each of its eight values goes to its
    // caption's left + caption width / 2 + 75, cut to a whole number.
    void ShiftLabels();

    // Where the view shows the labels of the two groups when its texts are
    // as wide as `textWidth` says in its font (which is wider than the
    // design's): every caption stays right-aligned on the right edge of its
    // place (the middle column's on its value's left less the side columns'
    // gap) and is at least as wide as its whole text; a caption that would
    // reach out of its group moves right, and its value with it. Each value
    // keeps its left and ends before the text of the caption to its right
    // (and inside its group), so the view cuts it only at its right end. The
    // path and output-name labels start after their group's title, which the
    // group draws `titleIndent` from its left. The designed places (the
    // controls' bounds) stay as they are. Keys are the labels' names.
    using TextWidth = std::function<qint64(const QString&)>;
    QHash<QString, QRect> fittedLabelPlaces(const TextWidth& textWidth, qint64 titleIndent) const;

    // What the view's own paint shows: the faint picture and "Select Batch
    // File to Edit" exactly while Properties::selectedBatch is -1.
    static bool paintsNoSelection();
    static QString noSelectionText() { return QStringLiteral("Select Batch File to Edit"); }
    // The item whose screenshot and preset name the canvases paint, or null.
    static const batchObject* shownItem();

    // Shows the item at `index` (-1: none) and sets every text, the Start
    // caption and what is shown; does nothing while the batch list is empty
    // or no ffmpeg program is set.
    void updateStatusDetailDisplay(Integer index);

    // The Start button's caption for an item: "Again"/"Start" while it is
    // idle or the preview window shows, else "Queued" or "Cancel".
    static QString startCaption(Integer status, bool converted, bool previewShown);

    // Whether the Option (Alt) key was held at the last press of the Start
    // button; the view sets it before it presses the button.
    bool OptionKeyHeld = false;

    // The container and preset menu, opened from the preset field with the
    // window-offset switch 1 and the field's place (x, and y in the main
    // window). Set by the menu's maker; nothing happens without one.
    std::function<void(Integer, Integer, Integer)> Show_Codec_Menu;
    void CanvasDetailedPreset_MouseUp();

private:
    std::vector<std::unique_ptr<Label>> m_captions;
    qint64 m_viewWidth = kDesignWidth;
    qint64 m_viewHeight = kDesignHeight;
};

namespace Functions {
// The details view of the main window for item `index`.
void updateStatusDetailDisplay(Integer index);
} // namespace Functions
