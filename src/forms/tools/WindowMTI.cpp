#include "forms/tools/WindowMTI.h"

#include "core/TextRules.h"
#include "forms/tools/MovieToImagesJob.h"
#include "model/Properties.h"

WindowMTI::WindowMTI()
    : FormWindow(QStringLiteral("WindowMTI"))
{
    setTitle(QStringLiteral("Export"));
    ResizeWindow(460, 320);
    LabelTitle.setText(QStringLiteral("Extract Images/Frames from movie file"));
    LabelFormat.setText(QStringLiteral("Image Format"));
    LabelSize.setText(QStringLiteral("Image Size"));
    LabelTimeFrame.setText(QStringLiteral("Time Frame"));
    LabelNumbering.setText(QStringLiteral("Sequential Numbering"));
    LabelX.setText(QStringLiteral("X"));

    imageFormat.setRows({ QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("BMP"), QStringLiteral("TIFF"),
        QStringLiteral("TIFF 16bit"), QStringLiteral("TIFF Uncompressed"), QStringLiteral("DPX"), QStringLiteral("SGI"),
        QStringLiteral("TGA 8bpp 24bit"), QStringLiteral("TGA Alpha Channel "),
        QStringLiteral("TGA 8bpp 24bit (without RLE encoding)"),
        QStringLiteral("TGA Alpha Channel  (without RLE encoding)") });
    imageFormat.setSelectedRowIndex(0);

    imageResolution.setRows({ QStringLiteral("Original"), QStringLiteral("240x160"), QStringLiteral("320x240"),
        QStringLiteral("480x272"), QStringLiteral("640x480"), QStringLiteral("720x480"), QStringLiteral("852x480"),
        QStringLiteral("1280x720"), QStringLiteral("1920x1080") });
    imageResolution.setSelectedRowIndex(0);
    imageResolution.setChangeHandler([this] { imageResolution_Change(); });

    imagesWidth.setMask(QStringLiteral("######"));
    imagesHeight.setMask(QStringLiteral("######"));
    imagesWidth.setEnabled(false);
    imagesHeight.setEnabled(false);

    imageFrames.setRows({ QStringLiteral("Every Frame"), QStringLiteral("x Frames"), QStringLiteral("Every x Seconds"),
        QStringLiteral("Only KeyFrames (I)"), QStringLiteral("Scene Select") });
    imageFrames.setSelectedRowIndex(0);

    imagesFramesSecs.setMask(QStringLiteral("#######"));
    imagesFramesSecs.focusLostHandler = [this] { imagesFramesSecs_FocusLost(); };

    QStringList numbering;
    for (int digits = 1; digits <= 20; ++digits)
        numbering << QLatin1Char('%') + QStringLiteral("%1d").arg(digits, 2, 10, QLatin1Char('0'));
    imageNumbering.setRows(numbering);
    imageNumbering.setSelectedRowIndex(5);

    imagesExportToFolder.setCaption(QStringLiteral("Export to folder"));
    MTIProgressBar.setMaximum(100);
    MTIProgressBar.setVisible(false);

    imageStartButton.setCaption(QStringLiteral("Extract"));
    imageStartButton.setChangeHandler([this] { imageStartButton_Pressed(); });
    imageStartButton1.setCaption(QStringLiteral("Close"));
    imageStartButton1.setChangeHandler([this] { imageStartButton1_Pressed(); });
}

void WindowMTI::showControls(bool enabled)
{
    m_controlsEnabled = enabled;
    for (Control* control : std::initializer_list<Control*> { &imageFormat, &imageResolution, &imagesWidth,
             &imagesHeight, &imageFrames, &imagesFramesSecs, &LabelFormat, &LabelSize, &LabelTimeFrame, &LabelX })
        control->setEnabled(enabled);
    // The size fields follow the size row: "Original" takes no numbers.
    if (enabled && imageResolution.SelectedRowIndex() == 0) {
        imagesWidth.setEnabled(false);
        imagesHeight.setEnabled(false);
    }
}

void WindowMTI::imageResolution_Change()
{
    const int row = imageResolution.SelectedRowIndex();
    if (row <= 0) {
        imagesWidth.setText(QString());
        imagesHeight.setText(QString());
        imagesWidth.setEnabled(false);
        imagesHeight.setEnabled(false);
        return;
    }
    const QStringList size = imageResolution.rowText(row).split(QLatin1Char('x'));
    imagesWidth.setText(size.value(0));
    imagesHeight.setText(size.value(1));
    imagesWidth.setEnabled(true);
    imagesHeight.setEnabled(true);
}

void WindowMTI::imagesFramesSecs_FocusLost()
{
    const QString text = imagesFramesSecs.text().trimmed();
    if (text.isEmpty() || TextRules::numberValue(text) < 1)
        imagesFramesSecs.setText(QStringLiteral("1"));
}

void WindowMTI::imageStartButton_Pressed()
{
    Properties::isMakeISOorMerging = false;
    if (Properties::batchList.isEmpty())
        return;
    const qint64 index = Properties::selectedBatch;
    if (index < 0 || index >= Properties::batchList.size())
        return;
    const BatchItem item = Properties::batchList.at(index);
    if (item->currentStatus() == batchObject::kStatusEncoding) {
        item->setStatus(batchObject::kStatusStopRequested);
        return;
    }
    // A second press while the export is still starting is no new export.
    if (item->isConverting())
        return;
    showControls(false);
    MTIEncodeFunctions::MTIstartEncoding(index);
}

void WindowMTI::imageStartButton1_Pressed()
{
    Properties::isMakeISOorMerging = false;
    close();
}
