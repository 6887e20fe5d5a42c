#include "forms/tools/WindowFFmpegPlayer.h"

#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/WindowPreview.h"
#include "model/Properties.h"

std::vector<PushButton*> WindowFFmpegPlayer::previewButtons(Integer itemIndex)
{
    std::vector<PushButton*> buttons;
    if (itemIndex >= 0 && itemIndex < Properties::batchList.size()) {
        if (auto* colour = Properties::batchList.at(itemIndex)->ColorAdjustmentWindow.as<WindowColorAdjustments>())
            buttons.push_back(&colour->ButtonPreview);
    }
    buttons.insert(buttons.end(),
        { &FormWindow::instance<WindowPreview>().PushButtonPreview,
            &FormWindow::instance<WindowCropping>().ButtonPreview, &FormWindow::instance<WindowOverlay>().ButtonPreview,
            &FormWindow::instance<WindowDelogo>().ButtonPreview });
    return buttons;
}

WindowFFmpegPlayer::WindowFFmpegPlayer()
    : FormWindow(QStringLiteral("WindowFFmpegPlayer"))
{
}

void WindowFFmpegPlayer::StartPreview(Integer itemIndex, const QString& decoder)
{
    const std::vector<PushButton*> buttons = previewButtons(itemIndex);
    std::vector<QString> captions;
    for (const PushButton* button : buttons)
        captions.push_back(button->caption());
    StopPreview();
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setCaption(captions[i]);

    mBatchNumber = itemIndex;
    mDecoder = decoder;
    if (itemIndex >= 0 && itemIndex < Properties::batchList.size()) {
        Properties::batchList.at(itemIndex)->withRunLock([](batchObject& item) {
            item.isPreview = true;
            item.status = batchObject::kStatusIdle;
            item.StatusText = QStringLiteral("Previewing");
        });
    }
    m_playing = true;
    show();
}

void WindowFFmpegPlayer::StopPreview()
{
    if (!m_playing)
        return;
    m_playing = false;
    for (PushButton* button : previewButtons(mBatchNumber))
        button->setCaption(QStringLiteral("Preview"));
}
