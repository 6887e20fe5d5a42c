#pragma once

// The ffmpeg manager's diagnostics report: the program's file name, the
// processor architecture it was built for, and one line per encoder, filter
// and feature that says whether the program supports it. The program is
// asked itself: its codec list, its filter list and a few test encodes of a
// still picture that this program draws.
//
// Each result line is the label padded to 46 characters and the outcome;
// "Could not test" stands three columns further right (label padded to 49).
// VideoToolbox and AudioToolbox do not exist here: their lines say "Not
// Supported" without a test. The VAAPI, QSV and NVENC encoders the program
// lists are tested like the others where their device exists, and "Could not
// test" otherwise.
//
// Every run is by argv (no shell) and ends within its time limit.

#include <QString>
#include <QStringList>

#include <functional>

namespace FFmpegDiagnostics {

// The outputs the report is judged from.
struct Outputs {
    QString programName; // the program file's name
    QString fileOutput; // what `file <program>` printed
    QString codecs; // `<program> -codecs`, standard output and error together
    QString filters; // `<program> -filters`
};

// Runs one test encode of the picture with the arguments after "-i
// <picture>" and returns everything it printed.
using TestEncode = std::function<QString(const QStringList& tail)>;
// Whether the device of a hardware family ("vaapi", "qsv", "nvenc") exists.
using DeviceCheck = std::function<bool(const QString& family)>;

// One result line: label, blanks, outcome, line end.
QString resultLine(const QString& label, const QString& outcome);

// The whole report from the outputs; test encodes are asked through `encode`.
QString buildReport(const Outputs& outputs, const TestEncode& encode, const DeviceCheck& deviceExists);

// The report of the program at `program`, with real runs (a worker may call
// it). `pictureFolder` receives the test picture. Empty when the program
// file does not exist.
QString run(const QString& program, const QString& pictureFolder);

} // namespace FFmpegDiagnostics
