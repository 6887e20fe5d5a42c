#include "forms/kit/SavePanel.h"

#include "core/TextRules.h"
#include "platform/Paths.h"

#include <QDir>

namespace SavePanel {

QString directoryDidChange(const QString& path, const QString& pinnedFolder)
{
    const QString moved = QDir::cleanPath(path);
    const QString pinned = QDir::cleanPath(pinnedFolder);
    return TextRules::equals(moved, pinned) ? QString() : pinned;
}

FileChooserRequest userPresetRequest()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::SaveFile;
    request.extensions = { QStringLiteral("prf") };
    request.nameFieldLabel = QStringLiteral("User Preset Name");
    request.prompt = QStringLiteral("Save");
    request.title = QStringLiteral("Saving User Preset");
    request.message = QStringLiteral("Choose a User preset name");
    request.proposedName = QStringLiteral("userpresetname");
    request.initialFolder = Paths::applicationDataFolder();
    request.pinnedFolder = request.initialFolder;
    return request;
}

} // namespace SavePanel
