#include "core/HardwareAcceleration.h"

#include "core/TextRules.h"
#include "model/Properties.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <span>

namespace HardwareAcceleration {

namespace {

    enum class Device { None, RenderNode, Nvidia };

    struct Method {
        const char16_t* row; // the popup's row text
        const char* name; // the -hwaccel value, or the encoders' suffix ("vaapi": h264_vaapi, hevc_vaapi)
        Device device;
    };

    constexpr Method kDecoding[] {
        { kDecodingRows[0], "", Device::None },
        { kDecodingRows[1], "vaapi", Device::RenderNode },
        { kDecodingRows[2], "vdpau", Device::None },
        { kDecodingRows[3], "qsv", Device::RenderNode },
        { kDecodingRows[4], "cuda", Device::Nvidia },
    };
    static_assert(std::size(kDecoding) == std::size(kDecodingRows));

    constexpr Method kEncoding[] {
        { kEncodingRows[0], "", Device::None },
        { kEncodingRows[1], "vaapi", Device::RenderNode },
        { kEncodingRows[2], "qsv", Device::RenderNode },
        { kEncodingRows[3], "nvenc", Device::Nvidia },
    };
    static_assert(std::size(kEncoding) == std::size(kEncodingRows));

    const Method* methodAt(std::span<const Method> table, qint64 row)
    {
        return row >= 1 && row < qint64(table.size()) ? &table[size_t(row)] : nullptr;
    }

    // The method's short name: the row text without what it says in brackets.
    QString rowText(const Method& method) { return QString::fromUtf16(method.row).section(QStringLiteral(" ("), 0, 0); }

    QString missingDevice(Device device)
    {
        switch (device) {
        case Device::RenderNode:
            return Properties::hardwareRenderNode.isEmpty() ? QStringLiteral("no render node under /dev/dri")
                                                            : QString();
        case Device::Nvidia:
            return Properties::nvidiaDevicePresent ? QString() : QStringLiteral("no NVIDIA device");
        case Device::None:
            break;
        }
        return {};
    }

    // Both encoders of the method, or one of them, are listed.
    bool encodersListed(const Method& method)
    {
        const QString suffix = QLatin1Char('_') + QLatin1String(method.name);
        return Properties::ffmpegEncoders.contains(QStringLiteral("h264") + suffix)
            || Properties::ffmpegEncoders.contains(QStringLiteral("hevc") + suffix);
    }

} // namespace

bool decodingListed(qint64 row)
{
    const Method* method = methodAt(kDecoding, row);
    return method && Properties::ffmpegHwaccels.contains(QLatin1String(method->name));
}

bool encodingListed(qint64 row)
{
    const Method* method = methodAt(kEncoding, row);
    return method && encodersListed(*method);
}

QString decodingUnavailable(qint64 row)
{
    const Method* method = methodAt(kDecoding, row);
    if (!method)
        return {};
    if (!decodingListed(row))
        return QStringLiteral("this FFmpeg has no %1 decoding").arg(rowText(*method));
    return missingDevice(method->device);
}

QString encodingUnavailable(qint64 row)
{
    const Method* method = methodAt(kEncoding, row);
    if (!method)
        return {};
    if (!encodingListed(row))
        return QStringLiteral("this FFmpeg has no %1 encoders").arg(rowText(*method));
    return missingDevice(method->device);
}

QString encoderName(qint64 row, const QString& codecKey)
{
    const Method* method = methodAt(kEncoding, row);
    if (!method)
        return {};
    if (TextRules::equals(codecKey, u"H264"))
        return QStringLiteral("h264_") + QLatin1String(method->name);
    if (TextRules::equals(codecKey, u"H265"))
        return QStringLiteral("hevc_") + QLatin1String(method->name);
    return {};
}

QString hwaccelName(qint64 row)
{
    const Method* method = methodAt(kDecoding, row);
    return method ? QLatin1String(method->name) : QString();
}

bool needsUpload(qint64 row)
{
    const Method* method = methodAt(kEncoding, row);
    return method && qstrcmp(method->name, "vaapi") == 0;
}

QStringList hwaccelNames(const QString& listing)
{
    QStringList names;
    bool listStarted = false;
    for (const QString& line : listing.split(u'\n')) {
        const QString word = line.trimmed();
        if (!listStarted) {
            listStarted = TextRules::contains(word, u"acceleration methods");
            continue;
        }
        // One name a line; anything else (a blank line, a complaint) ends it.
        if (word.isEmpty() || word.contains(u' '))
            break;
        names << word;
    }
    return names;
}

QString renderNodeIn(const QString& folder)
{
    const QDir dir(folder);
    QStringList nodes = dir.entryList({ QStringLiteral("renderD*") }, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    if (nodes.isEmpty())
        return {};
    // renderD128 is the first device; renderD129 the next.
    std::sort(nodes.begin(), nodes.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return dir.absoluteFilePath(nodes.front());
}

bool nvidiaDeviceIn(const QString& folder) { return QFileInfo::exists(folder + QStringLiteral("/nvidiactl")); }

} // namespace HardwareAcceleration
