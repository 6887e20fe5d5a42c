#include "forms/tools/editors/RectEditorWindow.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/tools/editors/EditorPreview.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include <cmath>

RectEditorWindow::RectEditorWindow(const QString& className)
    : FormWindow(className)
{
    ResizeWindow(984, 700);
    LabelFileType.setText(QStringLiteral("File type"));
    TextFieldPath.setText(QStringLiteral("N/A"));
    CheckBoxHideRaster.setCaption(QStringLiteral("Hide raster"));
    CheckBoxHideBounderies.setCaption(QStringLiteral("Hide bounderies"));
    CheckBoxScale.setCaption(QStringLiteral("Apply Scaling"));
    CheckBoxScale.setEnabled(false);
    Label11.setText(QStringLiteral("Original size"));
    Label13.setText(QStringLiteral("Reference point"));
    Label16.setText(QStringLiteral("Raster Size"));
    TextFieldOffsetX.setEnabled(false);
    TextFieldOffsetY.setEnabled(false);
    SliderTransparancy.setMinimum(0);
    SliderTransparancy.setMaximum(100);
    SliderTransparancy.setValue(0);
    SliderTransparancy.setEnabled(false);
    SliderTransparancy.setOpenHandler([this] { SliderTransparancy.setSliderName(QStringLiteral("Transparency")); });
    PopupMenuPosition.setRows({ QStringLiteral("Top Left"), QStringLiteral("Top right"), QStringLiteral("Middle"),
        QStringLiteral("Bottom left"), QStringLiteral("Bottom right") });
    PopupMenuPosition.setSelectedRowIndex(0);
    PopupMenuPosition.setEnabled(false);
    PopupMenuRasterSize.setRows({ QStringLiteral("3x3"), QStringLiteral("4x4") });
    PopupMenuRasterSize.setSelectedRowIndex(0);
    PopupMenuRasterSize.setChangeHandler([this] { CanvasDisplay.Invalidate(); });
    CheckBoxHideRaster.setChangeHandler([this] { CanvasDisplay.Invalidate(); });
    CheckBoxHideBounderies.setChangeHandler([this] { CanvasDisplay.Invalidate(); });
    ButtonPreview.setCaption(QStringLiteral("Preview"));
    ButtonPreview.setChangeHandler([this] { ButtonPreview_MouseDown(); });
    // Whenever the window comes up: the Preview button is offered with the
    // built-in pipe player only.
    EditorPreview::followPlayerChoice(*this, ButtonPreview);
    ContainerSlider4.mThumbnailWidth = 60;
    ContainerSlider4.mThumbnailHeight = 40;
    ContainerSlider4.mFFmpegPath = QStringLiteral("ffmpeg");
    ContainerSlider4.TimeChanged = [this] { ContainerSlider4_TimeChanged(); };
    ContainerSlider4.MouseRelease = [this] { ContainerSlider4_MouseRelease(); };
    for (TextField* field : { &Convert_FilterOverlayHeight, &Convert_FilterOverlayWidth, &Convert_FilterOverlayLeft,
             &Convert_FilterOverlayTop }) {
        field->setText(QStringLiteral("0"));
        field->setReadOnly(true);
        field->setVisible(false);
    }
    Convert_FilterOverlayWidth.setChangeHandler(
        [this] { storeIfChanging(rectFields().width, Convert_FilterOverlayWidth.text()); });
    Convert_FilterOverlayHeight.setChangeHandler(
        [this] { storeIfChanging(rectFields().height, Convert_FilterOverlayHeight.text()); });
    TextFieldOffsetX.setChangeHandler([this] { storeIfChanging(rectFields().offsetX, TextFieldOffsetX.text()); });
    TextFieldOffsetY.setChangeHandler([this] { storeIfChanging(rectFields().offsetY, TextFieldOffsetY.text()); });
    TextFieldOffsetX.setKeyUpHandler([this] { offsetKeyUp(); });
    TextFieldOffsetY.setKeyUpHandler([this] { offsetKeyUp(); });
}

RectEditorWindow::~RectEditorWindow() = default;

void RectEditorWindow::Initialise()
{
    setTarget(Functions::selectedItem(), Properties::selectedFilterStream);
    killall();
    enableAreaControls(false);
    LabelFileType.setText(QStringLiteral("File type"));
    LabelOriginalSize.setText(QString());
    LabelNewSize.setText(QString());
    {
        DontChangeGuard guard;
        fillFromFilter(editedFilter());
    }
    loadWithNextFrame();
    getOverlayMovieImage();
    setUpTimeline();
}

bool RectEditorWindow::closeRequested(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    EditorPreview::windowClosing(ButtonPreview, item());
    killall();
    return false;
}

// ---- Target and storing ----

void RectEditorWindow::setTarget(const BatchItem& item, qint64 filterIndex)
{
    m_target.retarget(item);
    m_filterIndex = filterIndex;
    m_frames.cancel();
}

FilterObject* RectEditorWindow::editedFilter() const
{
    const BatchItem& item = m_target.item();
    if (!item || m_filterIndex < 0 || m_filterIndex >= qint64(item->EncodeFilterObjects.size()))
        return nullptr;
    return item->EncodeFilterObjects[size_t(m_filterIndex)].get();
}

void RectEditorWindow::storeIfChanging(QString FilterObject::*field, const QString& text)
{
    if (Properties::dontChange)
        return;
    if (FilterObject* filter = editedFilter()) {
        filter->*field = text;
        // The editor's first change makes its row count in the output.
        filter->EditorUnused = false;
    }
}

void RectEditorWindow::fillRectFields(const FilterObject& filter)
{
    const RectFields fields = rectFields();
    TextFieldOffsetX.setText(filter.*fields.offsetX);
    TextFieldOffsetY.setText(filter.*fields.offsetY);
    Convert_FilterOverlayLeft.setText(filter.*fields.offsetX);
    Convert_FilterOverlayTop.setText(filter.*fields.offsetY);
    Convert_FilterOverlayWidth.setText(filter.*fields.width);
    Convert_FilterOverlayHeight.setText(filter.*fields.height);
}

double RectEditorWindow::numberIn(const TextField& field) { return TextRules::numberValue(field.text()); }

// ---- The frame ----

QString RectEditorWindow::frameFilters(const QString& scanType) { return FrameRequest::squarePixelFilters(scanType); }

QString RectEditorWindow::timeCodeOf(double frame, double frameRate)
{
    return QString::number(ContainerSlider::secondsAtFrame(frame, frameRate), 'g', 15);
}

bool RectEditorWindow::getOverlayMovieImage()
{
    const EditorTarget::Ticket ticket = m_target.ticket();
    if (!ticket.item || ticket.item->sourcePath.isAbsent() || Properties::FFmpegPath.isAbsent())
        return false;
    const double seconds = timeCode.isEmpty() ? 0.0 : TextRules::numberValue(timeCode);
    ++m_framesAsked;
    m_frames.request(
        { Properties::FFmpegPath.path(), ticket.item->sourcePath.path(), seconds, frameFilters(ticket.item->ScanType) },
        [this, ticket](const FrameRequest::Frame& frame) {
            // A frame asked for another target never shows here.
            if (!m_target.isCurrent(ticket))
                return;
            m_frameError = frame.error;
            if (frame.image.isNull()) {
                // The previous frame stays.
                if (!OriginalBackgroundImage.isNull())
                    setBackgroundFrame(OriginalBackgroundImage);
                return;
            }
            setBackgroundFrame(frame.image.convertToFormat(QImage::Format_RGB32));
        });
    return true;
}

void RectEditorWindow::layoutFrame()
{
    if (OriginalBackgroundImage.isNull()) {
        MovieImage = QImage();
        return;
    }
    previewRatio = double(OriginalBackgroundImage.width()) / OriginalBackgroundImage.height();
    const QSize shown = RectEditor::shownSize(OriginalBackgroundImage.size(), m_canvasWidth);
    MovieImage = OriginalBackgroundImage.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    updateNewSizeLabel();
}

void RectEditorWindow::setBackgroundFrame(const QImage& frame)
{
    const QSize shownBefore = MovieImage.size();
    OriginalBackgroundImage = frame;
    layoutFrame();
    donotdrawoverlayarea = false;
    if (m_loadPending && !MovieImage.isNull()) {
        m_loadPending = false;
        LoadOverlay();
    } else if (area.exists() && MovieImage.size() != shownBefore) {
        // The canvas changed: the rectangle follows from its source pixels.
        updateDisplayOverlay();
        updateOverlay();
    }
    CanvasDisplay.Invalidate();
}

void RectEditorWindow::setCanvasWidth(int width)
{
    if (width <= 0 || width == m_canvasWidth)
        return;
    m_canvasWidth = width;
    if (OriginalBackgroundImage.isNull())
        return;
    // The frame is scaled to the new width at once; the rectangle follows.
    setBackgroundFrame(OriginalBackgroundImage);
}

void RectEditorWindow::setUpTimeline()
{
    const BatchItem& item = m_target.item();
    if (!item)
        return;
    const double rate = ContainerSlider::usableFrameRate(TextRules::numberValue(item->VideoFPS));
    const double frames = ContainerSlider::TimeToFrames(item->PlayTime, rate);
    const QString path = item->sourcePath.isAbsent() ? QString() : ShellWords::escape(item->sourcePath.path());
    ContainerSlider4.Initiate(path, Integer(std::trunc(frames)), rate, 5, 0, true);
}

void RectEditorWindow::ContainerSlider4_TimeChanged()
{
    timeCode = timeCodeOf(ContainerSlider4.mStartTime, ContainerSlider4.mFrameRate);
    getOverlayMovieImage();
    CanvasDisplay.Invalidate();
}

void RectEditorWindow::ContainerSlider4_MouseRelease()
{
    m_cursor = Cursor::Arrow;
    ContainerSlider4_TimeChanged();
    // A running preview plays on from the new time.
    EditorPreview::sliderReleased(ButtonPreview, item());
}

bool RectEditorWindow::ButtonPreview_MouseDown() { return EditorPreview::press(ButtonPreview, item()); }


// ---- The pointer ----

void RectEditorWindow::CanvasDisplay_MouseDown(QPoint point)
{
    area.press(point);
    CanvasDisplay.Invalidate();
}

void RectEditorWindow::CanvasDisplay_MouseDrag(QPoint point)
{
    if (!area.exists())
        return;
    const RectEditor::Step step = area.drag(point);
    if (!step.happened)
        return;
    if (step.resized) {
        CheckBoxScale.setValue(true);
        updateOverlay();
    } else {
        m_cursor = Cursor::ClosedHand;
    }
    writeSourceFields(area.area());
    updateOffSet();
    updateNewSizeLabel();
    CanvasDisplay.Invalidate();
}

void RectEditorWindow::CanvasDisplay_MouseUp(QPoint point)
{
    area.release(point);
    CanvasDisplay.Invalidate();
}

void RectEditorWindow::CanvasDisplay_MouseMove(QPoint point)
{
    if (!area.exists())
        return;
    switch (area.hitTest(point)) {
    case RectEditor::Grip::Area:
        m_cursor = Cursor::OpenHand;
        break;
    case RectEditor::Grip::None:
        m_cursor = Cursor::Arrow;
        break;
    default:
        m_cursor = Cursor::FourWay;
        break;
    }
}

// ---- The rectangle ----

void RectEditorWindow::updateOffSet()
{
    if (!area.exists() || MovieImage.isNull() || OriginalBackgroundImage.isNull())
        return;
    const QRect shown = area.area();
    writeSourceFields(shown);
    const int position = PopupMenuPosition.SelectedRowIndex();
    if (position < 0 || position > 4)
        return;
    const RectEditor::Offsets offsets = RectEditor::offsets(position, shown, area.dragging(), m_canvasWidth,
        MovieImage.size(), OriginalBackgroundImage.size(), OverlayImage.size());
    const FilterObject* filter = editedFilter();
    if (position == 2 && area.dragging() && OverlayImage.isNull())
        return;
    const auto stored = [filter](QString FilterObject::*field) { return filter ? filter->*field : QString(); };
    TextFieldOffsetX.setText(offsets.x ? QString::number(*offsets.x) : stored(rectFields().offsetX));
    TextFieldOffsetY.setText(offsets.y ? QString::number(*offsets.y) : stored(rectFields().offsetY));
}

void RectEditorWindow::updateOverlay()
{
    if (!area.exists())
        return;
    area.stopMove();
    const QRect shown = area.area();
    OverlayImage = OriginalOverlayImage.isNull() || shown.isEmpty()
        ? QImage()
        : OriginalOverlayImage.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void RectEditorWindow::updateDisplayOverlay()
{
    if (OriginalOverlayImage.isNull() || MovieImage.isNull() || OriginalBackgroundImage.isNull())
        return;
    const QSize sizeSource(
        int(std::trunc(numberIn(Convert_FilterOverlayWidth))), int(std::trunc(numberIn(Convert_FilterOverlayHeight))));
    const FilterObject* filter = editedFilter();
    const double x = filter ? TextRules::numberValue(filter->*rectFields().offsetX) : 0;
    const double y = filter ? TextRules::numberValue(filter->*rectFields().offsetY) : 0;
    const QRect shown
        = RectEditor::placed(PopupMenuPosition.SelectedRowIndex(), sizeSource, numberIn(Convert_FilterOverlayLeft),
            numberIn(Convert_FilterOverlayTop), x, y, MovieImage.size(), OriginalBackgroundImage.size());
    OverlayImage = shown.isEmpty()
        ? QImage()
        : OriginalOverlayImage.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    area.place(shown, QRect(0, 0, m_canvasWidth, canvasHeight()));
    updateNewSizeLabel();
    CanvasDisplay.Invalidate();
}

void RectEditorWindow::updateNewSizeLabel()
{
    if (OverlayImage.isNull() && OriginalOverlayImage.isNull())
        return;
    const QString own = QStringLiteral("%1x%2").arg(OriginalOverlayImage.width()).arg(OriginalOverlayImage.height());
    LabelNewSize.setText(CheckBoxScale.value() ? QStringLiteral("%1x%2")
                                                     .arg(qint64(std::trunc(numberIn(Convert_FilterOverlayWidth))))
                                                     .arg(qint64(std::trunc(numberIn(Convert_FilterOverlayHeight))))
                                               : own);
    LabelOriginalSize.setText(own);
}

void RectEditorWindow::killall()
{
    area.clear();
    OriginalBackgroundImage = QImage();
    MovieImage = QImage();
    OriginalOverlayImage = QImage();
    OverlayImage = QImage();
    m_frames.cancel();
}

void RectEditorWindow::writeSourceFields(const QRect& shownRect)
{
    const RectEditor::Source source
        = RectEditor::toSource(shownRect, OriginalBackgroundImage.size(), MovieImage.size());
    Convert_FilterOverlayLeft.setText(QString::number(source.left));
    Convert_FilterOverlayTop.setText(QString::number(source.top));
    Convert_FilterOverlayWidth.setText(QString::number(source.width));
    Convert_FilterOverlayHeight.setText(QString::number(source.height));
}

void RectEditorWindow::placeArea(const QRect& shownRect)
{
    area.place(shownRect, QRect(0, 0, m_canvasWidth, canvasHeight()));
    writeSourceFields(shownRect);
    updateNewSizeLabel();
    CanvasDisplay.Invalidate();
    updateOffSet();
    enableAreaControls(true);
}

void RectEditorWindow::enableAreaControls(bool enabled)
{
    for (Control* control :
        std::initializer_list<Control*> { &SliderTransparancy, &PopupMenuPosition, &TextFieldOffsetX, &TextFieldOffsetY,
            &CheckBoxScale, &CheckBoxHideBounderies, &CheckBoxHideRaster, &PopupMenuRasterSize })
        control->setEnabled(enabled);
    ButtonRemove.setVisible(enabled);
}

void RectEditorWindow::offsetKeyUp()
{
    // A typed offset moves the rectangle: the edges it measures from the
    // left and the top become the hidden fields, the others are read from
    // the stored offsets.
    if (!area.exists())
        return;
    const int position = PopupMenuPosition.SelectedRowIndex();
    if (position == 0 || position == 3)
        Convert_FilterOverlayLeft.setText(TextFieldOffsetX.text());
    if (position == 0 || position == 1)
        Convert_FilterOverlayTop.setText(TextFieldOffsetY.text());
    updateDisplayOverlay();
    updateOverlay();
    CanvasDisplay.Invalidate();
}

bool RectEditorWindow::placePicture(const QImage& picture, bool restore, PictureKind kind)
{
    // No picture, no frame: nothing to place.
    if (picture.isNull() || OriginalBackgroundImage.isNull() || MovieImage.isNull())
        return false;
    FilterObject* filter = editedFilter();
    area.clear();
    OriginalOverlayImage = picture;
    if (filter)
        filter->*rectFields().picture = QVariant::fromValue(picture);
    const QSize frame = OriginalBackgroundImage.size();
    const bool oversized = kind == PictureKind::Area
        ? !(picture.width() < frame.width() && picture.height() < frame.height())
        : frame.width() < picture.width() || frame.height() < picture.height();
    if (oversized) {
        DialogService::message(QStringLiteral("Warning!\n\n")
            + (kind == PictureKind::Movie ? QStringLiteral("The selected movie size is bigger than the movie.")
                                          : QStringLiteral("The selected image size is bigger than the movie.")));
        CheckBoxScale.setValue(true);
    }
    const double scale = double(MovieImage.width()) / frame.width();
    const double aspect = double(picture.height()) / picture.width();
    double w = 0;
    double h = 0;
    if (restore) {
        w = numberIn(Convert_FilterOverlayWidth) * scale;
        h = numberIn(Convert_FilterOverlayHeight) * scale;
    } else if (kind == PictureKind::Movie) {
        w = std::trunc(picture.width() * scale);
        h = std::trunc(w * aspect);
    } else {
        w = picture.width() * scale;
        h = w * aspect;
    }
    if (oversized) {
        const double f = frame.width() <= picture.width() ? double(picture.width()) / frame.width() * 2
                                                          : double(picture.height()) / frame.height() * 2;
        w /= f;
        h /= f;
    }
    const QSize size(std::max(1, int(std::trunc(w))), std::max(1, int(std::trunc(h))));
    OverlayImage = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QRect shown(QPoint(), size);
    if (restore)
        shown.moveTo(int(std::trunc(numberIn(Convert_FilterOverlayLeft) * scale)),
            int(std::trunc(numberIn(Convert_FilterOverlayTop) * scale)));
    else
        shown.moveTo(int(std::trunc((canvasWidth() - size.width()) * 0.5)),
            int(std::trunc((canvasHeight() - size.height()) * 0.5)));
    placeArea(shown);
    return true;
}

void RectEditorWindow::showStoredArea()
{
    enableAreaControls(true);
    updateDisplayOverlay();
    updateOverlay();
    CanvasDisplay.Invalidate();
    updateOffSet();
}

void RectEditorWindow::forgetPicture()
{
    OriginalOverlayImage = QImage();
    OverlayImage = QImage();
    area.clear();
}

void RectEditorWindow::removeArea()
{
    if (FilterObject* filter = editedFilter()) {
        filter->WatermarkFile = FileRef();
        filter->*rectFields().picture = QVariant();
        filter->watermarkTransparency = 0;
        filter->WatermarkXOffset = QStringLiteral("10");
        filter->WatermarkYOffset = QStringLiteral("10");
        filter->WatermarkPosition = 0;
    }
    forgetPicture();
    SliderTransparancy.setValue(0);
    enableAreaControls(false);
    LabelOriginalSize.setText(QString());
    LabelNewSize.setText(QString());
    LabelFileType.setText(QStringLiteral("File type"));
    TextFieldPath.setText(QString());
    CanvasDisplay.Invalidate();
}
