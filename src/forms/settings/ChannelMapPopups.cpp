#include "forms/settings/ChannelMapPopups.h"

#include "core/ChannelLayouts.h"
#include "forms/kit/PopupMenu.h"
#include "forms/settings/WindowAudioSettings.h"

namespace ChannelMapPopups {

QStringList channelNames(const QString& description) { return ChannelLayouts::read(description).channels; }

QString sourceDescription() { return FormWindow::instance<WindowAudioSettings>().Convert_AudioStream.text(); }

bool fill(std::initializer_list<PopupMenu*> popups)
{
    const QStringList names = channelNames(sourceDescription());
    for (PopupMenu* popup : popups) {
        popup->setRows(names);
        if (!names.isEmpty())
            popup->setSelectedRowIndex(0);
    }
    return true;
}

} // namespace ChannelMapPopups
