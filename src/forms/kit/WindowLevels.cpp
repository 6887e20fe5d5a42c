#include "forms/kit/WindowLevels.h"

#include <array>

namespace WindowLevels {

namespace {

    constexpr std::array kFloating { u"WindowSettings", u"WindowVideoSettings", u"WindowAudioSettings",
        u"WindowFilterSettings", u"WindowAdvancedSettings", u"WindowTrimmingNew", u"WindowPreview",
        u"WindowWizzard", u"WindowAddFFmpeg" };

} // namespace

bool floatsAboveMainWindow(const QString& className)
{
    for (const char16_t* name : kFloating) {
        if (className == QStringView(name))
            return true;
    }
    return false;
}

} // namespace WindowLevels
