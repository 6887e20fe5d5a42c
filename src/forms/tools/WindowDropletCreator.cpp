#include "forms/tools/WindowDropletCreator.h"

#include "core/AtomicFile.h"
#include "core/DropletRequest.h"
#include "core/PresetEntryTable.h"
#include "forms/kit/DialogService.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A name on the Desktop may not be longer than this, in bytes of UTF-8,
// leaving room for ".desktop" within the file system's 255.
constexpr int kMaximumNameBytes = 200;

// The text in single quotes for the shell: every character taken as it is.
QString singleQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// An argument of a launcher's Exec line in double quotes, as the desktop
// entry rules want it (`"`, `` ` ``, `$` and `\` escaped; `%` doubled), then
// written as a desktop entry value (every `\` doubled once more).
QString execArgument(const QString& text)
{
    QString quoted;
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'%', QStringLiteral("%%"));
    quoted = u'"' + quoted + u'"';
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return quoted;
}

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

WindowDropletCreator::WindowDropletCreator()
    : FormWindow(QStringLiteral("WindowDropletCreator"))
{
    setTitle(QStringLiteral("Droplet Creator"));
    PushButton2.setCaption(QStringLiteral("Cancel"));
    PushButton1.setCaption(QStringLiteral("Create"));
    PushButtonPreset.setCaption(QStringLiteral("Set Preset"));
    PushButtonPreset1.setCaption(QStringLiteral("Output Folder"));
    CheckBoxHideWindow.setCaption(QStringLiteral("Hide Kivoset Window"));
    CheckBoxAutoStart.setCaption(QStringLiteral("Auto start encoding"));
    CheckBoxSameFolderAsSource.setCaption(QStringLiteral("Encode to same folder as source"));
    Label1.setText(QStringLiteral("Droplet Name"));
    Label2.setText(QStringLiteral("Droplet Creator"));
    TextFieldPresetName.setReadOnly(true);
    TextFieldOutputFolder.setReadOnly(true);

    PushButton2.setChangeHandler([this] { close(); });
    PushButton1.setChangeHandler([this] { CreateDroplet(); });
    PushButtonPreset1.setChangeHandler([this] { PushButtonPreset1Pressed(); });
    CheckBoxHideWindow.setChangeHandler([this] { CheckBoxHideWindowChanged(); });
    reset();
}

void WindowDropletCreator::reset()
{
    QStringList presets = PresetEntryTable::names();
    const QStringList user = QDir(Paths::applicationDataFolder())
                                 .entryList({ QStringLiteral("*.prf") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : user)
        presets << QFileInfo(file).completeBaseName();
    PresetMenu.setRows(presets);

    TextFieldDropletName.setText(QStringLiteral("KivosetDroplet"));
    TextFieldPresetName.setText(QStringLiteral("MOV Container [.mov]"));
    TextFieldOutputFolder.setText(Properties::OutputPath.path());
    CheckBoxHideWindow.setValue(false);
    CheckBoxAutoStart.setValue(true);
    CheckBoxAutoStart.setEnabled(true);
    CheckBoxSameFolderAsSource.setValue(false);
}

void WindowDropletCreator::choosePreset(int row)
{
    // A dismissed menu (row -1) leaves the preset as it was.
    if (row >= 0 && row < PresetMenu.rowCount())
        TextFieldPresetName.setText(PresetMenu.rowText(row));
}

void WindowDropletCreator::Open()
{
    reset();
    show();
}

void WindowDropletCreator::CheckBoxHideWindowChanged()
{
    // A droplet that hides the window always starts encoding.
    if (CheckBoxHideWindow.value()) {
        CheckBoxAutoStart.setValue(true);
        CheckBoxAutoStart.setEnabled(false);
    } else {
        CheckBoxAutoStart.setEnabled(true);
    }
}

void WindowDropletCreator::PushButtonPreset1Pressed()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::Folder;
    request.title = QStringLiteral("Set Output Folder");
    request.message = QStringLiteral("Folder");
    request.prompt = QStringLiteral("Select Output folder");
    request.initialFolder = Paths::moviesFolder();
    const QString folder = DialogService::chooseFile(request);
    if (!folder.isEmpty())
        TextFieldOutputFolder.setText(folder);
}

QString WindowDropletCreator::requestTail() const
{
    DropletRequest::Fields fields;
    fields.preset = TextFieldPresetName.text();
    fields.hideWindow = CheckBoxHideWindow.value();
    fields.autoStart = CheckBoxAutoStart.value();
    fields.outputFolder = TextFieldOutputFolder.text();
    fields.sameFolderAsSource = CheckBoxSameFolderAsSource.value();
    return DropletRequest::tail(fields);
}

QString WindowDropletCreator::scriptText(const QString& name, const QString& tail, const QString& program)
{
    return QStringLiteral("#!/bin/sh\n"
                          "# Kivoset droplet %1: every file dropped on its launcher goes to\n"
                          "# Kivoset as one request with the droplet's settings.\n"
                          "tail=%2\n"
                          "for file\n"
                          "do\n"
                          "    set -- \"$@\" \"$file$tail\"\n"
                          "    shift\n"
                          "done\n"
                          "exec %3 \"$@\"\n")
        .arg(singleQuoted(name), singleQuoted(tail), singleQuoted(program));
}

QString WindowDropletCreator::launcherText(const QString& name, const QString& scriptPath)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.0\n"
                          "Name=%1\n"
                          "Comment=Kivoset droplet: drop files on it to convert them\n"
                          "Exec=%2 %F\n"
                          "Icon=kivoset\n"
                          "Terminal=false\n")
        .arg(name, execArgument(scriptPath));
}

bool WindowDropletCreator::CreateDroplet()
{
    const QString name = TextFieldDropletName.text();
    if (name.trimmed().isEmpty()) {
        DialogService::message(QStringLiteral("Please enter a name."));
        return false;
    }
    if (name.contains(u'/') || name == QStringLiteral(".") || name == QStringLiteral("..")
        || name.toUtf8().size() > kMaximumNameBytes || hasControlCharacter(name)) {
        DialogService::message(name.left(60)
            + QStringLiteral(" cannot be the name of a file.\n\nPlease choose a different name without \"/\" "
                             "and of at most 200 bytes."));
        return false;
    }
    if (TextFieldOutputFolder.text().trimmed().isEmpty()) {
        DialogService::message(QStringLiteral("Please choose an output folder."));
        return false;
    }
    const QString desktop = desktopFolder.isEmpty() ? Paths::desktopFolder() : desktopFolder;
    const QString launcher = desktop + u'/' + name + QStringLiteral(".desktop");
    const QString script = desktop + u'/' + name + QStringLiteral(".sh");
    if (QFileInfo::exists(launcher) || QFileInfo::exists(script)) {
        const bool replace = DialogService::question(name + QStringLiteral(".desktop already exists."),
            QStringLiteral("Do you want to replace it?"), QStringLiteral("Replace"));
        if (!replace)
            return false;
    }

    QDir().mkpath(desktop);
    const QString program = programPath.isEmpty()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/kivoset")
        : programPath;
    const bool written = AtomicFile::write(script, scriptText(name, requestTail(), program).toUtf8())
        && AtomicFile::write(launcher, launcherText(name, script).toUtf8());
    if (!written) {
        DialogService::message(QStringLiteral("The droplet could not be written to ") + desktop + u'.');
        return false;
    }
    const QFileDevice::Permissions runnable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(script, runnable | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    QFile::setPermissions(launcher, runnable);
    DialogService::message(name + QStringLiteral(".desktop is now created on your desktop."));
    close();
    return true;
}
