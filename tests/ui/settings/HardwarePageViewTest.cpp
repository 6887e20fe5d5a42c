// The hardware page of the advanced window in Qt, light and dark: the
// VideoToolbox options show with their labels where this FFmpeg has
// VideoToolbox, and vanish with their labels where it has not. Pictures of
// both go into the build folder.

#include "forms/kit/FormWindow.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/kit/WindowViews.h"
#include "ui/settings/SettingsViewFixture.h"
#include "ui/settings/SettingsWindowView.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

class HardwarePageViewTest : public SettingsViewFixture {
protected:
    void SetUp() override
    {
        SettingsViewFixture::SetUp();
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        item->EncodeAdvancedObject.front()->EncodeOptionHWVTAlpha = 40;
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
    }
};

const char* const kCaptions[] { "Compression quality for the alpha", "Prioritize encoding speed", "Enable spatial AQ" };

} // namespace

TEST_P(HardwarePageViewTest, TheVideoToolboxOptionsShowWithTheirLabelsOnlyWithVideoToolbox)
{
    for (const bool videoToolbox : { false, true }) {
        SCOPED_TRACE(videoToolbox);
        Properties::hash265videotoolboxSupport = videoToolbox;
        auto& form = FormWindow::instance<WindowAdvancedSettings>();
        ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        form.show();
        form.AdvancedPageSelector.setString(QStringLiteral("Hardware Accelerated De/Encoding"));
        QCoreApplication::processEvents();
        QWidget* view = WindowViews::viewOf(form);
        ASSERT_TRUE(view);
        auto* pages = view->findChild<QStackedWidget*>(QStringLiteral("AdvancedPanel"));
        ASSERT_TRUE(pages);
        QWidget* page = pages->currentWidget();
        for (const char* caption : kCaptions) {
            bool shown = false;
            for (auto* label : page->findChildren<QLabel*>())
                shown = shown || (label->isVisible() && label->text() == QString::fromLatin1(caption));
            for (auto* widget : page->findChildren<QWidget*>()) {
                if (widget->isVisible() && widget->property("text").toString() == QString::fromLatin1(caption))
                    shown = true;
            }
            EXPECT_EQ(shown, videoToolbox) << caption;
        }
        page->grab().toImage().save(
            QStringLiteral(KIVOSET_BINARY_DIR "/advanced-hardware-%1-%2.png")
                .arg(videoToolbox ? QStringLiteral("videotoolbox") : QStringLiteral("none"), look()));
        form.hide();
        FormWindow::destroyAllInstances();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, HardwarePageViewTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Light" : "Dark"; });
