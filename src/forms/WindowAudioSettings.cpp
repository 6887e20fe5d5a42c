#include "forms/WindowAudioSettings.h"

#include "forms/DialogService.h"
#include "forms/FormFunctions.h"
#include "forms/MainWindowForm.h"
#include "model/Properties.h"

WindowAudioSettings::WindowAudioSettings()
    : FormWindow(QStringLiteral("WindowAudioSettings"))
{
    Convert_AudioCodec.setChangeHandler([this] { Convert_AudioCodecChanged(); });
}

void WindowAudioSettings::Convert_AudioCodecChanged()
{
    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    const Integer stream = Properties::selectedAudioStream;
    if (!item || stream < 0 || stream >= Integer(item->EncodeAudioStreamsObjects.size()))
        return;
    if (Convert_AudioCodec.SelectedRowIndex() == 0 && Functions::hasAudioFilter(*item)) {
        DialogService::message(QStringLiteral("You cannot set the audio codec to 'Passthru' when audio filters are "
                                              "present.\n\nFirst remove all audio filters in the right pane."));
        return;
    }
    item->EncodeAudioStreamsObjects[size_t(stream)]->codec = Convert_AudioCodec.text();
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
}
