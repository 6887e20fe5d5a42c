#include "core/DropletRequest.h"

#include <QFileInfo>
#include <QStringList>

namespace DropletRequest {

bool isDropletRequest(const QString& text) { return text.contains(kTailStart); }

QString tail(const Fields& fields)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    QString folder = fields.outputFolder;
    folder.replace(u'/', kSlashStandIn);
    return kTailStart + fields.preset + kFieldSeparator + flag(fields.hideWindow) + kFieldSeparator
        + flag(fields.autoStart) + kFieldSeparator + folder + kFieldSeparator + flag(fields.sameFolderAsSource);
}

Request parse(const QString& text)
{
    Request r;
    const qsizetype start = text.indexOf(kTailStart);
    if (start < 0) {
        r.sourcePath = text;
        return r;
    }
    // The source: its name as given, or without blanks around it when the
    // name as given does not exist (a launcher may add them); a file whose
    // name starts with a blank is never taken for another one.
    const QString source = text.left(start);
    const qsizetype slash = source.lastIndexOf(u'/');
    const QFileInfo asGiven(source);
    r.sourcePath = asGiven.exists() || asGiven.isSymLink() ? source
                                                           : source.left(slash + 1) + source.mid(slash + 1).trimmed();

    const QString rest = text.mid(start + kTailStart.size());
    r.fields.preset = rest.section(kFieldSeparator, 0, 0);
    const QStringList pieces = text.split(kFieldSeparator);
    const auto piece = [&pieces](int n) { return pieces.value(n - 1); };
    r.fields.hideWindow = piece(3) == QStringLiteral("1");
    r.fields.autoStart = piece(4) == QStringLiteral("1");
    r.fields.outputFolder = piece(5).replace(kSlashStandIn, QStringLiteral("/"));
    r.fields.sameFolderAsSource = piece(6) == QStringLiteral("1");
    return r;
}

QString outputFolderOf(const Request& request)
{
    if (request.fields.sameFolderAsSource)
        return QFileInfo(request.sourcePath).absolutePath();
    return request.fields.outputFolder;
}

} // namespace DropletRequest
