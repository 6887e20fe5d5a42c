#include "forms/tools/WindowOverlay.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/FilterObject.h"
#include "model/Properties.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <cmath>

namespace {

const QString kMovieList = QStringLiteral("MP4;MOV;MKV;AVI;MPEG;TS;WMV;MXF;FLV;MPG;VOB;GIF");
const QString kImageList = QStringLiteral("BMP;PNG;JPG;JPEG");

// The offsets a new overlay starts with, in source pixels: where a chosen
// corner puts the picture.
constexpr qint64 kCornerOffsetPixels = 10;

bool inList(const QString& list, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return !suffix.isEmpty() && list.split(u';').contains(suffix, Qt::CaseInsensitive);
}

} // namespace

WindowOverlay::WindowOverlay()
    : RectEditorWindow(QStringLiteral("WindowOverlay"))
{
    setTitle(QStringLiteral("Overlay"));
    LabelTitle.setText(QStringLiteral("Overlay"));
    Label10.setText(QStringLiteral("New Size"));
    Label8.setText(QStringLiteral("Offset Y"));
    Label12.setText(QStringLiteral("Offset X"));
    CheckBoxLoop.setCaption(QStringLiteral("Loop"));
    CheckBoxLoop.setEnabled(false);
    CheckBoxKeepAspectRatio.setCaption(QStringLiteral("Keep Aspect Ratio"));
    CheckBoxKeepAspectRatio.setEnabled(false);
    ButtonRemove.setCaption(QStringLiteral("Remove overlay"));
    Button2.setCaption(QStringLiteral("Add Image/Movie"));
    SliderTransparancy.open();

    SliderTransparancy.setChangeHandler([this] {
        CanvasDisplay.Invalidate();
        if (Properties::dontChange)
            return;
        if (FilterObject* filter = editedFilter())
            filter->watermarkTransparency = SliderTransparancy.value();
    });
    CheckBoxLoop.setChangeHandler([this] {
        if (FilterObject* filter = Properties::dontChange ? nullptr : editedFilter())
            filter->WatermarkLoop = CheckBoxLoop.value();
    });
    CheckBoxKeepAspectRatio.setChangeHandler([this] {
        if (FilterObject* filter = Properties::dontChange ? nullptr : editedFilter())
            filter->WatermarkKeepAspectRatio = CheckBoxKeepAspectRatio.value();
    });
    CheckBoxScale.setChangeHandler([this] {
        if (FilterObject* filter = Properties::dontChange ? nullptr : editedFilter())
            filter->WatermarkRescale = CheckBoxScale.value();
        updateNewSizeLabel();
    });
    PopupMenuPosition.setChangeHandler([this] { PopupMenuPosition_Change(); });
    Button2.setChangeHandler([this] { Button2_Pressed(); });
    ButtonRemove.setChangeHandler([this] { ButtonRemove_Pressed(); });
    ButtonRemove.setVisible(false);
}

const QStringList& WindowOverlay::fileExtensions()
{
    static const QStringList extensions
        = QStringLiteral("BMP;PNG;JPG;JPEG;MP4;MOV;MKV;AVI;MPEG;TS;WMV;MXF;FLV;MPG;VOB;GIF").toLower().split(u';');
    return extensions;
}

bool WindowOverlay::isMovieFile(const QString& path) { return inList(kMovieList, path); }
bool WindowOverlay::isImageFile(const QString& path) { return inList(kImageList, path); }

// ---- Stores ----

RectEditorWindow::RectFields WindowOverlay::rectFields() const
{
    return { &FilterObject::WatermarkScaleX, &FilterObject::WatermarkScaleY, &FilterObject::WatermarkXOffset,
        &FilterObject::WatermarkYOffset, &FilterObject::WatermarkOverlayPicture };
}

// ---- Opening ----

void WindowOverlay::fillFromFilter(const FilterObject* filter)
{
    if (!filter)
        return;
    TextFieldPath.setText(filter->WatermarkFile.isAbsent() ? QStringLiteral("N/A") : filter->WatermarkFile.path());
    PopupMenuPosition.setSelectedRowIndex(int(std::clamp<qint64>(filter->WatermarkPosition, 0, 4)));
    fillRectFields(*filter);
    CheckBoxScale.setValue(filter->WatermarkRescale);
    CheckBoxLoop.setValue(filter->WatermarkLoop);
    CheckBoxKeepAspectRatio.setValue(filter->WatermarkKeepAspectRatio);
    SliderTransparancy.setValue(filter->watermarkTransparency);
}

void WindowOverlay::LoadOverlay()
{
    FilterObject* filter = editedFilter();
    if (!filter || filter->WatermarkFile.isAbsent()) {
        forgetPicture();
        return;
    }
    const QString path = filter->WatermarkFile.path();
    TextFieldPath.setText(path);
    const QImage stored = filter->WatermarkOverlayPicture.value<QImage>();
    if (stored.isNull()) {
        // Read anew from the file, placed from the hidden fields.
        if (isMovieFile(path))
            AddMovieFile(path, true);
        else if (isImageFile(path))
            AddImageFile(path, true);
        return;
    }
    OriginalOverlayImage = stored;
    // Sized and placed from the hidden fields; a field left at 0 takes the
    // picture's own size.
    if (numberIn(Convert_FilterOverlayWidth) <= 0 || numberIn(Convert_FilterOverlayHeight) <= 0) {
        enableAreaControls(true);
        placePicture(stored, false, PictureKind::Image);
        return;
    }
    showStoredArea();
}

// ---- Adding and removing ----

bool WindowOverlay::AddImageFile(const QString& path, bool restore)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        DialogService::message(QStringLiteral("Error reading the selected image file!"));
        return false;
    }
    LabelFileType.setText(QStringLiteral("File type : Image"));
    TextFieldPath.setText(path);
    placePicture(picture.convertToFormat(QImage::Format_ARGB32), restore, PictureKind::Image);
    return true;
}

bool WindowOverlay::AddMovieFile(const QString& path, bool restore)
{
    if (Properties::FFmpegPath.isAbsent() || !QFileInfo(path).isFile()) {
        DialogService::message(QStringLiteral("Error reading the selected movie file!"));
        return false;
    }
    m_movieFrame.request({ Properties::FFmpegPath.path(), path, 0, frameFilters(QString()) },
        [this, path, restore, wanted = item()](const FrameRequest::Frame& frame) {
            // The window may have moved on to another item meanwhile.
            if (item() != wanted)
                return;
            if (frame.image.isNull() || frame.image.width() <= 0 || frame.image.height() <= 0) {
                DialogService::message(QStringLiteral("Error reading the selected movie file!"));
                return;
            }
            LabelFileType.setText(QStringLiteral("File type : Movie"));
            TextFieldPath.setText(path);
            placePicture(frame.image.convertToFormat(QImage::Format_ARGB32), restore, PictureKind::Movie);
        });
    return true;
}

void WindowOverlay::enableAreaControls(bool enabled)
{
    RectEditorWindow::enableAreaControls(enabled);
    CheckBoxKeepAspectRatio.setEnabled(enabled);
    CheckBoxLoop.setEnabled(enabled);
}

void WindowOverlay::Button2_Pressed()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFile;
    request.title = QStringLiteral("Select an Image or Movie file.");
    request.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.extensions = fileExtensions();
    const QString path = DialogService::chooseFile(request);
    if (path.isEmpty())
        return;
    FilterObject* filter = editedFilter();
    if (!filter)
        return;
    const bool movie = isMovieFile(path);
    if (!movie && !isImageFile(path))
        return;
    // A file that cannot be read leaves the item as it was.
    if (!movie) {
        QImageReader reader(path);
        if (!reader.canRead()) {
            DialogService::message(QStringLiteral("Error reading the selected image file!"));
            return;
        }
    } else if (!QFileInfo(path).isFile()) {
        DialogService::message(QStringLiteral("Error reading the selected movie file!"));
        return;
    }
    filter->WatermarkFile = path;
    filter->WatermarkFileDisplay = QFileInfo(path).fileName();
    filter->EditorUnused = false;
    if (movie)
        AddMovieFile(path, false);
    else
        AddImageFile(path, false);
}

void WindowOverlay::ButtonRemove_Pressed()
{
    if (FilterObject* filter = editedFilter())
        filter->WatermarkFileDisplay.clear();
    removeArea();
}

void WindowOverlay::PopupMenuPosition_Change()
{
    if (!OverlayImage.isNull()) {
        // The user's choice puts the picture at the chosen point at once; a
        // loader's choice places it from the stored offsets.
        if (!Properties::dontChange && editedFilter()) {
            placeAtReferencePoint(PopupMenuPosition.SelectedRowIndex());
            return;
        }
        updateDisplayOverlay();
        updateOverlay();
        updateOffSet();
    }
    if (FilterObject* filter = Properties::dontChange ? nullptr : editedFilter())
        filter->WatermarkPosition = PopupMenuPosition.SelectedRowIndex();
}

void WindowOverlay::placeAtReferencePoint(int position)
{
    FilterObject* filter = editedFilter();
    if (!filter || position < 0 || position > 4 || OriginalBackgroundImage.isNull())
        return;
    // A corner keeps the picture the start offsets in from the frame's
    // edges; the middle centres it.
    const qint64 offset = position == 2 ? 0 : kCornerOffsetPixels;
    const QSize frame = OriginalBackgroundImage.size();
    const qint64 width = qint64(std::trunc(numberIn(Convert_FilterOverlayWidth)));
    const qint64 height = qint64(std::trunc(numberIn(Convert_FilterOverlayHeight)));
    const bool fromRight = position == 1 || position == 4;
    const bool fromBottom = position == 3 || position == 4;
    const qint64 left = position == 2 ? (frame.width() - width) / 2 : fromRight ? frame.width() - width - offset : offset;
    const qint64 top
        = position == 2 ? (frame.height() - height) / 2 : fromBottom ? frame.height() - height - offset : offset;
    // The offsets and the hidden edges agree, and the item gets them with
    // the reference point.
    TextFieldOffsetX.setText(QString::number(offset));
    TextFieldOffsetY.setText(QString::number(offset));
    Convert_FilterOverlayLeft.setText(QString::number(left));
    Convert_FilterOverlayTop.setText(QString::number(top));
    filter->WatermarkPosition = position;
    updateDisplayOverlay();
    updateOverlay();
    CanvasDisplay.Invalidate();
}
