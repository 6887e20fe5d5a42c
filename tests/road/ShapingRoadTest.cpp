// The shaping road through the real program, as a new user goes: two clips
// are imported (one with six audio channels, a subtitle file beside the
// first), the first gets the MP4 target from its target menu, H.265 at
// 640x360 and a rate factor of 28 in the video window, AAC at 128 kb/s in
// stereo in the audio window, a Scale and a Draw Text filter from the filter
// button, the subtitle file as a soft stream, a title and two chapters; its
// settings are saved as the user preset "Road test", which the second item
// then takes from its own target menu. Convert, and ffprobe judges both
// outputs. Every window opened on the way is photographed into the build
// folder.

#include "road/RoadSupport.h"

#include "app/KivosetApplication.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Road;

namespace {

const QString kTitle = QStringLiteral("A road through Kivoset");
const QString kDrawnText = QStringLiteral("Don't stop: 100%");
const QString kPresetName = QStringLiteral("Road test");

template <typename T>
T* child(QWidget* window, const QString& name)
{
    T* found = window ? window->findChild<T*>(name) : nullptr;
    EXPECT_NE(found, nullptr) << "no " << name.toStdString();
    return found;
}

// The control of the page the window shows, once it shows.
template <typename T>
T* shownChild(QWidget* window, const QString& name)
{
    T* found = child<T>(window, name);
    EXPECT_TRUE(found && waitFor([&] { return found->isVisible(); }, 10000)) << name.toStdString() << " does not show";
    return found;
}

// A settings window photographed once it has grown or shrunk to its page.
void photograph(QWidget* window, const QString& name)
{
    EXPECT_TRUE(waitFor(
        [&] { return window->findChildren<QVariantAnimation*>().isEmpty() && window->size() == window->minimumSize(); },
        10000))
        << name.toStdString();
    screenshot(window, name);
}

// Closes a settings window the way its close button does.
void closeWindow(QWidget* window)
{
    ASSERT_NE(window, nullptr);
    window->close();
    ASSERT_TRUE(waitFor([&] { return !window->isVisible(); }, 10000));
}

// Types `path` into a file dialog's name field and accepts it.
void answerFileDialog(QWidget* dialog, const QString& path, const QString& shotName)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    if (!files) {
        ADD_FAILURE() << "no file dialog but " << dialog->metaObject()->className();
        dialog->close();
        return;
    }
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) {
        ADD_FAILURE() << "the file dialog has no name field";
        files->reject();
        return;
    }
    screenshot(files, shotName);
    typeInto(name, path);
    auto* buttons = files->findChild<QDialogButtonBox*>();
    QPushButton* accept = buttons ? qobject_cast<QPushButton*>(buttons->buttons().value(0)) : nullptr;
    for (QAbstractButton* b : buttons ? buttons->buttons() : QList<QAbstractButton*>()) {
        if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
            accept = qobject_cast<QPushButton*>(b);
    }
    if (!accept) {
        ADD_FAILURE() << "the file dialog has no accept button";
        files->reject();
        return;
    }
    QTest::mouseClick(accept, Qt::LeftButton);
}

// Grey pixels of one frame at 0.5 s, scaled to 640x360.
QByteArray greyFrame(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-v", "error", "-ss", "0.5", "-i", path, "-frames:v", "1", "-vf", "scale=640:360", "-f", "rawvideo",
            "-pix_fmt", "gray", "-" });
    ffmpeg.waitForFinished(60000);
    return ffmpeg.readAllStandardOutput();
}

// The mean difference of two grey frames inside `area`.
double meanDifference(const QByteArray& a, const QByteArray& b, const QRect& area)
{
    if (a.size() != 640 * 360 || b.size() != 640 * 360)
        return -1;
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += std::abs(int(uchar(a[y * 640 + x])) - int(uchar(b[y * 640 + x])));
    return sum / (area.width() * area.height());
}

struct OutputFacts {
    QJsonObject format;
    QJsonObject video;
    QJsonObject audio;
    QJsonArray subtitles;
    QJsonArray chapters;
};

OutputFacts facts(const QString& path)
{
    const QJsonObject doc = probe(path,
        QStringLiteral("format=format_name,bit_rate:format_tags=title:stream=codec_type,codec_name,width,height,"
                       "channels,bit_rate:chapter=start_time,end_time"));
    OutputFacts result;
    result.format = doc.value(QStringLiteral("format")).toObject();
    for (const QJsonValue& value : doc.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QStringLiteral("codec_type")).toString();
        if (type == u"video")
            result.video = stream;
        else if (type == u"audio")
            result.audio = stream;
        else if (type == u"subtitle")
            result.subtitles.append(stream);
    }
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), { "-v", "error", "-show_chapters", "-of", "json", path });
    ffprobe.waitForFinished(30000);
    result.chapters
        = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object().value(QStringLiteral("chapters")).toArray();
    return result;
}

} // namespace

TEST(ShapingRoad, ChooseEditFilterSubtitleSavePresetAndConvert)
{
    const QString first = makeClip(QStringLiteral("first.mp4"), 1, QStringLiteral("320x240"), 6);
    const QString second = makeClip(QStringLiteral("second.mp4"), 1);
    const QString subtitleFile = clipsFolder() + QStringLiteral("/first.srt");
    {
        QFile srt(subtitleFile);
        ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
        srt.write("1\n00:00:00,000 --> 00:00:00,500\nThe first words\n\n2\n00:00:00,500 --> 00:00:01,000\n"
                  "The last words\n");
    }

    // 1. The program starts with both clips, a new user's first run. The
    // subtitle file beside the first makes the import ask what to do with
    // it, once the first-run window is done: the user adds it later.
    const auto asked = std::make_shared<bool>(false);
    onNextModal([asked](QWidget* dialog) {
        *asked = true;
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box) {
            ADD_FAILURE() << "the import asked with " << dialog->metaObject()->className();
            dialog->close();
            return;
        }
        screenshot(box, QStringLiteral("shaping-1-subtitle-question.png"));
        EXPECT_TRUE(box->text().contains(QStringLiteral("Associated subtitle file found"))) << box->text().toStdString();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == u"Ignore") {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "the question has no Ignore";
        box->close();
    });
    KivosetApplication program(QStringList { QStringLiteral("kivoset"), first, second });
    program.start();
    MainWindow* window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    MainWindowForm& form = window->form();
    ASSERT_NE(waitForWindow(QStringLiteral("WindowIntroduction")), nullptr);
    QTest::qWait(1500); // time for the import to reach the question
    EXPECT_FALSE(*asked) << "the question came over the first-run window";
    ASSERT_NO_FATAL_FAILURE(finishFirstRunWindow());
    ASSERT_TRUE(waitFor([&] { return Properties::batchList.size() == 2 && !Properties::isImportingFiles; }, 60000))
        << "listed: " << Properties::batchList.size();
    ASSERT_TRUE(*asked) << "the import did not ask about the subtitle file";
    const BatchItem item0 = Properties::batchList[0];
    const BatchItem item1 = Properties::batchList[1];
    EXPECT_TRUE(item0->EncodeSubtitleObjects.empty());
    QTest::qWait(1500); // the list page fades in

    auto* thickList = window->findChild<QAbstractItemView*>(QStringLiteral("NSTableViewThick"));
    ASSERT_NE(thickList, nullptr);
    auto* presetCanvas = window->findChild<QWidget*>(QStringLiteral("CanvasPreset"));
    ASSERT_NE(presetCanvas, nullptr);
    const auto selectRow = [&](int row) { selectItem(window, row); };
    const auto chooseTarget = [&](const QStringList& path, const QString& shot) {
        chooseInPopupMenu(window, path, shot);
        QTest::mouseClick(presetCanvas, Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
        QTest::qWait(300);
    };

    // 2. The first item's target menu: the MP4 container.
    ASSERT_NO_FATAL_FAILURE(selectRow(0));
    chooseTarget({ QStringLiteral("Containers/Format"), QStringLiteral("MP4 Container [.mp4]") },
        QStringLiteral("shaping-2-target-menu.png"));
    ASSERT_EQ(item0->EncodeContainer, "MP4");
    ASSERT_EQ(item0->EncodePresetName, "MP4 Container [.mp4]");

    // The video window from the sidebar's Edit: H.265, 640x360, rate factor 28.
    {
        QWidget* video = editFromSidebar(window, QStringLiteral("Video"), QStringLiteral("WindowVideoSettings"));
        ASSERT_NE(video, nullptr);
        ASSERT_NO_FATAL_FAILURE(chooseInCombo(child<QComboBox>(video, QStringLiteral("Convert_VideoCodec")),
            QStringLiteral("H265")));
        ASSERT_NO_FATAL_FAILURE(chooseInCombo(child<QComboBox>(video, QStringLiteral("VideoResolution")),
            QStringLiteral("Custom")));
        typeInto(child<QLineEdit>(video, QStringLiteral("VideoResolutionX")), QStringLiteral("640"));
        typeInto(child<QLineEdit>(video, QStringLiteral("VideoResolutionY")), QStringLiteral("360"));
        click(child<QRadioButton>(video, QStringLiteral("VideoMode2")));
        auto* crf = child<QSlider>(video, QStringLiteral("VideoCRFx265"));
        ASSERT_NE(crf, nullptr);
        ASSERT_TRUE(crf->isVisible() && crf->isEnabled());
        // The slider counts hundredths; an arrow key moves it by one whole
        // rate factor: Home, then 28 steps to the right.
        QTest::mouseClick(crf, Qt::LeftButton, Qt::NoModifier, QPoint(crf->width() / 2, crf->height() / 2));
        QTest::keyClick(crf, Qt::Key_Home);
        for (int i = 0; i < 28; ++i)
            QTest::keyClick(crf, Qt::Key_Right);
        ASSERT_EQ(crf->value(), 2800);
        photograph(video, QStringLiteral("shaping-3-video-window.png"));
        closeWindow(video);
        const VideoObject& stream = *item0->EncodeVideoStreamsObjects.at(0);
        EXPECT_EQ(stream.codec, "H265");
        EXPECT_EQ(stream.resolutionX, "640");
        EXPECT_EQ(stream.resolutionY, "360");
        EXPECT_EQ(stream.videomode, 2);
        EXPECT_EQ(stream.CRFx265, 2800);
    }

    // The audio window: AAC, 128 kb/s, stereo.
    {
        QWidget* audio = editFromSidebar(window, QStringLiteral("Audio"), QStringLiteral("WindowAudioSettings"));
        ASSERT_NE(audio, nullptr);
        ASSERT_NO_FATAL_FAILURE(
            chooseInCombo(child<QComboBox>(audio, QStringLiteral("Convert_AudioCodec")), QStringLiteral("AAC")));
        ASSERT_NO_FATAL_FAILURE(
            chooseInCombo(child<QComboBox>(audio, QStringLiteral("Convert_AudioBitrate")), QStringLiteral("128")));
        ASSERT_NO_FATAL_FAILURE(chooseInCombo(
            child<QComboBox>(audio, QStringLiteral("Convert_AudioChannels")), QStringLiteral("Stereo")));
        photograph(audio, QStringLiteral("shaping-4-audio-window.png"));
        closeWindow(audio);
        const AudioObject& stream = *item0->EncodeAudioStreamsObjects.at(0);
        EXPECT_TRUE(stream.codec.startsWith(QStringLiteral("AAC"))) << stream.codec.toStdString();
        EXPECT_TRUE(stream.bitrate.startsWith(QStringLiteral("128"))) << stream.bitrate.toStdString();
        EXPECT_EQ(stream.channels, "Stereo");
    }

    // 3. A Scale and a Draw Text filter from the filter button; each opens
    // the filter window on its page.
    QWidget* filters = nullptr;
    {
        chooseInPopupMenu(window,
            { QStringLiteral("Add Video Filter"), QStringLiteral("Scale"), QStringLiteral("Scale") },
            QStringLiteral("shaping-5-filter-menu.png"));
        clickAddButton(window, 4);
        filters = waitForWindow(QStringLiteral("WindowFilterSettings"));
        ASSERT_NE(filters, nullptr);
        ASSERT_EQ(item0->EncodeFilterObjects.size(), 1u);
        typeInto(child<QLineEdit>(filters, QStringLiteral("Convert_FilterScaleWidth")), QStringLiteral("640"));
        typeInto(child<QLineEdit>(filters, QStringLiteral("Convert_FilterScaleHeight")), QStringLiteral("360"));
        photograph(filters, QStringLiteral("shaping-6-scale-filter.png"));
        EXPECT_EQ(item0->EncodeFilterObjects[0]->filterType, "Scale");
        EXPECT_EQ(item0->EncodeFilterObjects[0]->ScaleWidth, 640);
        EXPECT_EQ(item0->EncodeFilterObjects[0]->ScaleHeight, 360);

        chooseInPopupMenu(window,
            { QStringLiteral("Add Video Filter"), QStringLiteral("Draw"), QStringLiteral("Draw Text") },
            QStringLiteral("shaping-7-filter-menu-draw.png"));
        clickAddButton(window, 4);
        ASSERT_TRUE(waitFor([&] { return item0->EncodeFilterObjects.size() == 2; }, 10000));
        filters = waitForWindow(QStringLiteral("WindowFilterSettings"));
        ASSERT_NE(filters, nullptr);
        auto* text = shownChild<QPlainTextEdit>(filters, QStringLiteral("Convert_FilterDrawTextText"));
        ASSERT_TRUE(text && text->isVisible());
        typeInto(text, kDrawnText);
        photograph(filters, QStringLiteral("shaping-8-draw-text-filter.png"));
        closeWindow(filters);
        const FilterObject& drawText = *item0->EncodeFilterObjects[1];
        EXPECT_EQ(drawText.filterType, "Draw Text");
        EXPECT_EQ(drawText.DrawTextText, kDrawnText);
    }

    // The subtitle file as a soft stream: the subtitle button's menu, then
    // the subtitle page's Set Subtitle.
    {
        chooseInPopupMenu(window, { QStringLiteral("Soft Subtitles") }, QStringLiteral("shaping-9-subtitle-menu.png"));
        clickAddButton(window, 3);
        QWidget* settings = waitForWindow(QStringLiteral("WindowSettings"));
        ASSERT_NE(settings, nullptr);
        ASSERT_EQ(item0->EncodeSubtitleObjects.size(), 1u);
        onNextModal([&](QWidget* dialog) {
            answerFileDialog(dialog, subtitleFile, QStringLiteral("shaping-10-subtitle-file-dialog.png"));
        });
        auto* setSubtitle = child<QPushButton>(settings, QStringLiteral("PushButton1"));
        click(setSubtitle);
        ASSERT_TRUE(waitFor([&] { return item0->EncodeSubtitleObjects[0]->ExternalSoftSubtitleFile.path() == subtitleFile; },
            20000))
            << item0->EncodeSubtitleObjects[0]->ExternalSoftSubtitleFile.path().toStdString();
        EXPECT_EQ(item0->EncodeSubtitleObjects[0]->Type, "Soft");
        EXPECT_TRUE(item0->EncodeSubtitleObjects[0]->SoftUseExternalFile);
        photograph(settings, QStringLiteral("shaping-11-soft-subtitle.png"));
        closeWindow(settings);
    }

    // 4. The title on the metadata page, and two chapters on the item
    // settings window's chapter page.
    {
        clickAddButton(window, 5);
        QWidget* metadata = editFromSidebar(window, QStringLiteral("Metadata"), QStringLiteral("WindowFilterSettings"));
        ASSERT_NE(metadata, nullptr);
        auto* title = shownChild<QLineEdit>(metadata, QStringLiteral("Convert_MetadataTitle"));
        ASSERT_TRUE(title && title->isVisible());
        typeInto(title, kTitle);
        photograph(metadata, QStringLiteral("shaping-12-metadata.png"));
        closeWindow(metadata);
        ASSERT_EQ(item0->EncodeMetadataObjects.size(), 1u);
        EXPECT_EQ(item0->EncodeMetadataObjects[0]->Title, kTitle);

        clickAddButton(window, 7);
        QWidget* chapters = editFromSidebar(window, QStringLiteral("Chapters"), QStringLiteral("WindowSettings"));
        ASSERT_NE(chapters, nullptr);
        auto* list = shownChild<QTreeWidget>(chapters, QStringLiteral("Convert_ChapterListbox"));
        ASSERT_TRUE(list && list->isVisible());
        auto* plus = child<QPushButton>(chapters, QStringLiteral("Canvas1"));
        click(plus);
        ASSERT_TRUE(waitFor([&] { return list->topLevelItemCount() == 1; }, 10000));
        click(plus);
        ASSERT_TRUE(waitFor([&] { return list->topLevelItemCount() == 2; }, 10000));
        photograph(chapters, QStringLiteral("shaping-13-chapters.png"));
        closeWindow(chapters);
        ASSERT_EQ(item0->EncodeChaptersObjects.size(), 1u);
        EXPECT_TRUE(item0->EncodeChaptersObjects[0]->ChaptersCreateChapterMarkers);
    }

    // 5. The settings become the user preset "Road test" through the save
    // button beside the preset box; the second item takes it from its menu.
    {
        onNextModal([&](QWidget* dialog) {
            answerFileDialog(dialog, kPresetName, QStringLiteral("shaping-14-save-preset.png"));
        });
        auto* save = window->findChild<QPushButton*>(QStringLiteral("PushButton3"));
        ASSERT_NE(save, nullptr);
        click(save);
        const QString presetFile = Paths::applicationDataFolder() + QLatin1Char('/') + kPresetName + ".prf";
        ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(presetFile); }, 20000)) << presetFile.toStdString();
        EXPECT_EQ(item0->EncodePresetName, kPresetName);
        screenshot(window, QStringLiteral("shaping-15-preset-saved.png"));

        ASSERT_NO_FATAL_FAILURE(selectRow(1));
        chooseTarget({ QStringLiteral("User Presets"), kPresetName }, QStringLiteral("shaping-16-user-preset-menu.png"));
        EXPECT_EQ(item1->EncodePresetName, kPresetName);
        EXPECT_EQ(item1->EncodeContainer, "MP4");
        ASSERT_FALSE(item1->EncodeVideoStreamsObjects.empty());
        EXPECT_EQ(item1->EncodeVideoStreamsObjects[0]->codec, "H265");
        EXPECT_EQ(item1->EncodeVideoStreamsObjects[0]->CRFx265, 2800);
        ASSERT_FALSE(item1->EncodeAudioStreamsObjects.empty());
        EXPECT_EQ(item1->EncodeAudioStreamsObjects[0]->channels, "Stereo");
        ASSERT_EQ(item1->EncodeMetadataObjects.size(), 1u);
        EXPECT_EQ(item1->EncodeMetadataObjects[0]->Title, kTitle);
        // The filters travel with the preset.
        ASSERT_EQ(item1->EncodeFilterObjects.size(), 2u);
        EXPECT_EQ(item1->EncodeFilterObjects[1]->DrawTextText, kDrawnText);
    }

    // 6. Convert.
    ASSERT_TRUE(convertAll(window, 100000));
    screenshot(window, QStringLiteral("shaping-17-converted.png"));

    for (const BatchItem& item : { item0, item1 }) {
        const QString output = item->outputFile.path();
        SCOPED_TRACE(output.toStdString() + "\n" + item->encode_FFmpegCommandLine.toStdString());
        ASSERT_TRUE(item->runSnapshot().IsConverted) << item->runSnapshot().StatusText.toStdString();
        ASSERT_TRUE(QFileInfo(output).isFile());
        EXPECT_TRUE(output.endsWith(QStringLiteral(".mp4")));
        const OutputFacts out = facts(output);
        EXPECT_TRUE(out.format.value(QStringLiteral("format_name")).toString().contains(QStringLiteral("mp4")));
        EXPECT_EQ(out.video.value(QStringLiteral("codec_name")).toString(), "hevc");
        EXPECT_EQ(out.video.value(QStringLiteral("width")).toInt(), 640);
        EXPECT_EQ(out.video.value(QStringLiteral("height")).toInt(), 360);
        // A rate factor, not a bitrate: x265 writes its settings into the stream.
        EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(QStringLiteral("-crf 28")));
        EXPECT_FALSE(item->encode_FFmpegCommandLine.contains(QStringLiteral("-b:v")));
        QFile bytes(output);
        ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
        const QByteArray content = bytes.readAll();
        EXPECT_TRUE(content.contains("rc=crf") && content.contains("crf=28.0"));
        EXPECT_EQ(out.audio.value(QStringLiteral("codec_name")).toString(), "aac");
        EXPECT_EQ(out.audio.value(QStringLiteral("channels")).toInt(), 2);
        EXPECT_NEAR(out.audio.value(QStringLiteral("bit_rate")).toString().toDouble(), 128000, 30000);
        EXPECT_EQ(out.format.value(QStringLiteral("tags")).toObject().value(QStringLiteral("title")).toString(), kTitle);
        // The text is drawn at the top left, where a frame of the source
        // scaled alike is plain.
        const QByteArray drawn = greyFrame(output);
        const QByteArray unfiltered = greyFrame(item->sourcePath.path());
        const double textArea = meanDifference(drawn, unfiltered, QRect(0, 0, 160, 20));
        const double elsewhere = meanDifference(drawn, unfiltered, QRect(240, 160, 160, 20));
        EXPECT_GT(textArea, 20) << "no text where it is drawn";
        EXPECT_GT(textArea, 3 * elsewhere) << textArea << " against " << elsewhere;
    }

    // The first output holds the subtitle file and the two chapters: a
    // preset carries neither, as both belong to their item.
    const OutputFacts out0 = facts(item0->outputFile.path());
    ASSERT_EQ(out0.subtitles.size(), 1);
    EXPECT_EQ(out0.subtitles[0].toObject().value(QStringLiteral("codec_name")).toString(), "mov_text");
    EXPECT_EQ(out0.chapters.size(), 2);
    const OutputFacts out1 = facts(item1->outputFile.path());
    EXPECT_EQ(out1.subtitles.size(), 0);
    EXPECT_EQ(out1.chapters.size(), 0);
}

int main(int argc, char** argv) { return Road::runTests(argc, argv); }
