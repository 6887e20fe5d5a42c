#include "forms/tools/WindowAskDropZoneName.h"

#include "core/ApplicationLog.h"
#include "forms/kit/DialogService.h"
#include "forms/main/DropZonePage.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QFile>

#include <algorithm>

WindowAskDropZoneName::WindowAskDropZoneName()
    : FormWindow(QStringLiteral("WindowAskDropZoneName"))
{
    setTitle(QStringLiteral("Drop Zone Name"));
    ResizeWindow(348, 96);
    PushButton1.setCaption(QStringLiteral("Create"));
    PushButton2.setCaption(QStringLiteral("Cancel"));
    PushButton1.setChangeHandler([this] { PushButton1_Pressed(); });
    PushButton2.setChangeHandler([this] { close(); });
}

void WindowAskDropZoneName::Open()
{
    TextFieldName.setText(QString());
    show();
}

QString WindowAskDropZoneName::nameRefusal(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Please enter a name for the new Drop Zone.");
    const bool control
        = std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control || name.contains(u'/') || name == QStringLiteral(".") || name == QStringLiteral("..")
        || name.toUtf8().size() > 250)
        return QStringLiteral("\"%1\" cannot name a Drop Zone.\n\n"
                              "Use a name without slashes or control characters.")
            .arg(name);
    return {};
}

bool WindowAskDropZoneName::PushButton1_Pressed()
{
    const QString name = TextFieldName.text().trimmed();
    if (const QString refusal = nameRefusal(name); !refusal.isEmpty()) {
        DialogService::message(refusal);
        return false;
    }
    Properties::dropzoneName = name;
    const QString path = Paths::dropContainerFolder() + u'/' + name + QStringLiteral(".ffc");
    if (QFile::exists(path)) {
        DialogService::message(
            QStringLiteral("Drop Zone \"") + name + QStringLiteral("\" already exists.\n\nUse another name."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
        ApplicationLog::addEntry(QStringLiteral("The drop zone could not be created : ") + path, file.errorString());
        DialogService::message(QStringLiteral("The Drop Zone \"%1\" could not be created.\n\n%2")
                                   .arg(name, file.errorString()));
        return false;
    }
    file.close();
    DropZonePage::shared().InsertDropZone(FileRef(path));
    close();
    return true;
}
