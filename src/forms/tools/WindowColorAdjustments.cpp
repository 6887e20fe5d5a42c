#include "forms/tools/WindowColorAdjustments.h"

#include "core/TextRules.h"
#include "forms/kit/FrameRequest.h"
#include "forms/tools/editors/EditorPreview.h"
#include "model/FilterObject.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "platform/Command.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <atomic>
#include <cmath>

namespace {

std::atomic_int g_windowNumber { 0 };

// The source's matrix coefficients as the input colour space: the first
// text found decides; a row of -1 leaves the popup as it is.
struct MatrixRow {
    const char16_t* text;
    int row;
};
constexpr MatrixRow kMatrixRows[] = {
    { u"RGB", -1 },
    { u"BT.709", 5 },
    { u"BT.470 BG", 2 },
    { u"BT.2020 non-constant", 8 },
    { u"BT.2020 constant", 8 },
    { u"SMPTE 170 M", 6 },
    { u"BT.601", 3 },
    { u"SMPTE 240 M", 7 },
    { u"SMPTE 2085", -1 },
};

} // namespace

WindowColorAdjustments::WindowColorAdjustments()
    : FormWindow(QStringLiteral("WindowColorAdjustments"))
    , m_baseFrame(Paths::temporaryFolder()
          + QStringLiteral("/coloradjustment-%1-%2.bmp").arg(QCoreApplication::applicationPid()).arg(++g_windowNumber))
{
    setTitle(QStringLiteral("Color Adjustments"));
    ResizeWindow(1222, 875);
    Label1.setText(QStringLiteral("Color Adjustments"));
    ButtonPreview.setCaption(QStringLiteral("Preview"));
    ButtonPreview.setChangeHandler([this] { ButtonPreview_MouseDown(); });
    // Whenever the window comes up: the Preview button is offered with the
    // built-in pipe player only.
    EditorPreview::followPlayerChoice(*this, ButtonPreview);

    // The sliders: range, neutral value, caption and the field each stores.
    struct SliderRow {
        SliderControl* slider;
        qint64 minimum;
        qint64 maximum;
        qint64 neutral;
        const char* caption;
        int top;
        void (*store)(FilterObject&, qint64);
    };
    const SliderRow rows[] = {
        { &ImageBrightness, 0, 200, 100, "Exposure", 29, [](FilterObject& f, qint64 v) { f.ImageFXBrightness = v; } },
        { &ImageContrast, 0, 200, 100, "Contrast", 55,
            [](FilterObject& f, qint64 v) { f.ImageFXContrast = double(v); } },
        { &ImageSaturation, 0, 200, 100, "Saturation", 80, [](FilterObject& f, qint64 v) { f.ImageFXSaturation = v; } },
        { &ImageGamma, 0, 200, 100, "Gamma", 105, [](FilterObject& f, qint64 v) { f.ImageFXGamma = v; } },
        { &ImageVibrance, 0, 400, 200, "Vibrance", 130, [](FilterObject& f, qint64 v) { f.ImageFXVibrance = v; } },
        { &ImageShadows, 0, 200, 100, "Shadows", 155, [](FilterObject& f, qint64 v) { f.ImageFXShadows = v; } },
        { &ImageBlack, 0, 200, 100, "Black Balance", 180, [](FilterObject& f, qint64 v) { f.ImageFXBlack = v; } },
        { &ImageWhite, 0, 200, 100, "White Balance", 205, [](FilterObject& f, qint64 v) { f.ImageFXWhite = v; } },
        { &ImageTemperature, 1000, 13000, 6500, "Temperature", 230,
            [](FilterObject& f, qint64 v) { f.ImageFXTemperatur = v; } },
        { &ImageColorLevelR, 0, 200, 100, "Color Balance Red", 255,
            [](FilterObject& f, qint64 v) { f.ImageFXColorLevelR = v; } },
        { &ImageColorLevelG, 0, 200, 100, "Color Balance Green", 280,
            [](FilterObject& f, qint64 v) { f.ImageFXColorLevelG = v; } },
        { &ImageColorLevelB, 0, 200, 100, "Color Balance Blue", 305,
            [](FilterObject& f, qint64 v) { f.ImageFXColorLevelB = v; } },
        { &ImageVignette, 0, 200, 100, "Vignette", 566, [](FilterObject& f, qint64 v) { f.ImageFXVignette = v; } },
        { &ImageUnsharp, 0, 300, 150, "Blur/Sharpen", 614, [](FilterObject& f, qint64 v) { f.ImageFXUnsharp = v; } },
        { &ImageNoise, 0, 100, 0, "Noise", 638, [](FilterObject& f, qint64 v) { f.ImageFXNoise = v; } },
        { &ImageRotate, 0, 200, 100, "Rotate", 662, [](FilterObject& f, qint64 v) { f.ImageFXRotate = v; } },
    };
    for (const SliderRow& row : rows) {
        SliderControl* slider = row.slider;
        slider->setBounds(1008, row.top, 205, 22);
        slider->setMinimum(row.minimum);
        slider->setMaximum(row.maximum);
        slider->setValue(row.neutral);
        const QString caption = QString::fromLatin1(row.caption);
        slider->setOpenHandler([slider, caption] { slider->setSliderName(caption); });
        slider->open();
        const auto store = row.store;
        slider->setChangeHandler([this, slider, store] {
            sliderChanged(*slider);
            storeIfChanging([slider, store](FilterObject& filter) { store(filter, slider->value()); });
        });
    }
    ImageVibrance.displayDeler = 100;
    ImageUnsharp.displayDeler = 100;

    ImageVignetteFlicker.setCaption(QStringLiteral("Random Flickering"));
    ImageVignetteFlicker.setChangeHandler([this] {
        if (Properties::dontChange)
            return;
        if (FilterObject* filter = editedFilter())
            filter->ImageFXVignetteFlicker = ImageVignetteFlicker.value();
    });

    QStringList spaces { QStringLiteral("Disable"), QStringLiteral("BT.470M"), QStringLiteral("BT.470BG"),
        QStringLiteral("BT.601-6 525"), QStringLiteral("BT.601-6 625"), QStringLiteral("BT.709"),
        QStringLiteral("SMPTE-170M"), QStringLiteral("SMPTE-240M"), QStringLiteral("BT.2020") };
    Label2.setText(QStringLiteral("Convert Colorspace"));
    Label3.setText(QStringLiteral(">"));
    Label4.setText(QStringLiteral("Apply LUT Preset"));
    PopupMenuColorSpaceIN.setRows(spaces);
    PopupMenuColorSpaceIN.setSelectedRowIndex(0);
    PopupMenuColorspaceOUT.setRows(spaces);
    PopupMenuColorspaceOUT.setSelectedRowIndex(0);
    QStringList luts { QString::fromLatin1(FilterTables::kImageFxNoLut) };
    for (const char* lut : FilterTables::kImageFxLuts)
        luts << QString::fromLatin1(lut);
    PopupMenuLUTS.setRows(luts);
    PopupMenuLUTS.setSelectedRowIndex(0);
    PopupMenuColorSpaceIN.setChangeHandler([this] {
        storeIfChanging([this](FilterObject& f) { f.ImageFXColorSpaceIn = PopupMenuColorSpaceIN.SelectedRowIndex(); });
    });
    PopupMenuColorspaceOUT.setChangeHandler([this] {
        storeIfChanging(
            [this](FilterObject& f) { f.ImageFXColorSpaceOut = PopupMenuColorspaceOUT.SelectedRowIndex(); });
    });
    PopupMenuLUTS.setChangeHandler(
        [this] { storeIfChanging([this](FilterObject& f) { f.ImageFXColorLUT = PopupMenuLUTS.text(); }); });

    PopupMenuCurvesEditor.setBounds(1007, 331, 153, 20);
    PopupMenuCurvesEditor.setRows({ QStringLiteral("Luminance"), QStringLiteral("RGB"), QStringLiteral("Red"),
        QStringLiteral("Green"), QStringLiteral("Blue") });
    PopupMenuCurvesEditor.setSelectedRowIndex(1);
    PopupMenuCurvesEditor.setChangeHandler([this] {
        myCanvasCurvesEditor1.selectedChannel = PopupMenuCurvesEditor.SelectedRowIndex();
        myCanvasCurvesEditor1.Invalidate();
    });
    myCanvasCurvesEditor1.setBounds(1008, 356, 205, 205);
    myCanvasCurvesEditor1.selectedChannel = myCanvasCurvesEditor::RGB;
    myCanvasCurvesEditor1.setChangeHandler([this] { curvesChanged(); });
    PushButton1.setCaption(QStringLiteral("CLR"));
    PushButton1.setChangeHandler([this] { myCanvasCurvesEditor1.clearSelectedCurve(); });

    PushButton4.setCaption(QStringLiteral("Compare"));
    PushButton3.setCaption(QStringLiteral("Reset"));
    PushButton3.setChangeHandler([this] { PushButton3_Pressed(); });

    ContainerSlider2.mThumbnailWidth = 60;
    ContainerSlider2.mThumbnailHeight = 40;
    ContainerSlider2.mFFmpegPath = QStringLiteral("ffmpeg");
    ContainerSlider2.TimeChanged = [this] { ContainerSlider2_TimeChanged(); };
    ContainerSlider2.MouseRelease = [this] { ContainerSlider2_MouseRelease(); };

    m_renderer.onDelivered([this](const QImage& picture) {
        previewPic = picture;
        CanvasPreview.Invalidate();
    });
}

WindowColorAdjustments::~WindowColorAdjustments()
{
    m_baseFrameRunning.reset();
    m_renderer.cancel();
    // The base frame belongs to this window alone.
    QFile::remove(m_baseFrame);
}

// ---- Target and loading ----

void WindowColorAdjustments::setEditedFilter(const BatchItem& item, qint64 filterIndex)
{
    m_item = item;
    m_filterIndex = filterIndex;
    if (const FilterObject* filter = editedFilter())
        loadFrom(*filter);
}

FilterObject* WindowColorAdjustments::editedFilter() const
{
    const BatchItem item = m_item.lock();
    if (!item || m_filterIndex < 0 || m_filterIndex >= qint64(item->EncodeFilterObjects.size()))
        return nullptr;
    return item->EncodeFilterObjects[size_t(m_filterIndex)].get();
}

void WindowColorAdjustments::loadCurvesFrom(const FilterObject& filter)
{
    myCanvasCurvesEditor1.loadCurves(filter.ImageFXCurves);
    // Kept as stored even where the editor refused it: the next edit
    // rewrites it from the curves shown.
    myCanvasCurvesEditor1.SavedCurveString = filter.ImageFXCurves;
}

void WindowColorAdjustments::loadFrom(const FilterObject& filter)
{
    DontChangeGuard guard;
    ImageBrightness.setValue(filter.ImageFXBrightness);
    ImageContrast.setValue(qint64(std::trunc(filter.ImageFXContrast)));
    ImageSaturation.setValue(filter.ImageFXSaturation);
    ImageGamma.setValue(filter.ImageFXGamma);
    ImageVibrance.setValue(filter.ImageFXVibrance);
    ImageShadows.setValue(filter.ImageFXShadows);
    ImageBlack.setValue(filter.ImageFXBlack);
    ImageWhite.setValue(filter.ImageFXWhite);
    ImageTemperature.setValue(filter.ImageFXTemperatur);
    ImageColorLevelR.setValue(filter.ImageFXColorLevelR);
    ImageColorLevelG.setValue(filter.ImageFXColorLevelG);
    ImageColorLevelB.setValue(filter.ImageFXColorLevelB);
    ImageVignette.setValue(filter.ImageFXVignette);
    ImageUnsharp.setValue(filter.ImageFXUnsharp);
    ImageNoise.setValue(filter.ImageFXNoise);
    ImageRotate.setValue(filter.ImageFXRotate);
    ImageVignetteFlicker.setValue(filter.ImageFXVignetteFlicker);
    PopupMenuColorSpaceIN.setSelectedRowIndex(int(std::clamp<qint64>(filter.ImageFXColorSpaceIn, 0, 8)));
    PopupMenuColorspaceOUT.setSelectedRowIndex(int(std::clamp<qint64>(filter.ImageFXColorSpaceOut, 0, 8)));
    int lutRow = 0;
    for (int row = 0; row < PopupMenuLUTS.rowCount(); ++row)
        if (TextRules::equals(PopupMenuLUTS.rowText(row), filter.ImageFXColorLUT))
            lutRow = row;
    PopupMenuLUTS.setSelectedRowIndex(lutRow);
    loadCurvesFrom(filter);
}

void WindowColorAdjustments::storeIfChanging(const std::function<void(FilterObject&)>& store)
{
    if (Properties::dontChange)
        return;
    if (FilterObject* filter = editedFilter()) {
        store(*filter);
        // The editor's first change makes the row count in the output.
        filter->EditorUnused = false;
    }
    startPreview();
}

void WindowColorAdjustments::sliderChanged(SliderControl& slider)
{
    // The colour balances show hundredths, also while a loader fills them.
    if (&slider == &ImageColorLevelR || &slider == &ImageColorLevelG || &slider == &ImageColorLevelB)
        static_cast<SliderHUDCenter&>(slider).displayDeler = 100;
}

void WindowColorAdjustments::curvesChanged()
{
    storeIfChanging([this](FilterObject& filter) {
        filter.ImageFXCurves = myCanvasCurvesEditor1.SavedCurveString;
        filter.ImageFXCurvesCmds = myCanvasCurvesEditor1.CreateFFmpegCurveFilterCommand();
    });
}

// ---- Opening and closing ----

void WindowColorAdjustments::Initialise()
{
    previewPic = QImage();
    m_renderer.cancel();
    const BatchItem item = m_item.lock();
    if (!item)
        return;
    for (const MatrixRow& row : kMatrixRows) {
        if (TextRules::contains(item->VideoMatrixCoefficients, QStringView(row.text))) {
            if (row.row >= 0)
                PopupMenuColorSpaceIN.setSelectedRowIndex(row.row);
            break;
        }
    }
    const double rate = ContainerSlider::usableFrameRate(TextRules::numberValue(item->VideoFPS));
    const double frames = ContainerSlider::TimeToFrames(item->PlayTime, rate);
    const QString path = item->sourcePath.isAbsent() ? QString() : ShellWords::escape(item->sourcePath.path());
    ContainerSlider2.Initiate(path, Integer(std::trunc(frames)), rate, 1, 0, true);
}

bool WindowColorAdjustments::closeRequested(bool appQuitting)
{
    // The playback preview ends with every program of it; later previews
    // have their sound again.
    EditorPreview::windowClosing(ButtonPreview, m_item.lock());
    Properties::DonUseAudioForPreview = false;
    m_baseFrameRunning.reset();
    m_renderer.cancel();
    if (appQuitting)
        return false;
    hide();
    return true;
}

// ---- The preview ----

void WindowColorAdjustments::setCanvasPreviewWidth(int width)
{
    if (width <= 0 || width == m_canvasWidth)
        return;
    m_canvasWidth = width;
    if (!previewPic.isNull() && previewRatio > 0)
        previewPic = previewPic.scaled(width, int(std::trunc(width / previewRatio)));
    if (shown())
        createPreviewBaseImage(timeCode);
    CanvasPreview.Invalidate();
}

ColourPreviewChain::Values WindowColorAdjustments::snapshot() const
{
    ColourPreviewChain::Values values;
    values.contrast = ImageContrast.value();
    values.saturation = ImageSaturation.value();
    values.gamma = ImageGamma.value();
    values.unsharp = ImageUnsharp.value();
    values.noise = ImageNoise.value();
    values.brightness = ImageBrightness.value();
    values.vibrance = ImageVibrance.value();
    values.temperature = ImageTemperature.value();
    values.vignette = ImageVignette.value();
    values.shadows = ImageShadows.value();
    values.black = ImageBlack.value();
    values.white = ImageWhite.value();
    values.red = ImageColorLevelR.value();
    values.green = ImageColorLevelG.value();
    values.blue = ImageColorLevelB.value();
    values.rotate = ImageRotate.value();
    if (const FilterObject* filter = editedFilter()) {
        values.colourSpaceIn = filter->ImageFXColorSpaceIn;
        values.colourSpaceOut = filter->ImageFXColorSpaceOut;
        if (!filter->ImageFXColorLUT.isEmpty() && !TextRules::equals(filter->ImageFXColorLUT, u"Disable"))
            values.lutFile = Paths::lutsFolder() + QLatin1Char('/') + filter->ImageFXColorLUT + QStringLiteral(".cube");
    }
    values.savedCurves = myCanvasCurvesEditor1.SavedCurveString;
    values.curvesCommand = myCanvasCurvesEditor1.CreateFFmpegCurveFilterCommand();
    values.previewSize = previewPic.size();
    values.originalSize = originalPic.size();
    return values;
}

void WindowColorAdjustments::startPreview()
{
    if (Properties::FFmpegPath.isAbsent() || originalPic.isNull())
        return;
    const QString chain = ColourPreviewChain::chain(snapshot());
    if (chain.isEmpty())
        return;
    m_renderer.render(Properties::FFmpegPath.path(), m_baseFrame, chain);
}

QStringList WindowColorAdjustments::baseFrameArguments(
    const QString& time, const QString& source, const QString& scanType, int width, const QString& file)
{
    const QString filters = FrameRequest::squarePixelFilters(scanType)
        + QStringLiteral(",scale=%1:-2:sws_flags=neighbor:sws_dither=none").arg(width);
    return { QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-hide_banner"), QStringLiteral("-ss"),
        time.isEmpty() ? QStringLiteral("0") : time, QStringLiteral("-i"), source, QStringLiteral("-vf"), filters,
        QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-y"), file };
}

bool WindowColorAdjustments::createPreviewBaseImage(const QString& time)
{
    const BatchItem item = m_item.lock();
    if (!item || item->sourcePath.isAbsent() || Properties::FFmpegPath.isAbsent())
        return false;
    // A newer base frame replaces the one being made.
    m_baseFrameRunning = std::make_unique<QObject>();
    QObject* owner = m_baseFrameRunning.get();
    Command command;
    command.program = Properties::FFmpegPath.path();
    command.arguments = ShellWords::join(
        baseFrameArguments(time, item->sourcePath.path(), item->ScanType, m_canvasWidth, m_baseFrame));
    command.workingDirectory = Paths::temporaryFolder();
    ProcessRunner::runAsync(command, owner, [this, owner](const ProcessRunner::RunResult&) {
        QTimer::singleShot(0, owner, [this, owner] {
            if (m_baseFrameRunning.get() != owner)
                return;
            m_baseFrameRunning.release()->deleteLater();
            const QImage frame(m_baseFrame);
            // No frame at that time: the previous one stays.
            if (frame.isNull())
                return;
            originalPic = frame;
            previewRatio = double(frame.width()) / frame.height();
            startPreview();
            CanvasPreview.Invalidate();
        });
    });
    return true;
}

void WindowColorAdjustments::ContainerSlider2_TimeChanged()
{
    timeCode = QString::number(
        ContainerSlider::secondsAtFrame(ContainerSlider2.mStartTime, ContainerSlider2.mFrameRate), 'g', 15);
    createPreviewBaseImage(timeCode);
}

void WindowColorAdjustments::ContainerSlider2_MouseRelease()
{
    const BatchItem item = m_item.lock();
    if (!item || Properties::batchList.indexOf(item) < 0)
        return;
    CanvasPreview.Invalidate();
    ContainerSlider2_TimeChanged();
    // A running playback plays on from the new time.
    EditorPreview::sliderReleased(ButtonPreview, item);
}

// ---- Playback preview ----

bool WindowColorAdjustments::ButtonPreview_MouseDown()
{
    // The playback of the colour window is silent.
    const bool handled
        = EditorPreview::press(ButtonPreview, m_item.lock(), [] { Properties::DonUseAudioForPreview = true; });
    if (handled) {
        // The button's release shows the adjusted picture again.
        showOriginal = false;
        CanvasPreview.Invalidate();
    }
    return handled;
}

// ---- Compare and reset ----

void WindowColorAdjustments::PushButton4_MouseDown()
{
    showOriginal = true;
    CanvasPreview.Invalidate();
}

void WindowColorAdjustments::PushButton4_MouseUp()
{
    showOriginal = false;
    CanvasPreview.Invalidate();
}

void WindowColorAdjustments::PushButton3_Pressed()
{
    ImageBrightness.setValue(100);
    ImageContrast.setValue(100);
    ImageSaturation.setValue(100);
    ImageGamma.setValue(100);
    ImageVibrance.setValue(200);
    ImageVignette.setValue(100);
    ImageUnsharp.setValue(150);
    ImageNoise.setValue(0);
    ImageTemperature.setValue(6500);
    ImageShadows.setValue(100);
    ImageColorLevelR.setValue(100);
    ImageColorLevelG.setValue(100);
    ImageColorLevelB.setValue(100);
    ImageVignetteFlicker.setValue(false);
    ImageRotate.setValue(100);
    ImageBlack.setValue(100);
    ImageWhite.setValue(100);
    PopupMenuColorSpaceIN.setSelectedRowIndex(0);
    PopupMenuColorspaceOUT.setSelectedRowIndex(0);
    PopupMenuLUTS.setSelectedRowIndex(0);
    myCanvasCurvesEditor1.resetAllCurves();
    CanvasPreview.Invalidate();
}
