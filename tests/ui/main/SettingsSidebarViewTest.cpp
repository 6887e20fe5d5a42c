// The sidebar in Qt follows the rows of the headless sidebar: one header
// widget per row, with the row's title and the controls it shows, rebuilt
// when a section is added or removed, also by the row's own cross.

#include "codecsetup/setCodecWindows.h"
#include "core/FFmpegCapabilities.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "ui/main/SettingsSidebarView.h"

#include <QApplication>
#include <algorithm>
#include <QPoint>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class SettingsSidebarViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        setCodecWindows::install();
        // Every codec of the container, whatever an earlier probe listed.
        FFmpegCapabilities::setEncoders({});
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        m_item = std::make_shared<batchObject>();
        m_item->EncodeContainer = QStringLiteral("MOV");
        m_item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        m_item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        m_item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        m_item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
        m_item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        m_item->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("AAC");
        Properties::batchList = { m_item };
        Properties::selectedBatch = 0;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static QStringList titles(const QWidget& view)
    {
        QStringList texts;
        for (const QLabel* label : view.findChildren<QLabel*>(QStringLiteral("HeaderTitle")))
            texts << label->text();
        return texts;
    }

    BatchItem m_item;
};

} // namespace

TEST_F(SettingsSidebarViewTest, HeaderWidgetsFollowTheRows)
{
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    main.populateSettingsListbox();
    SettingsSidebarView view(main.filterStackView);
    view.resize(280, 500);
    view.show();
    EXPECT_EQ(titles(view), (QStringList { "General Options", "Advanced Options", "Video (H264)", "Audio 1 (AAC)" }));
    const auto combos = view.findChildren<QComboBox*>(QStringLiteral("PopupMenuCodec"));
    ASSERT_EQ(combos.size(), 4);
    EXPECT_EQ(combos[2]->currentText(), "H264");
    EXPECT_EQ(combos[2]->count(), 34); // the MOV choices
    EXPECT_TRUE(combos[0]->isHidden());

    // A new section appears after the event loop's turn.
    m_item->EncodeSubtitleObjects.push_back(std::make_shared<SubtitleObject>());
    m_item->EncodeSubtitleObjects[0]->Type = QStringLiteral("Soft");
    main.populateSettingsListbox();
    QApplication::processEvents();
    EXPECT_EQ(titles(view).last(), "Subtitle 1 (Soft)");

    // The subtitle row's own cross removes it.
    const auto crosses = view.findChildren<QToolButton*>(QStringLiteral("removeButton"));
    ASSERT_EQ(crosses.size(), 5);
    QTest::mouseClick(crosses.last(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(m_item->EncodeSubtitleObjects.empty());
    EXPECT_EQ(titles(view).size(), 4);

    // Choosing a codec in a header's popup applies it and retitles the row.
    auto* videoCodec = view.findChildren<QComboBox*>(QStringLiteral("PopupMenuCodec")).at(2);
    videoCodec->setCurrentIndex(videoCodec->findText(QStringLiteral("H265")));
    QApplication::processEvents();
    EXPECT_EQ(m_item->EncodeVideoStreamsObjects[0]->codec, "H265");
    EXPECT_EQ(titles(view).at(2), "Video (H265)");

    QImage image(view.size(), QImage::Format_ARGB32);
    view.render(&image);
    image.save(QStringLiteral(KIVOSET_BINARY_DIR "/sidebar.png"));
}

// An import fills the sidebar again and again without a turn of the event
// loop; every row keeps its own header, in order, with its codec box, and
// the audio row's title is whole.
TEST_F(SettingsSidebarViewTest, RefillsWithoutATurnOfTheLoopKeepEachRowsOwnHeader)
{
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    main.populateSettingsListbox();
    SettingsSidebarView view(main.filterStackView);
    view.resize(280, 500);
    view.show();
    QApplication::processEvents();
    m_item->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("PCM_S16LE");
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        main.populateSettingsListbox();
        QList<QLabel*> labels = view.findChildren<QLabel*>(QStringLiteral("HeaderTitle"));
        labels.removeIf([&view](const QLabel* label) { return !label->isVisibleTo(&view); });
        std::sort(labels.begin(), labels.end(), [&view](const QLabel* a, const QLabel* b) {
            return a->mapTo(&view, QPoint()).y() < b->mapTo(&view, QPoint()).y();
        });
        QStringList shown;
        for (const QLabel* label : labels)
            shown << label->text();
        ASSERT_EQ(shown,
            (QStringList { "General Options", "Advanced Options", "Video (H264)", "Audio 1 (PCM_S16LE)" }));
        QList<QComboBox*> boxes = view.findChildren<QComboBox*>(QStringLiteral("PopupMenuCodec"));
        boxes.removeIf([&view](const QComboBox* box) { return !box->isVisibleTo(&view); });
        EXPECT_EQ(boxes.size(), 2);
    }
    QApplication::processEvents();
    view.grab().save(QStringLiteral(KIVOSET_BINARY_DIR "/sidebar-refilled.png"));
    for (const QLabel* label : view.findChildren<QLabel*>(QStringLiteral("HeaderTitle"))) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
}
