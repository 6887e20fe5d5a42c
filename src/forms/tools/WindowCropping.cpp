#include "forms/tools/WindowCropping.h"

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/tools/CropPresets.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/editors/EditorPreview.h"
#include "model/FilterObject.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kManual = CropDetection::Manual;

double fieldValue(const TextField& field) { return TextRules::numberValue(field.text()); }

} // namespace

// What a detection job hands back: ffmpeg's log of the fixed-settings run
// that fills the edge fields, and of the run with the item's own settings
// that the preview crops by.
struct WindowCropping::DetectionAnswer {
    QString fieldsLog;
    QString globalLog;
    bool globalRan = false;
};

WindowCropping::WindowCropping()
    : FormWindow(QStringLiteral("WindowCropping"))
{
    setTitle(QStringLiteral("Cropping"));
    ResizeWindow(965, 800);

    // Design values first; the handlers are wired after, so none of these
    // runs one.
    PopupMenu4.setRows(CropPresets::rows());
    PopupMenu4.setSelectedRowIndex(0);
    Label12.setText(QStringLiteral("Set to aspect ratio"));
    Label10.setText(QStringLiteral("New size"));
    Label11.setText(QStringLiteral("Original size"));
    Convert_FilterCropRescale.setCaption(QStringLiteral("Rescale size after cropping"));
    Convert_FilterSquarePixelMode.setRows({ QStringLiteral("Auto"), QStringLiteral("Off") });
    Convert_FilterSquarePixelMode.setSelectedRowIndex(0);
    Label2.setText(QStringLiteral("Mode"));
    Label1.setText(QStringLiteral("Scale to square pixels"));
    Convert_FilterAutoCropReset.setMinimum(0);
    Convert_FilterAutoCropReset.setMaximum(255);
    Convert_FilterAutoCropReset.setValue(0);
    Convert_FilterAutoCropThreshold.setMinimum(0);
    Convert_FilterAutoCropThreshold.setMaximum(100);
    Convert_FilterAutoCropThreshold.setValue(36);
    Convert_FilterCropModulus.setRows(
        { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("16") });
    Convert_FilterCropModulus.setSelectedRowIndex(0);
    Label8.setText(QStringLiteral("Modulus"));
    Convert_FilterAutoCropTypes.setRows(
        { QStringLiteral("Auto cropping black borders"), QStringLiteral("Auto with preserving optical centre"),
            QStringLiteral("Cropping to 4:3"), QStringLiteral("Cropping to 16:9"), QStringLiteral("Manual cropping") });
    Convert_FilterAutoCropTypes.setSelectedRowIndex(kManual);
    Label13.setText(QStringLiteral("Cropping"));
    Label3.setText(QStringLiteral("Mode"));
    Label6.setText(QStringLiteral("Top"));
    Label7.setText(QStringLiteral("Bottom"));
    Label4.setText(QStringLiteral("Left"));
    Label5.setText(QStringLiteral("Right"));
    for (TextField* field :
        { &Convert_FilterCropTop, &Convert_FilterCropBottom, &Convert_FilterCropLeft, &Convert_FilterCropRight })
        field->setText(QStringLiteral("0"));
    ButtonPreview.setCaption(QStringLiteral("Preview"));
    Convert_FilterCropHideRaster.setCaption(QStringLiteral("Hide raster"));
    PopupMenuRasterSize.setRows({ QStringLiteral("3x3"), QStringLiteral("4x4") });
    PopupMenuRasterSize.setSelectedRowIndex(0);
    Label14.setText(QStringLiteral("Raster size"));
    ContainerSlider3.mThumbnailWidth = 60;
    ContainerSlider3.mThumbnailHeight = 40;
    ButtonCancelDetection.setCaption(QStringLiteral("Cancel"));
    ButtonCancelDetection.setVisible(false);

    // The handlers.
    PopupMenu4.setChangeHandler([this] { PopupMenu4_Change(); });
    Convert_FilterCropRescale.setChangeHandler([this] { Convert_FilterCropRescale_ValueChanged(); });
    Convert_FilterSquarePixelMode.setChangeHandler([this] { Convert_FilterSquarePixelMode_Change(); });
    Convert_FilterAutoCropReset.setChangeHandler([this] { Convert_FilterAutoCropReset_valueChanged(); });
    Convert_FilterAutoCropReset.setOpenHandler(
        [this] { Convert_FilterAutoCropReset.setSliderName(QStringLiteral("Threshold Reset")); });
    Convert_FilterAutoCropThreshold.setChangeHandler([this] { Convert_FilterAutoCropThreshold_valueChanged(); });
    Convert_FilterAutoCropThreshold.setOpenHandler(
        [this] { Convert_FilterAutoCropThreshold.setSliderName(QStringLiteral("Black Threshold")); });
    Convert_FilterCropModulus.setChangeHandler([this] { Convert_FilterCropModulus_Change(); });
    Convert_FilterAutoCropTypes.setChangeHandler([this] { Convert_FilterAutoCropTypes_Change(); });
    for (TextField* field :
        { &Convert_FilterCropTop, &Convert_FilterCropBottom, &Convert_FilterCropLeft, &Convert_FilterCropRight }) {
        field->setChangeHandler([this, field] { storeEdge(*field); });
        field->setKeyUpHandler([this, field] { placeEdge(*field); });
        field->focusLostHandler = [this, field] { edgeFieldFinished(*field); };
        field->keyDownHandler = [this, field](const QString& key) {
            if (key == QLatin1String("\r") || key == QLatin1String("\n") || key == QLatin1String("\t"))
                edgeFieldFinished(*field);
            return false;
        };
    }
    ButtonPreview.setChangeHandler([this] { ButtonPreview_MouseDown(); });
    Convert_FilterCropHideRaster.setChangeHandler([this] { CanvasDisplay.Invalidate(); });
    PopupMenuRasterSize.setChangeHandler([this] { CanvasDisplay.Invalidate(); });
    ContainerSlider3.TimeChanged = [this] { ContainerSlider3_TimeChanged(); };
    ContainerSlider3.MouseRelease = [this] { ContainerSlider3_MouseRelease(); };
    ButtonCancelDetection.setChangeHandler([this] {
        m_detectAgain = false;
        if (m_detectionCancel)
            *m_detectionCancel = true;
        m_detection.stop();
    });

    m_frames.onShown([this](const QImage& frame, const QString& error) {
        // Why there is no frame, in ffmpeg's first line.
        LabelStatus.setText(frame.isNull() ? error.section(QLatin1Char('\n'), 0, 0) : QString());
        frameArrived(frame);
    });
    m_resizedLater.setChangeHandler([this] {
        if (mode() != kManual && shown())
            createCropPreview();
    });
    // Whenever the window comes up: the Preview button is offered with the
    // built-in pipe player only.
    EditorPreview::followPlayerChoice(*this, ButtonPreview);
}

WindowCropping::~WindowCropping()
{
    if (m_detectionCancel)
        *m_detectionCancel = true;
}

void WindowCropping::Event_Open()
{
    Convert_FilterAutoCropReset.open();
    Convert_FilterAutoCropThreshold.open();
}

bool WindowCropping::closeRequested(bool appQuitting)
{
    EditorPreview::windowClosing(ButtonPreview, m_target.item());
    m_pointer = Pointer::Arrow;
    if (m_detectionCancel)
        *m_detectionCancel = true;
    m_detection.stop();
    m_preview.cancel();
    if (appQuitting)
        return false;
    // Hidden with all its state; nothing the program did not make is
    // touched.
    hide();
    return true;
}

// ---- Loading ----

void WindowCropping::loadFilter(const BatchItem& item, Integer filter)
{
    if (item != m_target.item()) {
        // Nothing of the item edited before stays on the canvas.
        OriginalMovieImage = QImage();
        MovieImage = QImage();
        handlesPlaced = false;
        RecBounderies = QRect();
        m_globalKnown = false;
        m_preview.cancel();
        if (m_detectionCancel)
            *m_detectionCancel = true;
        m_detection.stop();
    }
    m_target.retarget(item);
    m_filterIndex = filter;
    const FilterObject* crop = editedFilter();
    if (!crop)
        return;
    Convert_FilterSquarePixelMode.setSelectedRowIndex(int(crop->CropSquareType));
    const auto& moduli = FilterTables::kCropModulusValues;
    for (size_t row = 0; row < moduli.size(); ++row) {
        if (moduli[row] == crop->CropModulus)
            Convert_FilterCropModulus.setSelectedRowIndex(int(row));
    }
    Convert_FilterAutoCropTypes.setSelectedRowIndex(int(crop->CropMode));
    // The enabling follows the mode also when the row was selected already.
    applyModeEnabling();
    Convert_FilterAutoCropThreshold.setValue(crop->CropModeThreshold);
    Convert_FilterAutoCropReset.setValue(crop->CropModeReset);
    Convert_FilterCropRescale.setValue(crop->CropRescaleResolution);
    Convert_FilterCropTop.setText(QString::number(crop->CropTop));
    Convert_FilterCropBottom.setText(QString::number(crop->CropBottom));
    Convert_FilterCropLeft.setText(QString::number(crop->CropLeft));
    Convert_FilterCropRight.setText(QString::number(crop->CropRight));
}

FilterObject* WindowCropping::editedFilter() const
{
    const BatchItem& it = m_target.item();
    if (!it || m_filterIndex < 0 || m_filterIndex >= Integer(it->EncodeFilterObjects.size()))
        return nullptr;
    return it->EncodeFilterObjects[size_t(m_filterIndex)].get();
}

FilterObject* WindowCropping::storeTarget() const
{
    if (Properties::dontChange)
        return nullptr;
    FilterObject* crop = editedFilter();
    // The editor's first change makes the row count in the output.
    if (crop)
        crop->EditorUnused = false;
    return crop;
}

int WindowCropping::modulus() const
{
    const int value = int(TextRules::numberValue(Convert_FilterCropModulus.text()));
    return value > 0 ? value : 1;
}

QString WindowCropping::program() const
{
    return Properties::FFmpegPath.isAbsent() ? QString() : Properties::FFmpegPath.path();
}

double WindowCropping::seconds() const
{
    const double value = TextRules::numberValue(timeCode);
    return std::isfinite(value) && value > 0 ? value : 0;
}

// ---- Mode and detection settings ----

void WindowCropping::applyModeEnabling()
{
    const bool automatic = mode() <= 3;
    Convert_FilterAutoCropThreshold.setEnabled(automatic);
    Convert_FilterAutoCropReset.setEnabled(automatic);
    Convert_FilterCropModulus.setEnabled(automatic);
    for (TextField* field :
        { &Convert_FilterCropTop, &Convert_FilterCropBottom, &Convert_FilterCropLeft, &Convert_FilterCropRight })
        field->setEnabled(!automatic);
    PopupMenu4.setEnabled(!automatic);
}

void WindowCropping::Convert_FilterAutoCropTypes_Change()
{
    applyModeEnabling();
    FilterObject* crop = storeTarget();
    if (!crop)
        return;
    crop->CropMode = mode();
    m_target.item()->VideoCropValuesKnown = false;
    redetect();
}

void WindowCropping::Convert_FilterCropModulus_Change()
{
    FilterObject* crop = storeTarget();
    if (!crop)
        return;
    crop->CropModulus = modulus();
    m_target.item()->VideoCropValuesKnown = false;
    redetect();
}

void WindowCropping::Convert_FilterSquarePixelMode_Change()
{
    FilterObject* crop = storeTarget();
    if (!crop)
        return;
    crop->CropSquareType = Convert_FilterSquarePixelMode.SelectedRowIndex();
    m_target.item()->VideoCropValuesKnown = false;
    m_globalKnown = false;
    redetect();
}

void WindowCropping::Convert_FilterCropRescale_ValueChanged()
{
    if (FilterObject* crop = storeTarget())
        crop->CropRescaleResolution = Convert_FilterCropRescale.value();
}

void WindowCropping::Convert_FilterAutoCropThreshold_valueChanged()
{
    if (FilterObject* crop = storeTarget())
        crop->CropModeThreshold = Convert_FilterAutoCropThreshold.value();
}

void WindowCropping::Convert_FilterAutoCropReset_valueChanged()
{
    if (FilterObject* crop = storeTarget())
        crop->CropModeReset = Convert_FilterAutoCropReset.value();
}

void WindowCropping::redetect()
{
    if (mode() == kManual)
        getMovieImage();
    else
        UpdateCustomCropsizeFields(mode());
    CanvasDisplay.Invalidate();
}

// ---- Aspect presets ----

void WindowCropping::PopupMenu4_Change()
{
    const int row = PopupMenu4.SelectedRowIndex();
    if (row >= 1 && !OriginalMovieImage.isNull()) {
        setEdges(CropPresets::apply(row, edges(), OriginalMovieImage.size()));
        CanvasDisplay.Invalidate();
        updateDisplay(false);
    }
    if (row != 0)
        PopupMenu4.setSelectedRowIndex(0);
}

// ---- Edge fields ----

RectGeometry::Margins WindowCropping::edges() const
{
    const auto whole = [](const TextField& field) {
        const double value = fieldValue(field);
        return std::isfinite(value) ? int(std::trunc(value)) : 0;
    };
    return { whole(Convert_FilterCropLeft), whole(Convert_FilterCropTop), whole(Convert_FilterCropRight),
        whole(Convert_FilterCropBottom) };
}

void WindowCropping::setEdges(const RectGeometry::Margins& margins)
{
    // Only fields whose number changes are written: each write is stored by
    // the field's handler.
    const auto write = [](TextField& field, int value) {
        const QString text = QString::number(value);
        if (field.text() != text)
            field.setText(text);
    };
    write(Convert_FilterCropTop, margins.top);
    write(Convert_FilterCropBottom, margins.bottom);
    write(Convert_FilterCropLeft, margins.left);
    write(Convert_FilterCropRight, margins.right);
}

void WindowCropping::storeEdge(TextField& field)
{
    FilterObject* crop = storeTarget();
    if (!crop)
        return;
    const double value = fieldValue(field);
    const Integer whole = std::isfinite(value) ? Integer(std::trunc(value)) : 0;
    if (&field == &Convert_FilterCropTop)
        crop->CropTop = whole;
    else if (&field == &Convert_FilterCropBottom)
        crop->CropBottom = whole;
    else if (&field == &Convert_FilterCropLeft)
        crop->CropLeft = whole;
    else
        crop->CropRight = whole;
}

void WindowCropping::edgeFieldFinished(TextField& field)
{
    RectGeometry::Margins margins = edges();
    if (!OriginalMovieImage.isNull()) {
        const bool far = &field == &Convert_FilterCropRight || &field == &Convert_FilterCropBottom;
        const bool horizontal = &field == &Convert_FilterCropLeft || &field == &Convert_FilterCropRight;
        margins = CropPresets::evenKept(CropPresets::heldToFrame(margins, OriginalMovieImage.size()),
            OriginalMovieImage.size(), horizontal ? far : true, horizontal ? true : far);
    }
    setEdges(margins);
    updateDisplay(false);
}

// ---- Frames and previews ----

bool WindowCropping::getMovieImage()
{
    const BatchItem& it = m_target.item();
    if (!it)
        return false;
    const QImage cached = it->CropImage.value<QImage>();
    if (!cached.isNull()) {
        frameArrived(cached);
        return true;
    }
    if (program().isEmpty())
        return false;
    return m_frames.request(program(), seconds(), FrameRequest::squarePixelFilters(it->ScanType));
}

void WindowCropping::frameArrived(const QImage& frame)
{
    if (frame.isNull())
        return; // the picture held before stays
    OriginalMovieImage = frame;
    if (mode() == kManual || MovieImage.isNull())
        MovieImage = frame;
    fitPicture();
    placeFromFields();
    if (mode() != kManual && shown())
        UpdateCustomCropsizeFields(mode());
}

void WindowCropping::updateDisplay(bool reloadFrame)
{
    if (reloadFrame) {
        initialiseStrip();
        getMovieImage();
        return;
    }
    placeFromFields();
}

void WindowCropping::initialiseStrip()
{
    const BatchItem& it = m_target.item();
    if (!it || it->sourcePath.isAbsent())
        return;
    const double rate = ContainerSlider::usableFrameRate(TextRules::numberValue(it->VideoFPS));
    const double total = ContainerSlider::TimeToFrames(it->PlayTime, rate);
    ContainerSlider3.Initiate(ShellWords::escape(it->sourcePath.path()), Integer(std::trunc(total)), rate, 0, 0, true);
}

void WindowCropping::UpdateCustomCropsizeFields(int mode)
{
    const BatchItem& it = m_target.item();
    if (!it || it->sourcePath.isAbsent() || program().isEmpty())
        return;
    const bool fields = !it->VideoCropValuesKnown;
    // The preview of modes 0 and 1 crops by what the item's own detection
    // settings find.
    const bool global = (mode == CropDetection::AutoBlackBorders || mode == CropDetection::AutoOpticalCentre)
        && !(m_globalKnown && m_globalGeneration == m_target.generation());
    if (!fields && !global) {
        if (shown())
            createCropPreview();
        return;
    }
    if (m_detectionCancel)
        *m_detectionCancel = true;
    m_detection.stop();
    if (m_detection.running()) {
        // The stopped run ends first; then this detection runs.
        m_detectAgain = true;
        return;
    }

    const QString source = it->sourcePath.path();
    const int frames = CropDetection::frameCount(it->VideoFPS);
    const QStringList fieldArgs = CropDetection::detectionArguments(source, squarePixels(), 36, 0, frames);
    const QStringList globalArgs = CropDetection::detectionArguments(
        source, it->checkSquareType == 0, it->checkCropThreshold, it->checkCropReset, frames);
    // With the same settings one run serves both.
    const bool oneRun = fields && global && fieldArgs == globalArgs;
    auto answer = std::make_shared<DetectionAnswer>();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_detectionCancel = cancel;
    const QString ffmpeg = program();
    const EditorTarget::Ticket ticket = m_target.ticket();
    LabelStatus.setText(detectingText());
    ButtonCancelDetection.setVisible(true);
    m_detection.start(
        [=](LongRun::Work&) -> QString {
            const auto run = [&](const QStringList& args) {
                Command command;
                command.program = ffmpeg;
                command.arguments = ShellWords::join(args);
                const ProcessRunner::RunResult result = ProcessRunner::run(command, kDetectionLimitMs, cancel.get());
                return result.output;
            };
            if (fields)
                answer->fieldsLog = run(fieldArgs);
            if (global && !*cancel) {
                answer->globalLog = oneRun ? answer->fieldsLog : run(globalArgs);
                answer->globalRan = true;
            }
            return QString();
        },
        [=, this](LongRun::Outcome outcome, const QString&) {
            ButtonCancelDetection.setVisible(false);
            LabelStatus.setText(QString());
            if (std::exchange(m_detectAgain, false)) {
                UpdateCustomCropsizeFields(this->mode());
                return;
            }
            if (outcome != LongRun::Outcome::Finished || *cancel)
                return;
            detectionEnded(ticket, mode, fields, *answer);
        });
}

void WindowCropping::detectionEnded(
    const EditorTarget::Ticket& ticket, int detectedMode, bool fields, const DetectionAnswer& answer)
{
    if (!m_target.isCurrent(ticket))
        return;
    batchObject& it = *ticket.item;
    bool found = true;
    if (fields) {
        const CropDetection::Report report = CropDetection::lastReport(answer.fieldsLog);
        const QSize frame = CropDetection::analysedSize(it.VideoResolution, it.VideoSARDAR, squarePixels());
        if (!report.found || frame.isEmpty()) {
            found = false;
        } else {
            const RectGeometry::Margins margins = CropDetection::margins(report, frame, detectedMode, modulus());
            it.VideoCropLeft = margins.left;
            it.VideoCropRight = margins.right;
            it.VideoCropTop = margins.top;
            it.VideoCropBottom = margins.bottom;
            it.VideoCropValuesKnown = true;
            setEdges(margins);
            placeFromFields();
        }
    }
    if (answer.globalRan) {
        m_globalReport = CropDetection::lastReport(answer.globalLog);
        m_globalKnown = true;
        m_globalGeneration = m_target.generation();
        found = found && m_globalReport.found;
    }
    LabelStatus.setText(found ? QString() : noBordersText());
    updateNewSizeLabel();
    if (shown())
        createCropPreview();
}

void WindowCropping::createCropPreview()
{
    const BatchItem& it = m_target.item();
    const int current = mode();
    if (!it || it->sourcePath.isAbsent() || program().isEmpty() || current == kManual)
        return;
    const bool needsReport = current == CropDetection::AutoBlackBorders || current == CropDetection::AutoOpticalCentre;
    if (needsReport && (!m_globalKnown || !m_globalReport.found))
        return;
    const QSize stored = CropDetection::analysedSize(it->VideoResolution, it->VideoSARDAR, false);
    const QString chain = CropDetection::previewChain(current, squarePixels(), m_globalReport, stored,
        CropDetection::sampleAspect(it->VideoSARDAR), modulus(), std::max(16, m_canvas.width()));
    const EditorTarget::Ticket ticket = m_target.ticket();
    m_preview.request({ program(), it->sourcePath.path(), seconds(), chain },
        [this, ticket, current](const FrameRequest::Frame& frame) {
            if (!m_target.isCurrent(ticket) || frame.image.isNull() || mode() != current)
                return;
            QImage picture = frame.image;
            // The fixed ratios exactly, whatever ffmpeg rounded.
            if (current == CropDetection::To4By3 || current == CropDetection::To16By9) {
                const double ratio = current == CropDetection::To4By3 ? 4.0 / 3.0 : 16.0 / 9.0;
                picture = picture.scaled(picture.width(), int(std::trunc(picture.width() / ratio)),
                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
            previewArrived(picture);
        });
}

void WindowCropping::previewArrived(const QImage& picture)
{
    MovieImage = picture;
    fitPicture();
    updateNewSizeLabel();
    CanvasDisplay.Invalidate();
}

void WindowCropping::updateNewSizeLabel()
{
    if (OriginalMovieImage.isNull())
        return;
    const double width
        = OriginalMovieImage.width() - fieldValue(Convert_FilterCropLeft) - fieldValue(Convert_FilterCropRight);
    const double height
        = OriginalMovieImage.height() - fieldValue(Convert_FilterCropTop) - fieldValue(Convert_FilterCropBottom);
    LabelNewSize.setText(CropDetection::sizeText(width, height));
    LabelOriginalSize.setText(QStringLiteral("%1x%2").arg(OriginalMovieImage.width()).arg(OriginalMovieImage.height()));
}

// ---- Frame choice and live preview ----

void WindowCropping::timeToPicture()
{
    const double rate = ContainerSlider3.mFrameRate;
    const Integer frames = Integer(std::trunc(ContainerSlider3.mStartTime));
    const QString text = ContainerSlider::FramesToTime(frames, rate);
    timeCode = QString::number(ContainerSlider::TimeCodeToSeconds(text, rate));
    const BatchItem& it = m_target.item();
    if (!it)
        return;
    if (mode() == kManual) {
        it->CropImage = QVariant();
        getMovieImage();
        return;
    }
    UpdateCustomCropsizeFields(mode());
}

void WindowCropping::ContainerSlider3_TimeChanged() { timeToPicture(); }

void WindowCropping::ContainerSlider3_MouseRelease()
{
    m_pointer = Pointer::Arrow;
    timeToPicture();
    EditorPreview::sliderReleased(ButtonPreview, m_target.item());
}

bool WindowCropping::ButtonPreview_MouseDown() { return EditorPreview::press(ButtonPreview, m_target.item()); }
