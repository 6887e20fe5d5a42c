// The hardware page of the advanced settings window in Qt, in the light and
// the dark look, for a program that lists every method on a machine without
// a render node: the rows the machine cannot use are disabled in the popups,
// the notes say why, and the VideoToolbox and CoreAudio rows are hidden with
// their captions. A picture of the page goes into the build folder.

#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/Properties.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/settings/SettingsViewFixture.h"
#include "ui/settings/SettingsWindowView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

class AdvancedHardwarePageViewTest : public SettingsViewFixture {
protected:
    void SetUp() override
    {
        SettingsViewFixture::SetUp();
        Properties::ffmpegEncoders = { "libx264", "h264_vaapi", "hevc_vaapi", "h264_qsv", "hevc_qsv", "h264_nvenc",
            "hevc_nvenc" };
        Properties::ffmpegHwaccels = { "vdpau", "cuda", "vaapi", "qsv" };
        Properties::nvidiaDevicePresent = true;
    }
};

} // namespace

TEST_P(AdvancedHardwarePageViewTest, UnusableMethodsAreDisabledAndNamedAndVideoToolboxIsHidden)
{
    auto& form = FormWindow::instance<WindowAdvancedSettings>();
    form.show();
    QWidget* view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    auto* pages = view->findChild<QStackedWidget*>(QStringLiteral("AdvancedPanel"));
    ASSERT_TRUE(pages);
    for (int row = 0; row < int(WindowAdvancedSettings::pageSelections().size()); ++row) {
        if (WindowAdvancedSettings::pageSelections()[size_t(row)].page == 15)
            form.AdvancedPageSelector.setSelectedRowIndex(row);
    }
    QCoreApplication::processEvents();
    QWidget* page = pages->currentWidget();
    ASSERT_EQ(pages->currentIndex(), 15);

    auto* encoding = page->findChild<QComboBox*>(QStringLiteral("VideoHWEncodeMethod"));
    ASSERT_TRUE(encoding);
    auto* model = qobject_cast<QStandardItemModel*>(encoding->model());
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->item(0)->isEnabled());
    EXPECT_FALSE(model->item(1)->isEnabled()) << "VAAPI needs a render node";
    EXPECT_FALSE(model->item(2)->isEnabled()) << "QSV needs a render node";
    EXPECT_TRUE(model->item(3)->isEnabled());

    auto* note = page->findChild<QLabel*>(QStringLiteral("VideoHWEncodeNote"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QStringLiteral("VAAPI: no render node under /dev/dri")));

    // The hidden rows take their captions with them.
    QStringList captions;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (label->isVisible())
            captions << label->text();
    }
    for (const char* hidden : { "Profile", "H264 coder", "AAC mode", "AAC quality vs speed",
             "Compression quality for the alpha" })
        EXPECT_FALSE(captions.contains(QLatin1String(hidden))) << hidden;
    for (const char* shown : { "Hardware Accelerated Decoding", "Hardware Accelerated Encoding", "Decoding through",
             "H.264 and H.265 through" })
        EXPECT_TRUE(captions.contains(QLatin1String(shown))) << shown;

    QCoreApplication::processEvents();
    page->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/advanced-hardware-%1.png").arg(look()));
}

INSTANTIATE_TEST_SUITE_P(Looks, AdvancedHardwarePageViewTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });
