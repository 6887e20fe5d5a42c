#pragma once

// The accepted file types: the source files the program takes (FileTypes1:
// media and image types, folders, the ffmpeg program itself and a catch-all
// of further extensions) and the colour look-up tables of the 3D LUT filter
// (FileTypes11). One table per set; the add-files dialog's name filters, the
// drop acceptance of the main window and the row cells, and the MIME types
// of the program's desktop entry all come from it.
//
// Each entry has a name (free text that looks like a MIME type: "video/mp4",
// "Audio/eac3", "Vidio/flic", "PNG", "Misc"), its extensions separated by ";"
// (a dot and the lower-case extension; the folder entry has none, the FFmpeg
// entry has "FFMPEG"), and the classic type and creator codes.

#include <QString>
#include <QStringList>

#include <vector>

struct FileType {
    QString Name;
    QString Extensions;
    QString MacType;
    QString MacCreator;
    QString UTI;
};

// clang-format off
#define KIVOSET_FILETYPES1(T) \
    T(VideoMp4, "video/mp4", ".mp4;.m4v", "mpg4", "TVOD") \
    T(VideoXMsWmv, "video/x-ms-wmv", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD") \
    T(VideoAvi, "video/avi", ".avi;.vfw", "VfW ", "TVOD") \
    T(AudioM4a, "audio/m4a", ".m4a;.m4r;.m4b", "M4A ", "hook") \
    T(AudioAiff, "audio/aiff", ".aiff;.aif;.aifc;.cdda", "AIFF", "TVOD") \
    T(AudioAac, "audio/aac", ".aac;.adts", "adts", "TVOD") \
    T(AudioMp3, "audio/mp3", ".mp3;.swa", "Mp3 ", "TVOD") \
    T(AudioWav, "audio/wav", ".wav;.bwf", ".WAV", "TVOD") \
    T(Mpeg, "video/mpeg", ".mpe;.mpeg;.mpg;.m1s;.m1v;.m1a;.m75;.m15;.mp2;.mpm;.mpv;.mpa;.mjpeg", "MPEG", "TVOD") \
    T(VideoFlv, "video/flv", ".flv", "FLV", "TVOD") \
    T(AudioFlac, "audio/flac", ".flac", "FLAC", "TVOD") \
    T(AudioOgg, "audio/ogg", ".ogg", "OGG", "TVOD") \
    T(VideoMov, "video/mov", ".mov", "MOV", "TVOD") \
    T(VideoDv, "video/dv", ".dv", "DV", "TVOD") \
    T(AudioAc3, "audio/ac3", ".ac3", "AC3", "TVOD") \
    T(AudioMp1, "audio/mp1", ".mp1", "MP1", "TVOD") \
    T(AudioApe, "audio/ape", ".ape", "APE", "TVOD") \
    T(AudioWavpack, "audio/wavpack", ".wv", "WV", "TVOD") \
    T(VideoVob, "video/vob", ".vob", "VOB", "TVOD") \
    T(Video3gp, "video/3gp", ".3gp", "3GP", "TVOD") \
    T(VideoMkv, "video/mkv", ".mkv", "MKV", "TVOD") \
    T(VideoMod, "video/mod", ".mod", "MOD", "TVOD") \
    T(Video3g2, "video/3g2", ".3g2", "3g2", "TVOD") \
    T(VideoMtv, "video/mtv", ".mtv", "MTV", "TVOD") \
    T(VideoRoq, "video/roq", ".roq", "ROQ", "TVOD") \
    T(VideoGsm, "video/gsm", ".gsm", "GSM", "TVOD") \
    T(VideoMj2, "video/mj2", ".mj2", "MJ2", "TVOD") \
    T(AudioMpc, "audio/mpc", ".mpc", "MPC", "TVOD") \
    T(AudioDca, "audio/dca", ".dca", "DCA", "TVOD") \
    T(AudioEac3, "Audio/eac3", ".eac3", "EAC3", "TVOD") \
    T(VideoMm, "Video/mm", ".mm", "MM", "TVOD") \
    T(VideoM2t, "Video/m2t", ".m2t", "M2T", "TVOD") \
    T(VideoM2ts, "Video/m2ts", ".m2ts", "M2TS", "TVOD") \
    T(VideoTod, "Video/tod", ".tod", "TOD", "TVOD") \
    T(VideoMTS, "Video/mts", ".mts", "MTS", "TVOD") \
    T(VideoSwf, "Video/swf", ".swf", "SWF", "TVOD") \
    T(VideoNuv, "Video/nuv", ".nuv", "NUV", "TVOD") \
    T(VideoPva, "Video/pva", ".pva", "PVA", "TVOD") \
    T(VideoNsv, "Video/nsv", ".nsv", "NSV", "TVOD") \
    T(VideoMvi, "Video/mvi", ".mvi", "MVI", "TVOD") \
    T(AudioMlp, "Audio/mlp", ".mlp", "MLP", "TVOD") \
    T(VidioFlic, "Vidio/flic", ".flic;.fli", "FLIC", "TVOD") \
    T(VideoDxa, "Video/dxa", ".dxa", "DXA", "TVOD") \
    T(VideoAvs, "Video/avs", ".avs", "AVS", "TVOD") \
    T(Video, "Video/FLC", ".flc", "FLC", "TVOD") \
    T(VideoMXF, "Video/MXF", ".mxf", "MXF", "TVOD") \
    T(VideoTS, "Video/TS", ".ts", "TS", "TVOD") \
    T(VideoDVD, "Video/DVD", ".dvd", "DVD", "TVOD") \
    T(VideoDIVX, "Video/DIVX", ".divx", "DIVX", "TVOD") \
    T(VideoXVID, "Video/XVID", ".xvid", "XVID", "TVOD") \
    T(VideoH264, "Video/H264", ".h264;.265;.h264;.h265;.hevc", "H264", "TVOD") \
    T(VideoSMK, "Video/SMK", ".smk", "SMK", "TVOD") \
    T(VideoQCP, "Video/QCP", ".qcp", "QCP", "TVOD") \
    T(AudioOMA, "Audio/OMA", ".oma", "OMA", "TVOD") \
    T(AudioSOX, "Audio/SOX", ".sox", "SOX", "TVOD") \
    T(AudioOGM, "Audio/OGM", ".ogm", "OGM", "TVOD") \
    T(AudioOGV, "Audio/OGV", ".ogv", "OGV", "TVOD") \
    T(VideoTRP, "Video/TRP", ".trp", "TRP", "TVOD") \
    T(VideoWEBM, "Video/WEBM", ".webm", "WEBM", "TVOD") \
    T(VideoRM, "Video/RM", ".rm", "RM", "TVOD") \
    T(AudioR3D, "Audio/R3D", ".r3d", "R3D", "TVOD") \
    T(VideoVDR, "Video/VDR", ".vdr", "VDR", "TVOD") \
    T(VideoEVO, "Video/EVO", ".evo", "EVO", "TVOD") \
    T(VideoGxf, "Video/gxf", ".gxf", "GXF", "TVOD") \
    T(FFmpeg, "FFmpeg", "FFMPEG", "FFmpeg", "TVOD") \
    T(VideoCavs, "Video/cavs", ".cavs", "CAVS", "TVOD") \
    T(VIDEO_TS, "special/folder", "", "fold", "MACS") \
    T(Video264, "Video/264", ".264", "", "TVOD") \
    T(VideoRMVB, "Video/RMVB", ".rmvb", "RMVB", "TVOD") \
    T(VideoDvrMs, "Video/.dvr-ms", ".dvr-ms", "DVR-MS", "TVOD") \
    T(VideoAMV, "Video/AMV", ".amv", "AMV", "TVOD") \
    T(VideoDPX, "Video/DPX", ".dpx", "DPX", "TVOD") \
    T(WMA, "audio/wma", ".wma", "WMA", "TVOD") \
    T(png, "PNG", ".png", "", "") \
    T(jpg, "jpg", ".jpg", "", "") \
    T(bmp, "bmp", ".bmp", "", "") \
    T(tiff, "tiff", ".tiff", "", "") \
    T(tga, "tga", ".tga", "", "") \
    T(Misc, "Misc", ".wma;.flac;.alac;.dts;.dpx;.thd;.aax;.pvr;.braw;.exr;.webp;.opus;.dtshd;.xvag;.avif;.dsf;.heics;.pict;.targa;.sgi", "MISC", "")
#define KIVOSET_FILETYPES11(T) \
    T(VideoCube, "Video/Cube", ".cube", "", "TVOD") \
    T(VideiDat, "Video/dat", ".dat", "", "") \
    T(Video3dl, "Video/3dl", ".3dl", "", "") \
    T(Videom3d, "Video/m3d", ".m3d", "", "")
// clang-format on

#define KIVOSET_FILETYPE_ACCESSOR_(accessor, name, extensions, macType, macCreator) const FileType& accessor();

namespace FileTypes1 {

KIVOSET_FILETYPES1(KIVOSET_FILETYPE_ACCESSOR_)

// The 79 types in table order.
const std::vector<FileType>& pAllFileTypes();
// Their names joined by ";" in table order: the filter text of open
// dialogs and drop targets.
QString All();

// Every extension of the set, lower case without the dot, each once, in
// table order ("FFMPEG" is no extension and is left out).
const QStringList& extensions();
// The add-files dialog's filters: all accepted files (the extensions in
// lower and upper case, and ffmpeg programs), then every file.
QStringList nameFilters();
// Whether a drop target admits the path: a folder, a file with an extension
// of the set (letter case ignored), a file without extension whose name
// contains "ffmpeg" (an ffmpeg program), or a subtitle file (.srt, .sub,
// .idx, .mks, .ass), which the row cells take as an item's subtitles.
bool admits(const QString& path);
// The MIME types of the desktop entry: for each extension the types the
// shared MIME database knows for it, then "inode/directory"; sorted, each
// once.
QStringList desktopMimeTypes();

} // namespace FileTypes1

namespace FileTypes11 {

KIVOSET_FILETYPES11(KIVOSET_FILETYPE_ACCESSOR_)

const std::vector<FileType>& pAllFileTypes();
// "Video/Cube;Video/dat;Video/3dl;Video/m3d".
QString All();
// The open dialog's filters: the look-up tables, then every file.
QStringList nameFilters();

} // namespace FileTypes11
