#include "forms/tools/WindowSheetCreator.h"

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/DialogService.h"
#include "forms/tools/BitrateAnalyserThread.h"
#include "model/Properties.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cmath>

namespace {

QColor colourOf(Colour c) { return QColor(c.red(), c.green(), c.blue()); }
Colour colourOf(const QColor& c) { return Colour { quint32(c.rgb() & 0xFFFFFF) }; }

void configureSlider(SliderHUD& slider, int minimum, int maximum, int value)
{
    slider.open();
    slider.setMinimum(minimum);
    slider.setMaximum(maximum);
    slider.setKeyStep(1);
    slider.setValue(value);
}

// The font of the time stamps on the frames.
const QString kStampFont = QStringLiteral("DejaVu Sans");

} // namespace

WindowSheetCreator::WindowSheetCreator()
    : FormWindow(QStringLiteral("WindowSheetCreator"))
{
    m_loading = true;
    ResizeWindow(880, 850);
    LabelTitle.setText(QStringLiteral("Video Thumbnail Contact Sheet Creator"));
    GroupThumbnails.setText(QStringLiteral("Thumbnails"));
    GroupColors.setText(QStringLiteral("Colors"));
    GroupShadow.setText(QStringLiteral("Shadow"));
    GroupHeader.setText(QStringLiteral("Header Text"));
    GroupSave.setText(QStringLiteral("Save Image"));

    LabelMode.setText(QStringLiteral("Mode"));
    PopupMenuThumbnailMode.setRows(
        { QStringLiteral("Fit according Columns and Rows"), QStringLiteral("Fit according Thumbnail Size") });
    PopupMenuThumbnailMode.setSelectedRowIndex(0);
    LabelImageSize.setText(QStringLiteral("Image Size"));
    ComboBoxCanvasSize.setRows({ QStringLiteral("800x600"), QStringLiteral("1920x1080"), QStringLiteral("3830x2160") });
    ComboBoxCanvasSize.setSelectedRowIndex(0);
    Label7.setText(QStringLiteral("Thumbnail Size"));
    TextFieldThumbnailWidth.setText(QStringLiteral("200"));
    TextFieldThumbnailHeight.setPlaceholder(QStringLiteral("Auto"));
    CheckBoxShowThumbnailTime.setCaption(QStringLiteral("Show Thumbnails Time"));
    CheckBoxShowThumbnailTime.setValue(true);
    LabelPosition.setText(QStringLiteral("Position"));
    PopupMenuTimePostion.setRows({ QStringLiteral("Top / Left"), QStringLiteral("Top / Right"),
        QStringLiteral("Bottom / Left"), QStringLiteral("Bottom / Right") });
    PopupMenuTimePostion.setSelectedRowIndex(0);
    LabelRowsCaption.setText(QStringLiteral("Rows"));
    LabelColumnsCaption.setText(QStringLiteral("Columns"));
    LabelGapsCaption.setText(QStringLiteral("Gap Space"));
    LabelTextColor.setText(QStringLiteral("Text Color"));
    LabelBackgroundColor.setText(QStringLiteral("Background Color"));
    LabelShadowColor.setText(QStringLiteral("Shadow Color"));
    CheckBoxShadows.setCaption(QStringLiteral("Enable shadows"));
    LabelOffsetCaption.setText(QStringLiteral("Offset"));
    LabelBlurCaption.setText(QStringLiteral("Blur Radius"));
    const std::pair<CheckBox*, const char*> header[] = { { &CheckBoxFileName, "File name" },
        { &CheckBoxFileSize, "File Size" }, { &CheckBoxDuration, "Duration" }, { &CheckBoxResolution, "Resolution" },
        { &CheckBoxVideoCodec, "Video Codec" }, { &CheckBoxAudioCodec, "Audio Codec" } };
    for (const auto& [box, caption] : header) {
        box->setCaption(QString::fromUtf8(caption));
        box->setValue(true);
        box->setChangeHandler([this] { repaintPreview(); });
    }
    LabelImageFormat.setText(QStringLiteral("Image format"));
    PopupMenuImageFormat.setRows({ QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("BMP") });
    PopupMenuImageFormat.setSelectedRowIndex(0);
    PopupMenuImageFormat.setChangeHandler([this] { storeToPreferences(); });

    PushButtonCreate.setCaption(QStringLiteral("Create"));
    PushButtonSet.setCaption(QStringLiteral("Set"));
    LabelCreateFile.setText(QStringLiteral("File"));
    TextFieldFile.setReadOnly(true);
    TextFieldFile.setPlaceholder(QStringLiteral("Select a media file you want to create a contact sheet"));
    ProgressBarCreator.setVisible(false);
    PushButtonCancelSheet.setCaption(QStringLiteral("Cancel"));
    PushButtonCancelSheet.setVisible(false);

    // The sliders with their value labels.
    const std::tuple<SliderHUD*, Label*, int, int, int> sliders[] = { { &SliderRows, &LabelRows, 1, 16, 6 },
        { &SliderColumns, &LabelColumns, 2, 14, 6 }, { &SliderGaps, &LabelGaps, 0, 16, 0 },
        { &SliderShadowOffSet, &LabelShadowOffset, 1, 10, 2 }, { &SliderBlurRadius, &LabelBlurRadius, 0, 8, 2 } };
    for (const auto& [slider, label, minimum, maximum, value] : sliders) {
        SliderHUD* s = slider;
        Label* l = label;
        s->setChangeHandler([this, s, l] {
            l->setText(QString::number(s->value()));
            repaintPreview();
        });
        configureSlider(*s, minimum, maximum, value);
    }

    PopupMenuThumbnailMode.setChangeHandler([this] { fitMode(); });
    ComboBoxCanvasSize.setChangeHandler([this] { repaintPreview(); });
    CheckBoxShowThumbnailTime.setChangeHandler([this] { repaintPreview(); });
    PopupMenuTimePostion.setChangeHandler([this] { repaintPreview(); });
    CheckBoxShadows.setChangeHandler([this] { repaintPreview(); });
    // Typing a size digit by digit repaints only once it can be one.
    TextFieldThumbnailWidth.setChangeHandler([this] {
        const QString text = TextFieldThumbnailWidth.text();
        if (text.size() >= 2 && ContactSheet::leadingNumber(text) > 50)
            repaintPreview();
        else
            storeToPreferences();
    });
    TextFieldThumbnailHeight.setChangeHandler([this] {
        if (TextFieldThumbnailHeight.text().size() >= 2)
            repaintPreview();
        else
            storeToPreferences();
    });
    CanvasTextColor.setFillColor(colourOf(ThumbsTextColor));
    CanvasBackgroundColor.setFillColor(colourOf(ThumbsBackgroundColor));
    CanvasShadowColor.setFillColor(colourOf(ThumbsBackShadowColor));
    CanvasTextColor.setChangeHandler([this] { chooseColour(CanvasTextColor); });
    CanvasBackgroundColor.setChangeHandler([this] { chooseColour(CanvasBackgroundColor); });
    CanvasShadowColor.setChangeHandler([this] { chooseColour(CanvasShadowColor); });
    PushButtonSet.setChangeHandler([this] { PushButtonSet_Action(); });
    PushButtonCreate.setChangeHandler([this] { PushButtonCreate_Action(); });
    PushButtonCancelSheet.setChangeHandler([this] { cancelSheet(); });
    fitMode();
    m_loading = false;
    loadFromPreferences();
}

WindowSheetCreator::~WindowSheetCreator() = default;

ContactSheet::Settings WindowSheetCreator::settings() const
{
    ContactSheet::Settings s;
    s.canvasSize = ComboBoxCanvasSize.text();
    s.mode = PopupMenuThumbnailMode.SelectedRowIndex();
    s.thumbnailWidth = TextFieldThumbnailWidth.text();
    s.thumbnailHeight = TextFieldThumbnailHeight.text();
    s.columns = int(SliderColumns.value());
    s.rows = int(SliderRows.value());
    s.gapSlider = int(SliderGaps.value());
    s.showTime = CheckBoxShowThumbnailTime.value();
    s.timeCorner = PopupMenuTimePostion.SelectedRowIndex();
    s.shadows = CheckBoxShadows.value();
    s.shadowOffset = int(SliderShadowOffSet.value());
    s.blurRadius = int(SliderBlurRadius.value());
    s.fileName = CheckBoxFileName.value();
    s.fileSize = CheckBoxFileSize.value();
    s.duration = CheckBoxDuration.value();
    s.resolution = CheckBoxResolution.value();
    s.videoCodec = CheckBoxVideoCodec.value();
    s.audioCodec = CheckBoxAudioCodec.value();
    s.imageFormat = PopupMenuImageFormat.SelectedRowIndex();
    s.text = ThumbsTextColor;
    s.background = ThumbsBackgroundColor;
    s.shadow = ThumbsBackShadowColor;
    return s;
}

void WindowSheetCreator::loadFromPreferences()
{
    const Preferences& p = Preferences::shared();
    m_loading = true;
    auto row = [](PopupMenu& popup, Integer value) {
        if (value >= 0 && value < popup.rowCount())
            popup.setSelectedRowIndex(int(value));
    };
    row(PopupMenuThumbnailMode, p.PopupMenuThumbnailMode);
    row(PopupMenuTimePostion, p.PopupMenuTimePostion);
    ComboBoxCanvasSize.setText(p.ComboBoxCanvasSize.isEmpty() ? QStringLiteral("800x600") : p.ComboBoxCanvasSize);
    TextFieldThumbnailWidth.setText(
        p.TextFieldThumbnailWidth.isEmpty() ? QStringLiteral("200") : p.TextFieldThumbnailWidth);
    TextFieldThumbnailHeight.setText(p.TextFieldThumbnailHeight);
    CheckBoxShowThumbnailTime.setValue(p.CheckBoxShowThumbnailTime);
    CheckBoxFileName.setValue(p.CheckBoxFileName);
    CheckBoxFileSize.setValue(p.CheckBoxFileSize);
    CheckBoxDuration.setValue(p.CheckBoxDuration);
    CheckBoxResolution.setValue(p.CheckBoxResolution);
    CheckBoxVideoCodec.setValue(p.CheckBoxVideoCodec);
    CheckBoxAudioCodec.setValue(p.CheckBoxAudioCodec);
    // Values outside a slider's range are brought into it.
    SliderRows.setValue(p.SliderRows);
    SliderColumns.setValue(p.SliderColumns);
    SliderGaps.setValue(p.SliderGaps);
    row(PopupMenuImageFormat, p.PopupMenuImageFormat);
    ThumbsTextColor = colourOf(p.ThumbsTextColor);
    ThumbsBackgroundColor = colourOf(p.ThumbsBackgroundColor);
    ThumbsBackShadowColor = colourOf(p.ThumbsBackShadowColor);
    CanvasTextColor.setFillColor(p.ThumbsTextColor);
    CanvasBackgroundColor.setFillColor(p.ThumbsBackgroundColor);
    CanvasShadowColor.setFillColor(p.ThumbsBackShadowColor);
    CheckBoxShadows.setValue(p.CheckBoxShadows);
    m_loading = false;
    repaintPreview();
}

void WindowSheetCreator::storeToPreferences()
{
    if (m_loading)
        return;
    Preferences& p = Preferences::shared();
    p.PopupMenuThumbnailMode = PopupMenuThumbnailMode.SelectedRowIndex();
    p.PopupMenuTimePostion = PopupMenuTimePostion.SelectedRowIndex();
    p.ComboBoxCanvasSize = ComboBoxCanvasSize.text();
    p.TextFieldThumbnailWidth = TextFieldThumbnailWidth.text();
    p.TextFieldThumbnailHeight = TextFieldThumbnailHeight.text();
    p.CheckBoxShowThumbnailTime = CheckBoxShowThumbnailTime.value();
    p.CheckBoxFileName = CheckBoxFileName.value();
    p.CheckBoxFileSize = CheckBoxFileSize.value();
    p.CheckBoxDuration = CheckBoxDuration.value();
    p.CheckBoxResolution = CheckBoxResolution.value();
    p.CheckBoxVideoCodec = CheckBoxVideoCodec.value();
    p.CheckBoxAudioCodec = CheckBoxAudioCodec.value();
    p.SliderRows = SliderRows.value();
    p.SliderColumns = SliderColumns.value();
    p.SliderGaps = SliderGaps.value();
    p.PopupMenuImageFormat = PopupMenuImageFormat.SelectedRowIndex();
    p.ThumbsTextColor = colourOf(ThumbsTextColor);
    p.ThumbsBackgroundColor = colourOf(ThumbsBackgroundColor);
    p.ThumbsBackShadowColor = colourOf(ThumbsBackShadowColor);
    p.CheckBoxShadows = CheckBoxShadows.value();
}

void WindowSheetCreator::repaintPreview()
{
    storeToPreferences();
    if (m_loading)
        return;
    gapSize = SliderGaps.value() - 1;
    ++previewRequests;
    CanvasPreviewDisplay.Invalidate();
}

void WindowSheetCreator::fitMode()
{
    const bool bySize = PopupMenuThumbnailMode.SelectedRowIndex() != 0;
    TextFieldThumbnailWidth.setEnabled(bySize);
    TextFieldThumbnailHeight.setEnabled(bySize);
    Label7.setEnabled(bySize);
    SliderColumns.setEnabled(!bySize);
    LabelColumns.setEnabled(!bySize);
    repaintPreview();
}

void WindowSheetCreator::chooseColour(ColourSwatch& swatch)
{
    const bool text = &swatch == &CanvasTextColor;
    const QString prompt = text ? QStringLiteral("Choose a the text color") : QStringLiteral("Choose a the background color");
    const QColor start = colourOf(swatch.FillColor());
    // A cancelled chooser leaves the colour it started with.
    const QColor chosen = DialogService::current().chooseColour(prompt, start).value_or(start);
    swatch.setFillColor(colourOf(chosen));
    if (text)
        ThumbsTextColor = chosen;
    else if (&swatch == &CanvasBackgroundColor)
        ThumbsBackgroundColor = chosen;
    else
        ThumbsBackShadowColor = chosen;
    repaintPreview();
}

void WindowSheetCreator::PushButtonSet_Action()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFile;
    request.title = QStringLiteral("Select a media file");
    request.prompt = QStringLiteral("Select");
    request.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString chosen = DialogService::chooseFile(request);
    if (chosen.isEmpty())
        return;
    SelectedFileToCreateSheet = FileRef(chosen);
    TextFieldFile.setText(chosen);
}

void WindowSheetCreator::PushButtonCreate_Action()
{
    if (isCreating)
        return;
    if (SelectedFileToCreateSheet.isAbsent()) {
        DialogService::message(QStringLiteral("First select a media file."));
        return;
    }
    CreateThumbnailSheetSolo(SelectedFileToCreateSheet);
}

void WindowSheetCreator::showFileRow(bool shown)
{
    PushButtonSet.setVisible(shown);
    TextFieldFile.setVisible(shown);
    LabelCreateFile.setVisible(shown);
    PushButtonCreate.setVisible(shown);
    ProgressBarCreator.setVisible(!shown);
    PushButtonCancelSheet.setVisible(!shown);
}

bool WindowSheetCreator::CreateThumbnailSheetSolo(const FileRef& file)
{
    if (isCreating)
        return false;
    ContactSheet::Job job;
    job.settings = settings();
    // Settings that cannot make a sheet are refused before any grab.
    const ContactSheet::Grid grid = ContactSheet::gridFor(job.settings);
    if (!grid.problem.isEmpty()) {
        lastProblem = grid.problem;
        DialogService::message(QStringLiteral("No contact sheet can be made with these settings.\n\n") + grid.problem);
        return false;
    }
    job.source = file.path();
    job.ffmpeg = Properties::FFmpegPath.path();
    job.ffprobe = BitrateAnalyserThread::findProbe(job.ffmpeg);
    job.fontFile = Fonts::fontFileFor(kStampFont);
    job.drawText = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;

    isCreating = true;
    gapSize = job.settings.gapSlider - 1;
    lastProblem.clear();
    lastSheetPath.clear();
    lastCellsDrawn = 0;
    lastOutcome = LongRun::Outcome::None;
    ProgressBarCreator.setMaximum(grid.count);
    ProgressBarCreator.setValue(0);
    showFileRow(false);

    auto result = std::make_shared<ContactSheet::Result>();
    m_run = std::make_unique<LongRun>();
    m_run->start([job, result](LongRun::Work& work) { return ContactSheet::makeSheet(job, work, *result); },
        [this, result](LongRun::Outcome outcome, const QString& message) {
            m_runSheetPath = result->path;
            lastCellsDrawn = result->cellsDrawn;
            endRun(outcome, message);
        });
    m_progressTimer = std::make_unique<Timer>(nullptr, QStringLiteral("SheetProgress"), 100, TimerMode::Off);
    m_progressTimer->setChangeHandler([this] { followRun(); });
    m_progressTimer->setRunMode(TimerMode::Multiple);
    return true;
}

void WindowSheetCreator::followRun()
{
    if (!m_run)
        return;
    const double fraction = m_run->progress().fraction;
    ProgressBarCreator.setValue(int(std::lround(fraction * ProgressBarCreator.Maximum())));
}

void WindowSheetCreator::cancelSheet()
{
    if (m_run && m_run->running())
        m_run->stop();
}

void WindowSheetCreator::endRun(LongRun::Outcome outcome, const QString& message)
{
    if (m_progressTimer)
        m_progressTimer->setRunMode(TimerMode::Off);
    if (outcome == LongRun::Outcome::Finished)
        ProgressBarCreator.setValue(ProgressBarCreator.Maximum());
    showFileRow(true);
    isCreating = false;
    lastOutcome = outcome;
    lastProblem = message;
    lastSheetPath = m_runSheetPath;
    if (outcome == LongRun::Outcome::Failed) {
        ApplicationLog::addEntry(QStringLiteral("Contact sheet: no sheet was made"), message);
        DialogService::message(QStringLiteral("The contact sheet could not be made.\n\n") + message);
        return;
    }
    if (outcome == LongRun::Outcome::Finished && !lastSheetPath.isEmpty() && QFileInfo::exists(lastSheetPath))
        Functions::RevealInFinder(FileRef(lastSheetPath));
}

bool WindowSheetCreator::closeRequested(bool appQuitting)
{
    if (appQuitting)
        return false;
    PreferencesFile::Preferences_Save();
    hide();
    return true;
}
