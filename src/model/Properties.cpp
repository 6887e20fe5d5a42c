#include "model/Properties.h"

#include <QDir>

namespace {

// Every extension the import accepts, each with its leading point, as the
// main window's start-up puts them together (repeats are harmless).
const char* const kAcceptedExtensions[] = {
    ".prf.flv.mov.dv.vob.3gp.mkv.mka.mod.3g2.mtv.roq.gsm.mj2.mpc.mp4.m4v.mpe.mpeg.mpg.m1s.m1v.m1a.m75.m15.mp2.mpm.mpv."
    "mpa.m4a.m4b.m4r.mp3.swa.aac.adts.wav.bwf.flac.ogg.ac3.eac3.mp1.ape.wv.dca.ea3.mpc.mlp.sox.r3d.ogm.aiff.aif.aifc",
    ".cdda.mm.m2t.m2ts.ts.tod.mts.swf.nuv.pva.nsv.mvi.mlp.flic.fli.avs.flc.mxf.dvd.divx.xvid.h264.h265.264.265.smk.qcp."
    "oma.sox.ogm.ogv.trp.webm.rm.r3d.vdr.evo.gxf.cavs.rmvb.dvr-ms.amv.avi.wtv.wmv.wma.wm.asf.wvx.wmx.wax.asx",
    ".wmv.wma.wm.asf.ass.wvx.wmx.wax.asx.mpe.mpeg.mpg.m1s.m1v.m1a.m75.m15.mp2.mpm.mpv.mpa.caf.str.pss.m4s.dav.drc.gifv."
    "mng.yuv.m4p.svi.f4a.f4b.360.w64",
    ".avi.mp4.m4v.mpeg.mkv.mka.dv.divx.xvid.mov.mpg.sgi.mjpeg.ts.ps.m2ts.vob.mxf.webm.gfx.flv.ogg.3gp.ogv.asf.rm.cavs."
    "amv."
    "mtv.h264.h265.hevc.m2v.mts.wmv.gif.png.bmp.jpg.jpeg.tif.tiff.ogm.mp3.aac.m4a.wav.pcm.wma.flac.alac.dts.dpx.thd."
    "aax."
    "pvr.braw.opus.dtshd.xvag.avif.dsf.exr.",
};

// The kind of value a variable holds, in the program's words.
const char* typeWord(const Integer*) { return "integer"; }
const char* typeWord(const std::atomic<Integer>*) { return "integer"; }
const char* typeWord(const Boolean*) { return "Boolean"; }
const char* typeWord(const Text*) { return "text"; }
const char* typeWord(const FileRef*) { return "file reference"; }
const char* typeWord(const Picture*) { return "picture"; }
const char* typeWord(const BatchItem*) { return "reference to batchObject"; }
const char* typeWord(const ObjectRef*) { return "reference"; }
const char* typeWord(const QList<BatchItem>*) { return "array of batchObject"; }
const char* typeWord(const QStringList*) { return "array of text"; }
const char* typeWord(const QList<FileRef>*) { return "array of file references"; }

template <class T> QVariant valueOf(const T& v) { return QVariant::fromValue(v); }
QVariant valueOf(const Picture& v) { return v; }
QVariant valueOf(const std::atomic<Integer>& v) { return QVariant::fromValue(v.load()); }
QVariant valueOf(const BatchItem& v) { return bool(v); }
QVariant valueOf(const ObjectRef& v) { return !v.isAbsent(); }
template <class T> QVariant valueOf(const QList<T>& v) { return QVariant::fromValue(qint64(v.size())); }

template <class T> void resetValue(T& variable, T&& initial) { variable = std::move(initial); }
template <class T> void resetValue(QList<T>& variable, QList<T>&&) { variable.clear(); }
void resetValue(std::atomic<Integer>& variable, std::atomic<Integer>&& initial) { variable.store(initial.load()); }

} // namespace

namespace Properties {

void applyStartupValues(const FileRef& defaultOutputFolder)
{
    bestandextenties.clear();
    for (const char* part : kAcceptedExtensions)
        bestandextenties += QLatin1String(part);
    batchList.clear();
    selectedBatch = -1;
    CopyPasteBuffer = -1;
    CopyPasteItem.reset();
    if (OutputPath.isAbsent())
        OutputPath = defaultOutputFolder;
    defaultSourceFolder = FileRef(QDir::homePath());

    CurrentEncodeContainer = QStringLiteral("MOV");
    CurrentEncodepreset = QStringLiteral("MOV Container [.mov]");
    CurrentEncodepresetName = QStringLiteral("MOV Container [.mov]");
    currentEncodeLoadMethode = 1;
    WatchFolderEncodeContainer = CurrentEncodeContainer;
    WatchFolderEncodepreset = CurrentEncodepreset;
    WatchFolderEncodepresetName = CurrentEncodepresetName;
    WatchFolderEncodeLoadMethode = currentEncodeLoadMethode;
}

#define KIVOSET_PROPERTY_ROW_(name, Type, init)                                                                        \
    VariableInfo { #name, typeWord(static_cast<const Type*>(nullptr)), [] { return valueOf(Properties::name); } },

const std::vector<VariableInfo>& variables()
{
    static const std::vector<VariableInfo> table { KIVOSET_PROPERTIES(KIVOSET_PROPERTY_ROW_) };
    return table;
}

#define KIVOSET_PROPERTY_RESET_(name, Type, init) resetValue(Properties::name, Type { init });

void resetToProgramStart() { KIVOSET_PROPERTIES(KIVOSET_PROPERTY_RESET_) }

} // namespace Properties
