#pragma once

// Making a file that the user chose the ffmpeg program in use.
//
// The file is checked (FFmpegInstall), then either copied into the
// FFmpegTools folder ("Use and Copy", recommended) or used where it lies
// ("Use"; a program of the system's packages always is). It is registered in
// the ffmpeg manager's program list and selected there, becomes
// Properties::FFmpegPath, is probed (FFmpegCapabilities) and the preferences
// are saved. Installing another program empties the batch list: when the list
// holds items the user is asked first, and may keep the list and the old
// program. While an item converts or is queued the install is refused with a
// message, before and after the questions, so that no running job is taken
// from the list. Every refusal and question goes through the dialog service.
//
// Main thread only.

#include "model/FieldTypes.h"

namespace FFmpegInstaller {

// Asks for the program file (an open dialog that starts on the Desktop) and
// installs the file chosen. The main window's "Install FFmpeg" button and the
// add-ffmpeg window's "Add FFmpeg (Recommended)" call it.
void AddFFmpegBinary();

// Installs `file`: also called for a file named like ffmpeg dropped on the
// main window.
void AddFFmpegFile(const FileRef& file);

} // namespace FFmpegInstaller
