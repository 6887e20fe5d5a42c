// The details pane filled for a fixture item, and its no-selection paint.

#include "forms/main/ContainerDetails.h"
#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "model/Properties.h"
#include "support/TargetStreams.h"
#include "support/TestSupport.h"
#include "ui/main/DetailsPane.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class DetailsPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        ImagesArray::InitialiseImages();
        Kleuren::SetColors(true, 0);
    }
    void TearDown() override
    {
        pane.reset();
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Kleuren::resetToStartValues();
    }

    static ContainerDetails& form() { return FormWindow::instance<ContainerDetails>(); }

    QString text(const char* name) const
    {
        auto* label = pane->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing>");
    }

    QImage render(const QString& name)
    {
        QApplication::processEvents();
        const QImage image = pane->grab().toImage();
        image.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
        return image;
    }

    std::unique_ptr<DetailsPane> pane;
};

} // namespace

TEST_F(DetailsPaneTest, ShowsTheFactsOfTheSelectedItem)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("pane"));
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(folder + QStringLiteral("/holiday clip.mp4"));
    item->destinationPath = FileRef(folder);
    item->EncodeFileExtension = QStringLiteral(".mov");
    item->EncodePresetName = QStringLiteral("MOV Container [.mov]");
    item->PlayTime = QStringLiteral("00:00:01.00");
    item->Filesize = QStringLiteral("45.2 KB");
    item->VideoCodec = QStringLiteral("h264");
    item->VideoResolution = QStringLiteral("320x240");
    item->VideoFPS = QStringLiteral("25 fps");
    item->AudioCodec = QStringLiteral("aac");
    item->AudioSampleRate = QStringLiteral("48000 Hz");
    QImage picture(300, 224, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    item->screenshot = QVariant::fromValue(picture);
    auto video = std::make_shared<VideoObject>();
    video->codec = QStringLiteral("H265");
    video->resolution = QStringLiteral("Original");
    video->fps = QStringLiteral("Original");
    video->videomode = 2;
    video->CRFx265 = 2850;
    item->EncodeVideoStreamsObjects.push_back(video);
    auto audio = std::make_shared<AudioObject>();
    audio->codec = QStringLiteral("AAC");
    audio->channels = QStringLiteral("2");
    audio->sampelrate = QStringLiteral("Original");
    audio->bitrate = QStringLiteral("192 kb/s");
    item->EncodeAudioStreamsObjects.push_back(audio);
    Properties::batchList.append(item);
    Properties::selectedBatch = 0;

    pane = std::make_unique<DetailsPane>(form());
    pane->resize(1073, 420);
    pane->show();
    Functions::updateStatusDetailDisplay(0);

    EXPECT_EQ(text("LabelSourceFile"), folder + QStringLiteral("/holiday clip.mp4"));
    EXPECT_EQ(text("LabelDestinationFile"), QStringLiteral("holiday clip.mov"));
    EXPECT_EQ(text("LabelPlayTime"), QStringLiteral("00:00:01.00"));
    EXPECT_EQ(text("LabelVideo"), QStringLiteral("h264"));
    EXPECT_EQ(text("LabelSize"), QStringLiteral("320x240"));
    EXPECT_EQ(text("LabelExportVideoCodec"), QStringLiteral("H265"));
    EXPECT_EQ(text("LabelExportVideoFPS"), QStringLiteral("25fps"));
    EXPECT_EQ(text("LabelExportVideoBitrate"), QStringLiteral(" CRF 28.5"));
    EXPECT_EQ(text("LabelExportSamplerate"), QStringLiteral("48000Hz"));
    EXPECT_EQ(text("LabelExportAudioBitrate"), QStringLiteral("192kb/s"));
    EXPECT_EQ(text("Label10"), QStringLiteral("             Color Primaries:"));
    auto* start = pane->findChild<QPushButton*>(QStringLiteral("PushButtonDetailStart"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("Start"));
    EXPECT_FALSE(pane->findChild<QPushButton*>(QStringLiteral("ButtonFindConvertedFile"))->isVisible());
    // The middle values sit centred for the pane's width.
    EXPECT_EQ(pane->findChild<QLabel*>(QStringLiteral("LabelColorPrimaries"))->mapTo(pane.get(), QPoint(0, 0)).x(), 708);

    const QImage shot = render(QStringLiteral("details-pane-item.png"));
    EXPECT_EQ(shot.size(), QSize(1073, 420));
    // The screenshot is drawn at its own size from the canvas's corner.
    EXPECT_EQ(shot.pixelColor(13 + 150, 28 + 100), QColor(200, 40, 40));
}

TEST_F(DetailsPaneTest, NoSelectionPaintsTheMessageOnly)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(QStringLiteral("/tmp/a.mov"));
    Properties::batchList.append(item);
    Properties::selectedBatch = -1;
    pane = std::make_unique<DetailsPane>(form());
    pane->resize(1073, 420);
    pane->show();
    Functions::updateStatusDetailDisplay(-1);
    EXPECT_FALSE(pane->findChild<QWidget*>(QStringLiteral("GroupBox1"))->isVisible());
    const QImage empty = render(QStringLiteral("details-pane-empty.png"));
    // Something is drawn around the centre (the message), nothing in the corners.
    const QColor corner = empty.pixelColor(1060, 410);
    bool drawn = false;
    for (int x = 420; x < 650 && !drawn; ++x)
        for (int y = 235; y < 260 && !drawn; ++y)
            drawn = empty.pixelColor(x, y) != corner;
    EXPECT_TRUE(drawn);
}

TEST_F(DetailsPaneTest, CaptionsFitTheirTextsAndValuesEndBeforeTheNextCaption)
{
    // What the import writes for a 640x360 H.264/AAC clip, and a long path.
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(QStringLiteral("/home/someone/Videos/Holidays 2026/a rather long folder name/"
                                              "the day at the lake, second take.mp4"));
    item->EncodeFileExtension = QStringLiteral(".mov");
    item->EncodePresetName = QStringLiteral("MOV Container [.mov]");
    item->PlayTime = QStringLiteral("00:00:01.00");
    item->Filesize = QStringLiteral("103.78 KB");
    item->VideoCodec = QStringLiteral("H264 (HIGH)");
    item->VideoBitrate = QStringLiteral("740 KB/S");
    item->VideoResolution = QStringLiteral("640X360");
    item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 16:9");
    item->VideoFPS = QStringLiteral("25 FPS");
    item->VideoPixelFormat = QStringLiteral("YUV420P");
    item->ScanType = QStringLiteral("Progressive");
    item->VideoColorPrimaries = QStringLiteral("BT.709");
    item->VideoColorRange = QStringLiteral("Limited");
    item->VideoMatrixCoefficients = QStringLiteral("BT.709");
    item->VideoTransferCharacteristics = QStringLiteral("BT.709");
    item->AudioCodec = QStringLiteral("AAC (LC) (MP4A)");
    item->AudioBitrate = QStringLiteral("70 KB/S (DEFAULT)");
    item->AudioSampleRate = QStringLiteral("44100 HZ");
    item->AudioChannels = QStringLiteral("Mono");
    addH264AndAacTargets(*item);
    Properties::batchList.append(item);
    Properties::selectedBatch = 0;

    pane = std::make_unique<DetailsPane>(form());
    pane->show();
    Functions::updateStatusDetailDisplay(0);

    // The pane's size in the main window, the designed size and a wide one.
    for (const QSize size : { QSize(1073, 420), QSize(1148, 396), QSize(1500, 420) }) {
        SCOPED_TRACE(size.width());
        pane->resize(size);
        const QImage shot = render(QStringLiteral("details-pane-fit-%1.png").arg(size.width()));
        EXPECT_EQ(shot.size(), size);

        // Where each caption's text begins, in the pane.
        QHash<QString, int> textLeft;
        for (const ContainerDetails::CaptionRow& row : ContainerDetails::captionRows()) {
            SCOPED_TRACE(row.caption);
            auto* caption = pane->findChild<QLabel*>(QLatin1String(row.caption));
            ASSERT_NE(caption, nullptr);
            const QFontMetrics metrics(caption->font());
            EXPECT_GE(caption->width(), metrics.horizontalAdvance(caption->text()));
            EXPECT_TRUE(caption->alignment() & Qt::AlignRight);
            const QRect inPane(caption->mapTo(pane.get(), QPoint(0, 0)), caption->size());
            textLeft.insert(QLatin1String(row.caption),
                inPane.right() + 1 - metrics.horizontalAdvance(caption->text().trimmed()));
            // The text lies inside its group.
            const QWidget* group = caption->parentWidget();
            EXPECT_GE(caption->x() + caption->width() - metrics.horizontalAdvance(caption->text().trimmed()), 0);
            EXPECT_LE(caption->x() + caption->width(), group->width());
        }
        for (const ContainerDetails::CaptionRow& row : ContainerDetails::captionRows()) {
            SCOPED_TRACE(row.value);
            auto* value = pane->findChild<QLabel*>(QLatin1String(row.value));
            auto* caption = pane->findChild<QLabel*>(QLatin1String(row.caption));
            const QRect inPane(value->mapTo(pane.get(), QPoint(0, 0)), value->size());
            // Beside its own caption, before the next caption's text.
            EXPECT_GT(inPane.left(), caption->mapTo(pane.get(), QPoint(caption->width(), 0)).x());
            for (const ContainerDetails::CaptionRow& next : ContainerDetails::captionRows())
                if (next.group == row.group && next.row == row.row && next.column == row.column + 1)
                    EXPECT_LT(inPane.right(), textLeft.value(QLatin1String(next.caption)));
            EXPECT_LE(value->x() + value->width(), value->parentWidget()->width());
            // The facts of an ordinary clip are shown whole.
            EXPECT_GE(value->width(), QFontMetrics(value->font()).horizontalAdvance(value->text())) << value->text().toStdString();
        }
        // The path begins after the group's title and is cut at the pane's
        // right edge.
        auto* path = pane->findChild<QLabel*>(QStringLiteral("LabelSourceFile"));
        auto* source = pane->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
        EXPECT_GE(path->x(), source->x() + 8 + QFontMetrics(source->font()).horizontalAdvance(source->title()));
        EXPECT_LE(path->x() + path->width(), pane->width());
        // Buttons hold their captions.
        for (auto* button : pane->findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_GE(button->width(), button->sizeHint().width());
        }
    }
}
