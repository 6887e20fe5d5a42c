#pragma once

// Work that nobody watches: a hidden droplet or a request given on the
// command line (and later the watch folders and drop zones that start on
// their own). While such a run goes on nothing may wait for an answer:
// messages and questions show no window (the dialog service writes them to
// the log and answers each question as dismissed), and every refusal and
// failure is a log line with its reason. At its end the log is written to
// its file even when it is not kept otherwise, one desktop notification
// names what failed, and the program's exit status says whether anything
// failed.
//
// Main thread only.

#include <QString>
#include <QStringList>

namespace UnattendedRun {

// A run begins (again); its failures are collected from now on.
void begin();
bool active();

// A file that was refused or failed, with the reason; logged at once.
void noteFailure(const QString& what, const QString& reason);
QStringList failures();

// The run is over: writes the log when anything failed, posts one
// notification naming what failed, and ends the unattended state. True when
// anything failed.
bool finish();

// The exit status the program ends with: 1 once an unattended run had a
// failure, else 0.
int exitStatus();

// Back to the program's start (tests).
void reset();

} // namespace UnattendedRun
