#pragma once

// What the overlay and logo-removal editors share: a still frame of the
// item's source on the display canvas, a rectangle (the overlay picture, the
// logo area) over it that the pointer moves and resizes (RectEditor), the
// hidden fields that hold the rectangle in source pixels, the two offset
// fields, the size labels and the time slider that picks the frame.
//
// The window edits the filter it was opened for (`setTarget`): stores go to
// that item's filter even after the selection has moved on, and a frame
// grabbed for an earlier target is dropped. Frames are grabbed by ffmpeg in
// the background (FrameRequest); nothing waits for one on the main thread.
//
// Each editor says which filter field the four storing fields reach.

#include "forms/kit/Canvas.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ContainerSlider.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/FrameRequest.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/tools/editors/EditorTarget.h"
#include "forms/tools/editors/RectEditor.h"

#include <QImage>

class FilterObject;

class RectEditorWindow : public FormWindow {
public:
    explicit RectEditorWindow(const QString& className);
    ~RectEditorWindow() override;

    // ---- Controls both editors have ----
    Canvas CanvasDisplay { this, QStringLiteral("CanvasDisplay") };
    Label LabelTitle { this, QStringLiteral("LabelTitle") };
    Label TextFieldPath { this, QStringLiteral("TextFieldPath") };
    Label LabelFileType { this, QStringLiteral("LabelFileType") };
    CheckBox CheckBoxHideRaster { this, QStringLiteral("CheckBoxHideRaster") };
    CheckBox CheckBoxHideBounderies { this, QStringLiteral("CheckBoxHideBounderies") };
    CheckBox CheckBoxScale { this, QStringLiteral("CheckBoxScale") };
    Label Label10 { this, QStringLiteral("Label10") };
    Label Label11 { this, QStringLiteral("Label11") };
    TextField TextFieldOffsetY { this, QStringLiteral("TextFieldOffsetY") };
    Label Label8 { this, QStringLiteral("Label8") };
    TextField TextFieldOffsetX { this, QStringLiteral("TextFieldOffsetX") };
    Label Label12 { this, QStringLiteral("Label12") };
    Label LabelOriginalSize { this, QStringLiteral("LabelOriginalSize") };
    Label LabelNewSize { this, QStringLiteral("LabelNewSize") };
    SliderHUD SliderTransparancy { this, QStringLiteral("SliderTransparancy") };
    Label Label13 { this, QStringLiteral("Label13") };
    PopupMenu PopupMenuPosition { this, QStringLiteral("PopupMenuPosition") };
    PushButton ButtonPreview { this, QStringLiteral("ButtonPreview") };
    PopupMenu PopupMenuRasterSize { this, QStringLiteral("PopupMenuRasterSize") };
    Label Label16 { this, QStringLiteral("Label16") };
    PushButton ButtonRemove { this, QStringLiteral("ButtonRemove") };
    ContainerSlider ContainerSlider4 { this, QStringLiteral("ContainerSlider4") };
    // The rectangle in source pixels, never shown.
    TextField Convert_FilterOverlayHeight { this, QStringLiteral("Convert_FilterOverlayHeight") };
    TextField Convert_FilterOverlayWidth { this, QStringLiteral("Convert_FilterOverlayWidth") };
    TextField Convert_FilterOverlayLeft { this, QStringLiteral("Convert_FilterOverlayLeft") };
    TextField Convert_FilterOverlayTop { this, QStringLiteral("Convert_FilterOverlayTop") };

    // ---- State ----
    QImage OriginalBackgroundImage; // the frame at full size, square pixels
    QImage MovieImage; // the frame as shown, the canvas's width
    QImage OriginalOverlayImage; // the overlay (logo) picture at its own size
    QImage OverlayImage; // the same as drawn, the rectangle's size
    double previewRatio = 0;
    bool donotdrawoverlayarea = false;
    // The time of the frame shown, in seconds as decimal text; empty: 0.
    QString timeCode;
    RectEditor area;

    // Prepares the editor for the selected item's selected filter: the
    // controls as without a rectangle, the filter's values, the frame (the
    // rectangle is loaded once it is there) and the time slider.
    void Initialise();

    // ---- What the window edits ----
    // The item and the filter of its list the window edits from now on.
    void setTarget(const BatchItem& item, qint64 filterIndex);
    const BatchItem& item() const { return m_target.item(); }
    FilterObject* editedFilter() const;

    // ---- The canvas ----
    // The canvas's width as the view lays it out; a new width grabs the
    // frame again and places the rectangle anew.
    void setCanvasWidth(int width);
    int canvasWidth() const { return m_canvasWidth; }
    // The canvas is as high as the shown frame.
    int canvasHeight() const { return MovieImage.height(); }

    enum class Cursor { Arrow, OpenHand, ClosedHand, FourWay };
    Cursor cursor() const { return m_cursor; }

    void CanvasDisplay_MouseDown(QPoint point);
    void CanvasDisplay_MouseDrag(QPoint point);
    void CanvasDisplay_MouseUp(QPoint point);
    void CanvasDisplay_MouseMove(QPoint point);

    // ---- The frame ----
    // Asks ffmpeg for the frame at `timeCode`; false without ffmpeg, a target
    // or a source. The frame comes later.
    bool getOverlayMovieImage();
    // What a grabbed frame does: kept at full size, laid out on the canvas,
    // and the rectangle loaded or placed anew.
    void setBackgroundFrame(const QImage& frame);
    // The filters of the frame grab: square pixels, deinterlaced when the
    // item is interlaced.
    static QString frameFilters(const QString& scanType);
    // The time of `frame` at `frameRate` as the editors keep it: through the
    // frame's time code, in seconds as text.
    static QString timeCodeOf(double frame, double frameRate);
    // Frames asked for so far.
    int framesAsked() const { return m_framesAsked; }
    bool frameRunning() const { return m_frames.running(); }
    const QString& frameError() const { return m_frameError; }

    void ContainerSlider4_TimeChanged();
    void ContainerSlider4_MouseRelease();
    // The Preview button: plays the item from `timeCode` in the preview
    // player; true when the built-in player handled the press.
    bool ButtonPreview_MouseDown();

    // ---- The rectangle ----
    void updateOffSet();
    void updateOverlay();
    void updateDisplayOverlay();
    void updateNewSizeLabel();
    void killall();

protected:
    // The filter fields the rectangle reaches: the hidden width and height
    // fields store into `width` and `height`, the offset fields into
    // `offsetX` and `offsetY`, which are also the stored offsets shown where
    // an offset is not computed.
    struct RectFields {
        QString FilterObject::*width;
        QString FilterObject::*height;
        QString FilterObject::*offsetX;
        QString FilterObject::*offsetY;
        // The rectangle's picture as the filter keeps it.
        Picture FilterObject::*picture;
    };
    virtual RectFields rectFields() const = 0;
    // The loader's half for the rectangle: the offset fields and the four
    // hidden fields from `filter` (the offsets give the hidden left and
    // top). The caller keeps Properties::dontChange set.
    void fillRectFields(const FilterObject& filter);
    // The loader's half of opening: the filter's values into the controls
    // (Properties::dontChange is set meanwhile); nothing without a filter.
    virtual void fillFromFilter(const FilterObject* filter) = 0;
    // The item's rectangle, loaded once the first frame is there.
    virtual void LoadOverlay() = 0;
    // The controls that need a rectangle.
    virtual void enableAreaControls(bool enabled);

    // Closing ends the window's preview and every program of it; the item
    // keeps its filter.
    bool closeRequested(bool appQuitting) override;
    // Sets the time slider up for the target's source, its handle at frame 5.
    void setUpTimeline();
    // Loads the item's rectangle when the next frame comes.
    void loadWithNextFrame() { m_loadPending = true; }
    // The number of a field's text (0 without one).
    static double numberIn(const TextField& field);
    // The picture made for a rectangle placed at `shownRect`: handles, bounds
    // and the four hidden fields, then the size label, a repaint and the
    // offsets.
    void placeArea(const QRect& shownRect);
    // How a new rectangle's picture is sized: a movie frame's width is cut
    // to whole pixels first, and a logo area exactly as large as the frame
    // already counts as too big; the warning names an image or a movie.
    enum class PictureKind { Image, Movie, Area };
    // Makes `picture` the rectangle's picture, kept in the edited filter:
    // a picture bigger than the frame is warned about (scaling ticked) and
    // shrunk, then it is sized to the canvas and centred, or sized and placed
    // from the hidden fields with `restore`. False without a picture or a
    // frame.
    bool placePicture(const QImage& picture, bool restore, PictureKind kind);
    // The rectangle placed from the hidden fields and the stored offsets,
    // with its controls enabled.
    void showStoredArea();
    // No rectangle and no picture.
    void forgetPicture();
    // What the Remove button does in both editors: the filter's picture and
    // overlay values back to their start, and the controls as without a
    // rectangle.
    void removeArea();
    // A change handler that stores `text` in `field` of the edited filter
    // unless a loader fills the window.
    void storeIfChanging(QString FilterObject::*field, const QString& text);

private:
    void layoutFrame();
    // The four hidden fields from the shown rectangle `shownRect`, in source
    // pixels.
    void writeSourceFields(const QRect& shownRect);
    void offsetKeyUp();

    EditorTarget m_target;
    qint64 m_filterIndex = -1;
    FrameRequest m_frames;
    int m_canvasWidth = 729;
    Cursor m_cursor = Cursor::Arrow;
    bool m_loadPending = false;
    int m_framesAsked = 0;
    QString m_frameError;
};
