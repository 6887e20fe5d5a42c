#pragma once

// Checking a file that the user chose as the ffmpeg program, and the file
// work of installing it: the copy in the FFmpegTools folder and its run bit.
//
// The checks never show anything themselves: a refusal comes back with the
// message the installer shows the user (texts joined by an empty line).
// Outside programs (the checksum tools, the chosen program) are judged by the
// text they answer, letter case ignored.
//
// Main thread; the checks wait for the programs they run.

#include "model/FieldTypes.h"

#include <QString>

namespace FFmpegInstall {

// What verifyFFmpegBinaryFile gives for a program of the system's packages,
// which is used where it lies and needs no checksum.
inline const QString kSystemProgramText = QStringLiteral(" of the system's packages");

// True for a program of the system's packages: it lies in /usr/bin,
// /usr/local/bin or /bin, or the user may write neither the file nor its
// folder.
bool isSystemProgram(const FileRef& file);

// The first check, on where the file lies, how it is named and what its
// checksum is. `text` is kSystemProgramText for a program of the system's
// packages; else, for a file that is no ffprobe, the suffix of the checksum
// kind followed by the digest (" with SHA256 " and 64 hexadecimal digits).
// The kind is the row of the checksum popup (PrefSHACheck): 0 SHA1, 1 SHA256,
// 2 SHA512, 3 and any other row MD5. `text` is empty when the file is refused.
struct ChecksumCheck {
    QString text;
    QString refusal;
};
ChecksumCheck verifyFFmpegBinaryFile(const FileRef& file, Integer shaRow);

// The second check: the file is an ffmpeg program (CheckBinFile) and runs here,
// reporting its libraries.
struct RunCheck {
    bool ok = false;
    QString refusal;
};
RunCheck verifyFFmpegBinaryFile2(const FileRef& file);

// True when the program answers "-version" with the FFmpeg version banner and
// is not the FFmpeg player. A file that cannot be run, or that runs as another
// program, gives false. Never fails.
bool CheckBinFile(const FileRef& file);

// The program's own copy of `file`: the file of the same name in the
// FFmpegTools folder.
QString copyPathFor(const FileRef& file);

// Copies `file` into the FFmpegTools folder under its own name, replacing an
// earlier copy only when the new one is complete, and gives the copy its run
// bit. The event loop keeps running while the file is copied. Empty on
// success, else why the copy failed (the earlier copy is then left as it was).
QString copyIntoFFmpegTools(const FileRef& file);

// Gives the user's run bit to a file that lacks it, where the user may change
// the file; anything else is left as it is.
void makeRunnable(const QString& path);

} // namespace FFmpegInstall
