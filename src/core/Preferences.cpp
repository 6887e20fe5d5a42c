#include "core/Preferences.h"

KIVOSET_FIELD_TABLE(Preferences, KIVOSET_PREFERENCES_FIELDS)

Preferences& Preferences::shared()
{
    static Preferences preferences;
    return preferences;
}

const QStringList& Preferences::subsCharsetEncodings()
{
    static const QStringList rows{
        "Auto", "UTF-8", "UTF-16", "UCS-2", "UCS-2BE", "UCS-2LE", "UCS-4", "UCS-4BE", "UCS-4LE", "UTF-16BE",
        "UTF-16LE", "UTF-32", "UTF-32BE", "UTF-32LE", "UTF-7", "C99", "JAVA", "UCS-2-INTERNAL", "UCS-4-INTERNAL",
        "ASCII", "ISO-8859-1", "ISO-8859-2", "ISO-8859-3", "ISO-8859-4", "ISO-8859-5", "ISO-8859-6", "ISO-8859-7",
        "ISO-8859-9", "ISO-8859-10", "ISO-8859-13", "ISO-8859-14", "ISO-8859-15", "ISO-8859-16", "KOI8-R", "KOI8-U",
        "KOI8-RU", "CP437", "CP737", "CP775", "CP852", "CP853", "CP855", "CP857", "CP858", "CP860", "CP861", "CP863",
        "CP864", "CP865", "CP869", "CP1125", "CP1250", "CP1251", "CP1252", "CP1253", "CP1254", "CP1257", "CP850",
        "CP866", "CP1131", "EUC-JP", "SHIFT-JIS", "CP932", "ISO-2022-JP", "ISO-2022-JP-2", "ISO-2022-JP-1", "EUC-CN",
        "HZ", "GBK", "CP936", "GB18030", "EUC-TW", "EUC-JISX0213", "BIG5", "CP950", "BIG5-HKSCS", "BIG5-HKSCS:2004",
        "BIG5-HKSCS:2001", "BIG5-HKSCS:1999", "ISO-2022-CN", "ISO-2022-CN-EXT", "EUC-KR", "CP949", "ISO-2022-KR",
        "JOHAB", "ARMSCII-8", "KOI8-T", "PT154", "RK1048", "ISO-8859-11", "TIS-620", "CP874", "MacThai", "MuleLao-1",
        "CP1258", "HP-ROMAN8", "NEXTSTEP", "TDS565"};
    return rows;
}
