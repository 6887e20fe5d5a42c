#pragma once

// The crop window: the editor of a batch item's crop filter. It shows one
// frame of the item's source with the crop rectangle over it (four corner
// handles, the surround dimmed, a dashed raster of thirds or quarters), four
// edge fields holding the pixels cut from each side, the crop mode
// (automatic black borders, automatic keeping the optical centre, 4:3, 16:9,
// manual), the modulus, the square-pixel mode, the rescale switch, the two
// detection sliders, 22 aspect-ratio presets, a timeline strip that picks
// the frame and a Preview button.
//
// Every change goes at once into the crop filter of the item the window was
// loaded for (its EditorTarget), never into whatever is selected later. The
// edge fields are the window's working copy of the crop: drags, presets and
// the detection write numbers into them and their change handlers store
// them. Crop edges are whole pixels and the kept width and height stay even
// (in the automatic modes a multiple of the modulus).
//
// Frames, previews and the border detection run ffmpeg in the background:
// the window stays responsive, shows "Detecting borders..." with a Cancel
// button while the detection runs, and drops answers that come for an
// earlier item or request.

#include "forms/kit/Canvas.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ContainerSlider.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/FrameRequest.h"
#include "forms/kit/HUDLine.h"
#include "forms/kit/Label.h"
#include "forms/kit/LongRun.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/kit/Timer.h"
#include "forms/tools/CropDetection.h"
#include "forms/tools/editors/EditorFrames.h"
#include "forms/tools/editors/EditorTarget.h"

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QRect>

#include <atomic>
#include <functional>
#include <memory>

class FilterObject;

class WindowCropping : public FormWindow {
public:
    WindowCropping();
    ~WindowCropping() override;

    // ---- Controls, in the order the window makes them ----
    PopupMenu PopupMenu4 { this, QStringLiteral("PopupMenu4") };
    Label Label12 { this, QStringLiteral("Label12") };
    Label Label10 { this, QStringLiteral("Label10") };
    Label Label11 { this, QStringLiteral("Label11") };
    CheckBox Convert_FilterCropRescale { this, QStringLiteral("Convert_FilterCropRescale") };
    PopupMenu Convert_FilterSquarePixelMode { this, QStringLiteral("Convert_FilterSquarePixelMode") };
    Label Label2 { this, QStringLiteral("Label2") };
    Label Label1 { this, QStringLiteral("Label1") };
    SliderHUD Convert_FilterAutoCropReset { this, QStringLiteral("Convert_FilterAutoCropReset") };
    SliderHUD Convert_FilterAutoCropThreshold { this, QStringLiteral("Convert_FilterAutoCropThreshold") };
    PopupMenu Convert_FilterCropModulus { this, QStringLiteral("Convert_FilterCropModulus") };
    Label Label8 { this, QStringLiteral("Label8") };
    PopupMenu Convert_FilterAutoCropTypes { this, QStringLiteral("Convert_FilterAutoCropTypes") };
    Label Label13 { this, QStringLiteral("Label13") };
    Label Label3 { this, QStringLiteral("Label3") };
    Label LabelOriginalSize { this, QStringLiteral("LabelOriginalSize") };
    Label LabelNewSize { this, QStringLiteral("LabelNewSize") };
    Label Label6 { this, QStringLiteral("Label6") };
    TextField Convert_FilterCropTop { this, QStringLiteral("Convert_FilterCropTop") };
    Label Label7 { this, QStringLiteral("Label7") };
    TextField Convert_FilterCropBottom { this, QStringLiteral("Convert_FilterCropBottom") };
    Label Label4 { this, QStringLiteral("Label4") };
    TextField Convert_FilterCropLeft { this, QStringLiteral("Convert_FilterCropLeft") };
    Label Label5 { this, QStringLiteral("Label5") };
    TextField Convert_FilterCropRight { this, QStringLiteral("Convert_FilterCropRight") };
    HUDLine HUDLine3 { this, QStringLiteral("HUDLine3") };
    HUDLine HUDLine4 { this, QStringLiteral("HUDLine4") };
    HUDLine HUDLine5 { this, QStringLiteral("HUDLine5") };
    HUDLine HUDLine6 { this, QStringLiteral("HUDLine6") };
    Canvas CanvasDisplay { this, QStringLiteral("CanvasDisplay") };
    HUDLine HUDLine7 { this, QStringLiteral("HUDLine7") };
    PushButton ButtonPreview { this, QStringLiteral("ButtonPreview") };
    HUDLine HUDLine8 { this, QStringLiteral("HUDLine8") };
    CheckBox Convert_FilterCropHideRaster { this, QStringLiteral("Convert_FilterCropHideRaster") };
    PopupMenu PopupMenuRasterSize { this, QStringLiteral("PopupMenuRasterSize") };
    Label Label14 { this, QStringLiteral("Label14") };
    ContainerSlider ContainerSlider3 { this, QStringLiteral("ContainerSlider3") };
    // What runs in the background ("Detecting borders...", "No borders
    // found."), and the button that ends the detection.
    Label LabelStatus { this, QStringLiteral("LabelStatus") };
    PushButton ButtonCancelDetection { this, QStringLiteral("ButtonCancelDetection") };

    // ---- Loading ----
    // The crop half of the filter loader: the window edits filter `filter`
    // of `item` from now on, and its ten crop controls show that filter.
    // Runs with Properties::dontChange set, so nothing is stored back.
    void loadFilter(const BatchItem& item, Integer filter);
    const BatchItem& item() const { return m_target.item(); }
    Integer filterIndex() const { return m_filterIndex; }
    // The filter the window edits; none when its item no longer holds it.
    FilterObject* editedFilter() const;
    // The edited filter when a change is to be stored (none under
    // Properties::dontChange); it counts in the output from now on.
    FilterObject* storeTarget() const;

    // ---- Frames (background; the answer lands later on the main thread) ----
    // Fetches the frame at `timeCode` (the item's cached one when it has
    // it); when it comes the crop rectangle is placed from the edge fields.
    // False when there is nothing to grab (no item, source or ffmpeg).
    bool getMovieImage();
    // Places the crop rectangle from the edge fields; with `reloadFrame`
    // the frame is fetched first and the timeline set up for the item.
    void updateDisplay(bool reloadFrame);
    // The automatic modes: detects the borders unless the item's are known,
    // writes the mode's margins into the edge fields, then (window shown)
    // renders the cropped preview.
    void UpdateCustomCropsizeFields(int mode);
    void createCropPreview();
    void updateNewSizeLabel();
    bool detecting() const { return m_detection.running(); }
    // The last border report of the item's own detection settings.
    const CropDetection::Report& lastDetection() const { return m_globalReport; }

    // ---- Handlers ----
    void PopupMenu4_Change();
    void Convert_FilterAutoCropTypes_Change();
    void Convert_FilterCropModulus_Change();
    void Convert_FilterSquarePixelMode_Change();
    void Convert_FilterCropRescale_ValueChanged();
    void Convert_FilterAutoCropThreshold_valueChanged();
    void Convert_FilterAutoCropReset_valueChanged();
    // An edge field's typing ended (Return, Tab, focus lost): its text
    // becomes the whole number stored, and a kept size left odd loses one
    // more pixel on that side.
    void edgeFieldFinished(TextField& field);
    void ContainerSlider3_TimeChanged();
    void ContainerSlider3_MouseRelease();
    bool ButtonPreview_MouseDown();

    // ---- The canvas ----
    static constexpr int kHandle = 12;
    enum class Grab { None, TopLeft, TopRight, BottomLeft, BottomRight, Whole };
    enum class Pointer { Arrow, Finger, OpenHand };
    // The canvas's size as the view lays it out; the picture is fitted into
    // it and the rectangle placed again.
    void setCanvasSize(int width, int height);
    QSize canvasSize() const { return m_canvas; }
    bool CanvasDisplay_MouseDown(int x, int y);
    void CanvasDisplay_MouseDrag(int x, int y);
    void CanvasDisplay_MouseUp(int x, int y);
    void CanvasDisplay_MouseMove(int x, int y);
    void CanvasDisplay_MouseExit();
    Pointer pointer() const { return m_pointer; }

    // What the canvas paints: the picture in `pictureRect`, and in manual
    // mode the crop rectangle, its handles, the dimmed bands around it and
    // the raster lines.
    struct Paint {
        QRect pictureRect;
        bool cropShown = false;
        QRect rectangle;
        QRect handles[4]; // top-left, top-right, bottom-right, bottom-left
        QRect bands[4]; // above, below, left, right
        QVector<QLineF> raster;
    };
    Paint paint() const;

    // ---- State ----
    QImage OriginalMovieImage; // the frame at square pixels, full size
    QImage MovieImage; // what the canvas shows: the frame or the cropped preview
    QRect drawRectangle; // the crop rectangle on the canvas
    QRect RectTL, RectTR, RectBL, RectBR;
    QRect RecBounderies; // the picture's area on the canvas
    Grab DraggingRect = Grab::None;
    bool draggingWholeRect = false;
    QPoint MousePosition { -1, -1 };
    QPoint MouseOffset;
    bool handlesPlaced = false;
    // The position of the frame shown, in seconds as decimal text; empty
    // stands for the start.
    QString timeCode;

    static QString detectingText() { return QStringLiteral("Detecting borders..."); }
    static QString noBordersText() { return QStringLiteral("No borders found."); }
    // ffmpeg's longest detection run before it is ended.
    static constexpr int kDetectionLimitMs = 120000;

protected:
    void Event_Open() override;
    bool closeRequested(bool appQuitting) override;

private:
    struct DetectionAnswer;
    int mode() const { return Convert_FilterAutoCropTypes.SelectedRowIndex(); }
    int modulus() const;
    bool squarePixels() const { return Convert_FilterSquarePixelMode.SelectedRowIndex() == 0; }
    QString program() const;
    double seconds() const;
    void applyModeEnabling();
    void redetect();
    void frameArrived(const QImage& frame);
    void previewArrived(const QImage& picture);
    void fitPicture();
    void placeFromFields();
    void writeFieldsFromRectangle();
    void setEdges(const RectGeometry::Margins& edges);
    RectGeometry::Margins edges() const;
    void storeEdge(TextField& field);
    void placeEdge(TextField& field);
    void detectionEnded(const EditorTarget::Ticket& ticket, int mode, bool fields, const DetectionAnswer& answer);
    void timeToPicture();
    void initialiseStrip();

    EditorTarget m_target;
    Integer m_filterIndex = -1;
    EditorFrames m_frames { m_target };
    FrameRequest m_preview;
    LongRun m_detection;
    std::shared_ptr<std::atomic_bool> m_detectionCancel;
    CropDetection::Report m_globalReport;
    bool m_globalKnown = false;
    bool m_detectAgain = false;
    quint64 m_globalGeneration = 0;
    QSize m_canvas { 731, 645 };
    Pointer m_pointer = Pointer::Arrow;
    QRect m_wholeStart; // the rectangle a whole-rectangle drag moves
    // A resize that has come to rest renders the cropped preview anew at the
    // canvas's new width.
    Timer m_resizedLater { nullptr, QString(), 300, TimerMode::Off };
};
