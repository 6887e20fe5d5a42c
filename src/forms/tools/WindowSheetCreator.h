#pragma once

// The contact-sheet window, one shared instance. Its controls are the
// settings of every contact sheet (the after-encode sheet reads the same
// values from the preferences, which this window keeps up to date); its
// canvas shows a mock-up of the sheet they describe. From the toolbar it
// also makes a sheet of one chosen file: Set chooses it, Create makes it in
// the background with a progress bar and Cancel.

#include "forms/kit/Canvas.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/LongRun.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/kit/Timer.h"
#include "forms/tools/ContactSheet.h"
#include "model/FieldTypes.h"

#include <QColor>

#include <memory>

class WindowSheetCreator : public FormWindow {
public:
    WindowSheetCreator();
    ~WindowSheetCreator() override;

    // The settings the controls hold now.
    ContactSheet::Settings settings() const;
    // Puts the stored contact-sheet settings of the preferences into the
    // controls (the preferences load has run before).
    void loadFromPreferences();

    // Starts a sheet of `file`: false when the settings cannot make one (the
    // user is told why) or a sheet is being made.
    bool CreateThumbnailSheetSolo(const FileRef& file);
    // Cancels the sheet being made; its ffmpeg runs end at once.
    void cancelSheet();

    // The handlers the view raises.
    void PushButtonSet_Action();
    void PushButtonCreate_Action();
    // The release on a colour swatch: the colour chooser, then the colour
    // whatever the answer.
    void chooseColour(ColourSwatch& swatch);

    bool isCreating = false;
    Integer gapSize = 5;
    FileRef SelectedFileToCreateSheet;
    QColor ThumbsTextColor { 255, 255, 255 };
    QColor ThumbsBackgroundColor { 0, 0, 0 };
    QColor ThumbsBackShadowColor { 102, 102, 102 };
    // The last sheet made and why the last run failed (empty when it did
    // not), for the window and the tests.
    QString lastSheetPath;
    int lastCellsDrawn = 0;
    QString lastProblem;
    LongRun::Outcome lastOutcome = LongRun::Outcome::None;
    // Repaints of the preview asked for (the view paints at its next pass).
    int previewRequests = 0;

    Label LabelTitle { this, QStringLiteral("LabelTitle") }; // "Video Thumbnail Contact Sheet Creator"
    Label GroupThumbnails { this, QStringLiteral("GroupThumbnails") }; // "Thumbnails"
    Label GroupColors { this, QStringLiteral("GroupColors") }; // "Colors"
    Label GroupShadow { this, QStringLiteral("GroupShadow") }; // "Shadow"
    Label GroupHeader { this, QStringLiteral("GroupHeader") }; // "Header Text"
    Label GroupSave { this, QStringLiteral("GroupSave") }; // "Save Image"

    Label LabelMode { this, QStringLiteral("LabelMode") }; // "Mode"
    PopupMenu PopupMenuThumbnailMode { this, QStringLiteral("PopupMenuThumbnailMode") };
    Label LabelImageSize { this, QStringLiteral("LabelImageSize") }; // "Image Size"
    ComboBox ComboBoxCanvasSize { this, QStringLiteral("ComboBoxCanvasSize") };
    Label Label7 { this, QStringLiteral("Label7") }; // "Thumbnail Size"
    TextField TextFieldThumbnailWidth { this, QStringLiteral("TextFieldThumbnailWidth") };
    TextField TextFieldThumbnailHeight { this, QStringLiteral("TextFieldThumbnailHeight") };
    CheckBox CheckBoxShowThumbnailTime { this, QStringLiteral("CheckBoxShowThumbnailTime") };
    Label LabelPosition { this, QStringLiteral("LabelPosition") }; // "Position"
    PopupMenu PopupMenuTimePostion { this, QStringLiteral("PopupMenuTimePostion") };
    Label LabelRowsCaption { this, QStringLiteral("LabelRowsCaption") }; // "Rows"
    SliderHUD SliderRows { this, QStringLiteral("SliderRows") };
    Label LabelRows { this, QStringLiteral("LabelRows") };
    Label LabelColumnsCaption { this, QStringLiteral("LabelColumnsCaption") }; // "Columns"
    SliderHUD SliderColumns { this, QStringLiteral("SliderColumns") };
    Label LabelColumns { this, QStringLiteral("LabelColumns") };
    Label LabelGapsCaption { this, QStringLiteral("LabelGapsCaption") }; // "Gap Space"
    SliderHUD SliderGaps { this, QStringLiteral("SliderGaps") };
    Label LabelGaps { this, QStringLiteral("LabelGaps") };

    Label LabelTextColor { this, QStringLiteral("LabelTextColor") }; // "Text Color"
    ColourSwatch CanvasTextColor { this, QStringLiteral("CanvasTextColor") };
    Label LabelBackgroundColor { this, QStringLiteral("LabelBackgroundColor") }; // "Background Color"
    ColourSwatch CanvasBackgroundColor { this, QStringLiteral("CanvasBackgroundColor") };
    Label LabelShadowColor { this, QStringLiteral("LabelShadowColor") }; // "Shadow Color"
    ColourSwatch CanvasShadowColor { this, QStringLiteral("CanvasShadowColor") };

    CheckBox CheckBoxShadows { this, QStringLiteral("CheckBoxShadows") };
    Label LabelOffsetCaption { this, QStringLiteral("LabelOffsetCaption") }; // "Offset"
    SliderHUD SliderShadowOffSet { this, QStringLiteral("SliderShadowOffSet") };
    Label LabelShadowOffset { this, QStringLiteral("LabelShadowOffset") };
    Label LabelBlurCaption { this, QStringLiteral("LabelBlurCaption") }; // "Blur Radius"
    SliderHUD SliderBlurRadius { this, QStringLiteral("SliderBlurRadius") };
    Label LabelBlurRadius { this, QStringLiteral("LabelBlurRadius") };

    CheckBox CheckBoxFileName { this, QStringLiteral("CheckBoxFileName") };
    CheckBox CheckBoxFileSize { this, QStringLiteral("CheckBoxFileSize") };
    CheckBox CheckBoxDuration { this, QStringLiteral("CheckBoxDuration") };
    CheckBox CheckBoxResolution { this, QStringLiteral("CheckBoxResolution") };
    CheckBox CheckBoxVideoCodec { this, QStringLiteral("CheckBoxVideoCodec") };
    CheckBox CheckBoxAudioCodec { this, QStringLiteral("CheckBoxAudioCodec") };

    Label LabelImageFormat { this, QStringLiteral("LabelImageFormat") }; // "Image format"
    PopupMenu PopupMenuImageFormat { this, QStringLiteral("PopupMenuImageFormat") };

    PushButton PushButtonCreate { this, QStringLiteral("PushButtonCreate") }; // "Create"
    PushButton PushButtonSet { this, QStringLiteral("PushButtonSet") }; // "Set"
    TextField TextFieldFile { this, QStringLiteral("TextFieldFile") };
    Label LabelCreateFile { this, QStringLiteral("LabelCreateFile") }; // "File"
    // The progress of a sheet being made, with its Cancel; hidden until one is.
    ProgressBar ProgressBarCreator { this, QStringLiteral("ProgressBarCreator"), 0 };
    PushButton PushButtonCancelSheet { this, QStringLiteral("PushButtonCancelSheet") }; // "Cancel"

    Canvas CanvasPreviewDisplay { this, QStringLiteral("CanvasPreviewDisplay") };

protected:
    bool closeRequested(bool appQuitting) override;

private:
    void repaintPreview();
    void fitMode();
    void storeToPreferences();
    void showFileRow(bool shown);
    void followRun();
    void endRun(LongRun::Outcome outcome, const QString& message);

    bool m_loading = false;
    std::unique_ptr<LongRun> m_run;
    std::unique_ptr<Timer> m_progressTimer;
    QString m_runSheetPath;
};
