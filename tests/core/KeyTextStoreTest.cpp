#include "core/KeyTextStore.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace KeyTextStore;

namespace {

QString line(const QString& nameAndValue)
{
    return QStringLiteral("<key>") + nameAndValue + QStringLiteral("</key><false/>\r");
}

QString document(const QStringList& lines) { return header() + lines.join(QString()) + footer(); }

} // namespace

TEST(KeyTextStore, HeaderAndFooterAreByteExact)
{
    EXPECT_EQ(header(),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD "
                       "PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"><plist "
                       "version=\"1.0\"><dict>\r"));
    EXPECT_EQ(footer(), QStringLiteral("</dict>\r</plist>\r"));
}

TEST(KeyTextStore, SetKeyWritesOneBooleanLine)
{
    EXPECT_EQ(setKey(false, QStringLiteral("SubtitleHardburningScaler"), QStringLiteral("2")),
        QStringLiteral("<key>SubtitleHardburningScaler2 0</key><false/>\r"));
    EXPECT_EQ(
        setKey(true, QStringLiteral("PrefKeepDate"), QString()), QStringLiteral("<key>PrefKeepDate 1</key><false/>\r"));
}

TEST(KeyTextStore, WriterBuildsWholeDocument)
{
    Writer w;
    w.addText(QStringLiteral("outputPath"), QString());
    w.addInteger(QStringLiteral("FFmpegBinaryCount"), 12);
    w.addText(QStringLiteral("FFmpegBinaryPath"), QStringLiteral("/usr/bin/ffmpeg"), QStringLiteral("11"));
    w.addBoolean(QStringLiteral("PrefKeepDate"), true);
    w.addLine();
    w.addLine(QStringLiteral("RadioButtonAppearance 0"));
    EXPECT_EQ(w.finish(),
        header()
            + QStringLiteral("<key>outputPath </key><false/>\r<key>FFmpegBinaryCount 12</key><false/>\r"
                             "<key>FFmpegBinaryPath11 /usr/bin/ffmpeg</key><false/>\r"
                             "<key>PrefKeepDate 1</key><false/>\r\rRadioButtonAppearance 0\r")
            + footer());
}

TEST(KeyTextStore, LookupRules)
{
    struct Case {
        const char* name;
        QString doc;
        const char* search;
        QString expected;
    };
    const Case cases[] = {
        { "absent setting", document({ line("PrefProbeSize 50") }), "PrefAnalyzeduration ", QString() },
        { "empty value", document({ line("outputPath ") }), "outputPath ", QString() },
        { "name that begins another name", document({ line("PrefSuffixText abc") }), "PrefSuffix ", QString() },
        { "row 1 does not find row 12", document({ line("FFmpegBinaryName12 x") }), "FFmpegBinaryName1 ", QString() },
        { "name that ends another name is found inside it",
            document({ line("PrefCreateThumbnailHeight 180"), line("ThumbnailHeight 99") }), "ThumbnailHeight ",
            QStringLiteral("180") },
        { "letter case ignored", document({ line("PrefProbeSize 50") }), "prefprobesize ", QStringLiteral("50") },
        { "value ends at the first </", document({ line("PrefPrefixText a</b") }), "PrefPrefixText ",
            QStringLiteral("a") },
        { "search text inside an earlier value",
            document({ line("PrefSubFolderName /x/outputPath y"), line("outputPath /real") }), "outputPath ",
            QStringLiteral("y") },
        { "first of several entries wins", document({ line("PrefProbeSize 1"), line("PrefProbeSize 2") }),
            "PrefProbeSize ", QStringLiteral("1") },
        { "only one leading blank is consumed", document({ line("PrefPrefixText  abc") }), "PrefPrefixText ",
            QStringLiteral(" abc") },
        { "carriage returns inside a value are kept", document({ line("PrefPrefixText a\rb") }), "PrefPrefixText ",
            QStringLiteral("a\rb") },
        { "header and footer carry nothing", document({}), "PrefProbeSize ", QString() },
        { "document cut short after a name", QStringLiteral("<key>PrefProbeSize 5"), "PrefProbeSize ",
            QStringLiteral("5") },
        { "a value without its closing tag ends where the next entry's line begins",
            document({ QStringLiteral("<key>PrefProbeSize 5\r"), line("PrefAnalyzeduration 7") }), "PrefProbeSize ",
            QStringLiteral("5") },
        { "also after a line feed", QStringLiteral("<key>PrefProbeSize 5\n<KEY>PrefAnalyzeduration 7</key>\n"),
            "PrefProbeSize ", QStringLiteral("5") },
        { "the entry after it is found as before",
            document({ QStringLiteral("<key>PrefProbeSize 5\r"), line("PrefAnalyzeduration 7") }),
            "PrefAnalyzeduration ", QStringLiteral("7") },
        { "line feeds inside a value are kept", document({ line("PrefPrefixText a\nb\nc") }), "PrefPrefixText ",
            QStringLiteral("a\nb\nc") },
        { "non-ASCII value is returned as is", document({ line("PrefSubFolderName Überspielt ✓") }),
            "prefsubfoldername ", QStringLiteral("Überspielt ✓") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getKeyString(c.doc, QString::fromUtf8(c.search)), c.expected);
        EXPECT_EQ(Document(c.doc).getKeyString(QString::fromUtf8(c.search)), c.expected);
    }
}

TEST(KeyTextStore, BooleanLookups)
{
    struct Case {
        const char* name;
        QString doc;
        const char* search;
        bool expected;
    };
    const Case cases[] = {
        { "true entry", document({ setKey(true, "PrefKeepDate") }), "PrefKeepDate 1", true },
        { "false entry", document({ setKey(false, "PrefKeepDate") }), "PrefKeepDate 1", false },
        { "absent", document({}), "PrefKeepDate 1", false },
        { "lower-case search", document({ setKey(true, "PrefKeepDate") }), "prefkeepdate 1", true },
        { "longer name does not contain the shorter one", document({ setKey(false, "PrefDeleteTargetFileafterError") }),
            "PrefDeleteTargetFile 0", false },
        { "test for 0", document({ setKey(false, "PrefDeleteTargetFile") }), "PrefDeleteTargetFile 0", true },
        { "later entry plays no part", document({ setKey(false, "PrefKeepDate"), setKey(true, "PrefKeepDate") }),
            "PrefKeepDate 1", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getKeyBoolean(c.doc, QString::fromUtf8(c.search)), c.expected);
    }
}

TEST(KeyTextStore, CuttingReadHidesTheTextBeforeTheValue)
{
    Document doc(document({ line("PlayNotification 1"), line("outputPath /a b</c"), line("PrefDVDRegion 2") }));
    QString value;
    ASSERT_TRUE(doc.cutReadFrom(u"outputPath", 11, &value));
    // A cutting read ends at "</key", not at "</".
    EXPECT_EQ(value, QStringLiteral("/a b</c"));
    EXPECT_FALSE(doc.contains(u"PlayNotification 1"));
    EXPECT_EQ(doc.getKeyString(u"PrefDVDRegion "), QStringLiteral("2"));
    // A search text that does not occur leaves the remainder unchanged.
    EXPECT_FALSE(doc.cutReadFrom(u"FFmpegBinaryCount", 18, &value));
    EXPECT_EQ(doc.getKeyString(u"PrefDVDRegion "), QStringLiteral("2"));
    EXPECT_TRUE(doc.remainder().startsWith(u"/a b</c"));
}

// The index gives every lookup the place a scan of the whole text gives: the
// first occurrence anywhere, letter case ignored, also inside other names and
// values, also after a cut.
TEST(KeyTextStore, IndexedLookupsFindWhatAScanFinds)
{
    const QString text = document({ line("VideoCRF0 23"), line("CRF0 20"), line("crf1 21"),
        line("EncodePreset AAC [.m4a] CodecA0 inside"), line("AudioCodec0 AAC"), line("audiocodec0 MP3"),
        line("Flag0 0"), line("Flag0 1"), line("x_y_z 1"), QStringLiteral("<key>Tail1 9"),
        line(QStringLiteral("Long") + QString(70, u'n') + QStringLiteral(" far")) });
    const QString folded = text.toLower();
    const QStringList searches { "CRF0 ", "crf0 ", "RF0 ", "CRF1 ", "VideoCRF0 ", "Codec0 ", "CodecA0 ", "AudioCodec0 ",
        "Flag0 1", "Flag0 ", "lag0 1", "y_z 1", "x_y_z ", "Tail1 ", "Missing0 ", "0 ", " ", "AAC [", "[.m4a] ",
        QStringLiteral("Long") + QString(70, u'n') + u' ', QString(64, u'n') + u' ', "Preset AAC " };
    for (const qsizetype cut : { qsizetype(0), text.indexOf(QStringLiteral("AudioCodec0")) }) {
        Document doc(text);
        if (cut > 0)
            ASSERT_TRUE(doc.cutReadFrom(u"AudioCodec0 ", 0, nullptr));
        for (const QString& search : searches) {
            SCOPED_TRACE(search.toStdString() + " after " + std::to_string(cut));
            EXPECT_EQ(doc.find(search), folded.indexOf(search.toLower(), cut));
        }
    }
}

// An entry lookup finds only the whole name right behind "<key>": never a
// name that ends a longer one, nor the name inside a value; the first entry
// decides, letter case ignored, also after a cut and past the indexed length.
TEST(KeyTextStore, EntryLookupsTakeOnlyWholeEntryNames)
{
    const QString longName = QStringLiteral("Long") + QString(70, u'n');
    const QString text = document({ line("FiltertelecineField0 7"), line("Note Field0 inside"), line("field0 2"),
        line("Field0 3"), line("AudioCodec0 AAC"), line("Resolution 1920x1080"), line(longName + QStringLiteral(" far")) });
    const auto valueAt = [&](const QString& entry) {
        const qsizetype at = text.indexOf(QStringLiteral("<key>") + entry + u' ');
        return at < 0 ? -1 : at + entry.size() + 6;
    };
    const struct {
        QString name;
        qsizetype expected;
    } cases[] {
        { "Field0", valueAt("field0") },
        { "FIELD0", valueAt("field0") },
        { "FiltertelecineField0", valueAt("FiltertelecineField0") },
        { "ield0", -1 },
        { "Note", valueAt("Note") },
        { "inside", -1 },
        { "Resolution", valueAt("Resolution") },
        { longName, valueAt(longName) },
        { QString(64, u'n'), -1 },
        { "", -1 },
    };
    Document doc(text);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(doc.entryValueStart(c.name), c.expected);
    }
    // After a cut past the first entry the next one behind the cut counts.
    ASSERT_TRUE(doc.cutReadFrom(u"<key>field0 ", 6, nullptr));
    EXPECT_EQ(doc.entryValueStart(u"Field0"), valueAt("Field0"));
    EXPECT_EQ(doc.entryValueStart(u"FiltertelecineField0"), -1);
}

// A crafted text whose values all run on (no closing tags, no line ends)
// hands out values of a few times its size in all, not one copy of the rest
// of the text per lookup.
TEST(KeyTextStore, ValuesThatRunOnAreLimitedInAll)
{
    QString text = QStringLiteral("<key>AudioStreamsCount 999 ");
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("AudioCodec%1 x ").arg(i);
    const Document doc(text);
    qsizetype handedOut = 0;
    for (int i = 0; i < 20000; ++i)
        handedOut += doc.getKeyString(QStringLiteral("AudioCodec%1 ").arg(i)).size();
    EXPECT_LE(handedOut, 4 * text.size());
    // The first ones are read whole.
    EXPECT_EQ(Document(text).getKeyString(u"AudioStreamsCount ").size(), text.size() - 23);
}

// Texts holding what a reader ends a value on come back whole, through every
// way of reading; an older file, written without escapes, reads as written.
TEST(KeyTextStore, ValuesComeBackWholeWhateverTheyHold)
{
    const QString escape(QChar(0xFDD0));
    const QString values[] = {
        QStringLiteral("Holiday </b> 2024"),
        QStringLiteral("a < b"),
        QStringLiteral("two lines\r<key>Forged x</key><false/>\rafter"),
        QStringLiteral("ends in <"),
        escape + QStringLiteral("l and ") + escape + escape + QStringLiteral("m"),
    };
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        Writer w;
        w.addText(QStringLiteral("EncodeTitle"), value, QStringLiteral("0"));
        w.addBoolean(QStringLiteral("Next"), false);
        const QString text = w.finish();
        EXPECT_EQ(getKeyString(text, QStringLiteral("EncodeTitle0 ")), value);
        const Document doc(text);
        EXPECT_EQ(doc.valueAt(doc.entryValueStart(u"EncodeTitle0"), u"</"), value);
        Document cut(text);
        QString read;
        ASSERT_TRUE(cut.cutReadFrom(u"EncodeTitle0 ", 13, &read));
        EXPECT_EQ(read, value);
    }
    // A file of an older version holds values as they were typed.
    const QString old = document({ line(QStringLiteral("EncodeTitle0 Holiday &lt; 2024 ml")) });
    EXPECT_EQ(getKeyString(old, QStringLiteral("EncodeTitle0 ")), QStringLiteral("Holiday &lt; 2024 ml"));
}
