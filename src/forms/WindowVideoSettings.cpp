#include "forms/WindowVideoSettings.h"

#include "forms/CodecChoices.h"
#include "forms/FormFunctions.h"
#include "forms/MainWindowForm.h"
#include "model/Properties.h"

WindowVideoSettings::WindowVideoSettings()
    : FormWindow(QStringLiteral("WindowVideoSettings"))
{
    VideoCRF.setMaximum(69);
    VideoCRF.setValue(20);
    VideoCRFx265.setMaximum(6900);
    VideoCRFx265.setValue(2000);
    Convert_VideoCodec.setChangeHandler([this] { Convert_VideoCodecChanged(); });
}

void WindowVideoSettings::Convert_VideoCodecChanged()
{
    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    if (!item || videoStream < 0 || videoStream >= Integer(item->EncodeVideoStreamsObjects.size()))
        return;
    if (Convert_VideoCodec.SelectedRowIndex() == 0) {
        // Both checks run, so the user hears of every conflict at once.
        const bool filters = Functions::checkPassthruIsPossible(QStringLiteral("Video"));
        const bool subtitles = Functions::checkPassthruIsPossible(QStringLiteral("HardburnSubtitles"));
        if (filters || subtitles)
            return;
    }
    const QString codec = Convert_VideoCodec.text();
    Properties::selectedAudioStream = 0;
    if (CodecChoices::applyVideoCodec)
        CodecChoices::applyVideoCodec(codec);
    item->EncodeVideoStreamsObjects[size_t(videoStream)]->codec = codec;
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
}
