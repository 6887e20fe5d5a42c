#pragma once

// The colour adjustment window. Besides the shared instance, each batch item
// may have its own, held in the item's ColorAdjustmentWindow; that is why the
// window is also a QObject. Its "Preview" button reads "Stop" while its
// preview starts or runs, and the preview then starts at the position of its
// timeline.
//
// The window edits one filter of one item, set when it opens for it; its
// edits go there even when another item is selected meanwhile.
//
// The preview: a base frame of the item's source at the slider's time, made
// by ffmpeg at the canvas's width into a file of this window in the
// program's temporary folder, and the adjustments applied to it by ffmpeg
// (ColourPreviewChain, ColourPreviewRenderer) after every change, from the
// values as they are when the change is made.

#include "forms/kit/Canvas.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ContainerSlider.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/SliderHUDCenter.h"
#include "forms/tools/editors/ColourPreviewChain.h"
#include "forms/tools/editors/ColourPreviewRenderer.h"
#include "forms/tools/editors/CurvesEditor.h"
#include "model/batchObject.h"

#include <QImage>
#include <QObject>

#include <memory>

class FilterObject;

class WindowColorAdjustments : public QObject, public FormWindow {
    Q_OBJECT

public:
    WindowColorAdjustments();
    ~WindowColorAdjustments() override;

    // Prepares the shown window for its item: a new preview, the source's
    // colour space recognised, the time slider on frame 1 (which makes the
    // base frame and the first render).
    void Initialise();

    // The filter the window edits: `filterIndex` of the item's filters. Its
    // values are loaded into the controls, stored nowhere.
    void setEditedFilter(const BatchItem& item, qint64 filterIndex);
    // The edited filter while its item and the filter still exist.
    FilterObject* editedFilter() const;
    // Hands a filter's saved curves to the curves editor, as loading the
    // filter into the windows does; raises nothing.
    void loadCurvesFrom(const FilterObject& filter);
    // Every control from a filter's values (the loader's half); raises no
    // store.
    void loadFrom(const FilterObject& filter);

    Label Label1 { this, QStringLiteral("Label1") };
    SliderHUDCenter ImageBrightness { this, QStringLiteral("ImageBrightness") };
    SliderHUDCenter ImageContrast { this, QStringLiteral("ImageContrast") };
    SliderHUDCenter ImageSaturation { this, QStringLiteral("ImageSaturation") };
    SliderHUDCenter ImageGamma { this, QStringLiteral("ImageGamma") };
    SliderHUDCenter ImageVibrance { this, QStringLiteral("ImageVibrance") };
    SliderHUDCenter ImageShadows { this, QStringLiteral("ImageShadows") };
    SliderHUDCenter ImageBlack { this, QStringLiteral("ImageBlack") };
    SliderHUDCenter ImageWhite { this, QStringLiteral("ImageWhite") };
    SliderHUD ImageTemperature { this, QStringLiteral("ImageTemperature") };
    SliderHUDCenter ImageColorLevelR { this, QStringLiteral("ImageColorLevelR") };
    SliderHUDCenter ImageColorLevelG { this, QStringLiteral("ImageColorLevelG") };
    SliderHUDCenter ImageColorLevelB { this, QStringLiteral("ImageColorLevelB") };

    // The tone curves: the channel popup above the editor ("Luminance",
    // "RGB", "Red", "Green", "Blue"), the editor and its "CLR" button, which
    // puts the chosen channel back to the straight curve.
    PopupMenu PopupMenuCurvesEditor { this, QStringLiteral("PopupMenuCurvesEditor") };
    myCanvasCurvesEditor myCanvasCurvesEditor1 { this, QStringLiteral("myCanvasCurvesEditor1") };
    PushButton PushButton1 { this, QStringLiteral("PushButton1") };

    SliderHUDCenter ImageVignette { this, QStringLiteral("ImageVignette") };
    CheckBox ImageVignetteFlicker { this, QStringLiteral("ImageVignetteFlicker") };
    SliderHUDCenter ImageUnsharp { this, QStringLiteral("ImageUnsharp") };
    SliderHUD ImageNoise { this, QStringLiteral("ImageNoise") };
    SliderHUDCenter ImageRotate { this, QStringLiteral("ImageRotate") };
    Label Label2 { this, QStringLiteral("Label2") };
    PopupMenu PopupMenuColorSpaceIN { this, QStringLiteral("PopupMenuColorSpaceIN") };
    Label Label3 { this, QStringLiteral("Label3") };
    PopupMenu PopupMenuColorspaceOUT { this, QStringLiteral("PopupMenuColorspaceOUT") };
    Label Label4 { this, QStringLiteral("Label4") };
    PopupMenu PopupMenuLUTS { this, QStringLiteral("PopupMenuLUTS") };
    PushButton ButtonPreview { this, QStringLiteral("ButtonPreview") };
    // "Compare": the unadjusted frame while it is held down.
    PushButton PushButton4 { this, QStringLiteral("PushButton4") };
    // "Reset": every adjustment back to neutral.
    PushButton PushButton3 { this, QStringLiteral("PushButton3") };
    ContainerSlider ContainerSlider2 { this, QStringLiteral("ContainerSlider2") };
    Canvas CanvasPreview { this, QStringLiteral("CanvasPreview") };

    // The unadjusted base frame, the latest adjusted picture, and which the
    // canvas shows.
    QImage originalPic;
    QImage previewPic;
    double previewRatio = 0;
    bool showOriginal = false;

    // The position of the timeline in seconds, as decimal text.
    QString timeCode;

    // The canvas's width as the view lays it out; a new width makes a new
    // base frame.
    void setCanvasPreviewWidth(int width);
    int canvasPreviewWidth() const { return m_canvasWidth; }

    // The values of the controls now, as the renderer takes them.
    ColourPreviewChain::Values snapshot() const;
    // This window's base frame file.
    const QString& baseFramePath() const { return m_baseFrame; }
    // The base frame of the item's source at `time` seconds: asked of ffmpeg;
    // the render follows once it is there. False without ffmpeg or source.
    bool createPreviewBaseImage(const QString& time);
    // ffmpeg's arguments for the base frame.
    static QStringList baseFrameArguments(
        const QString& time, const QString& source, const QString& scanType, int width, const QString& file);
    // Starts a render of the controls' values (the newest wins).
    void startPreview();
    bool previewBusy() const { return m_renderer.running() || m_baseFrameRunning != nullptr; }
    int rendersStarted() const { return m_renderer.started(); }

    void PushButton4_MouseDown();
    void PushButton4_MouseUp();
    void PushButton3_Pressed();
    void ContainerSlider2_TimeChanged();
    // The release of the time slider: the frame at the new time, and a
    // running playback preview restarted there.
    void ContainerSlider2_MouseRelease();
    // The Preview button: plays the item, silent, from `timeCode` in the
    // preview player; true when the built-in player handled the press.
    bool ButtonPreview_MouseDown();

protected:
    bool closeRequested(bool appQuitting) override;

private:
    void curvesChanged();
    void sliderChanged(SliderControl& slider);
    void storeIfChanging(const std::function<void(FilterObject&)>& store);

    std::weak_ptr<batchObject> m_item;
    qint64 m_filterIndex = -1;
    int m_canvasWidth = 986;
    QString m_baseFrame;
    std::unique_ptr<QObject> m_baseFrameRunning;
    ColourPreviewRenderer m_renderer;
};
