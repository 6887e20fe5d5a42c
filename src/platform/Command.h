#pragma once

#include <QString>
#include <QStringList>

// One program to run: the program, its command line as Kivoset stores it
// (the text after the program, with shell-escaped paths), extra environment
// settings and the folder it runs in. The line is split by ShellWords and the
// program started by argv, never through a shell.
struct Command {
    // Path of the program, or a name looked up on PATH. When empty, the first
    // word of `arguments` names the program.
    QString program;
    QString arguments;
    // Settings of the form NAME=value added to the program's environment,
    // e.g. FONTCONFIG_PATH=/tmp/kivoset-1000/fontconfig.
    QStringList environment;
    // Empty: the folder Kivoset runs in.
    QString workingDirectory;
    // How much lower than Kivoset's own the program's priority is (nice
    // steps): background work such as probes leaves the window its time.
    int niceness = 0;

    // What is started: the program file, the argument vector (program as
    // given first) and the full environment; or why the command cannot run.
    struct Prepared {
        QString executable;
        QStringList argv;
        QStringList environment;
        int niceness = 0;
        QString error;

        bool ok() const { return error.isEmpty(); }
    };

    Prepared prepare() const;
};
