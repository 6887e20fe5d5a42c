#include "platform/Command.h"

#include "platform/ShellWords.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

Command::Prepared Command::prepare() const
{
    Prepared prepared;
    prepared.niceness = niceness;
    const ShellWords::SplitResult split = ShellWords::split(arguments);
    if (!split.ok()) {
        prepared.error = split.error;
        return prepared;
    }
    prepared.argv = split.words;
    QString name = program;
    if (name.isEmpty()) {
        if (prepared.argv.isEmpty()) {
            prepared.error = QStringLiteral("The command line names no program.");
            return prepared;
        }
        name = prepared.argv.first();
    } else {
        prepared.argv.prepend(name);
    }

    // A relative path counts from Kivoset's folder, not from the one the program runs in.
    prepared.executable
        = name.contains(u'/') ? QFileInfo(name).absoluteFilePath() : QStandardPaths::findExecutable(name);
    const QFileInfo file(prepared.executable);
    if (prepared.executable.isEmpty() || !file.exists() || file.isDir()) {
        prepared.error = QStringLiteral("The program \"%1\" was not found.").arg(name);
        return prepared;
    }
    if (!file.isExecutable()) {
        prepared.error = QStringLiteral("The program \"%1\" is not executable.").arg(name);
        return prepared;
    }

    if (!workingDirectory.isEmpty() && !QFileInfo(workingDirectory).isDir()) {
        prepared.error
            = QStringLiteral("The folder \"%1\" to run \"%2\" in does not exist.").arg(workingDirectory, name);
        return prepared;
    }

    static const QRegularExpression setting(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)=(.*)$"), QRegularExpression::DotMatchesEverythingOption);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment) {
        const QRegularExpressionMatch m = setting.match(entry);
        if (!m.hasMatch()) {
            prepared.error = QStringLiteral("The environment setting \"%1\" is not of the form NAME=value.").arg(entry);
            return prepared;
        }
        env.insert(m.captured(1), m.captured(2));
    }
    prepared.environment = env.toStringList();
    return prepared;
}
