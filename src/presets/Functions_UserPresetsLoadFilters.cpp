#include "presets/Functions_UserPresetsLoadFilters.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/TextField.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "presets/FilterPresetKeys.h"
#include "presets/PresetReading.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Functions {

namespace {

    using FilterPresetKeys::Row;
    using FilterPresetKeys::Rule;
    using KeyTextStore::Document;

    // The values of a new filter: what a value the reader cannot use gives.
    const FilterObject& newFilter()
    {
        static const FilterObject made;
        return made;
    }

    const QRegularExpression& decimalNumber()
    {
        static const QRegularExpression pattern(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
        return pattern;
    }

    // A number as the writer writes it; nothing for any other text and for
    // numbers that are not finite.
    std::optional<double> numberOf(const QString& text)
    {
        const QString trimmed = text.trimmed();
        if (!decimalNumber().match(trimmed).hasMatch())
            return std::nullopt;
        const double value = TextRules::numberValue(trimmed);
        if (!std::isfinite(value))
            return std::nullopt;
        return value;
    }

    // A whole number, or a decimal cut toward zero; nothing for any other
    // text and for numbers beyond the integer range.
    std::optional<Integer> integerOf(const QString& text)
    {
        const QString trimmed = text.trimmed();
        bool whole = false;
        const qlonglong exact = trimmed.toLongLong(&whole);
        if (whole)
            return exact;
        const std::optional<double> value = numberOf(trimmed);
        if (!value || std::fabs(*value) >= 9223372036854775808.0)
            return std::nullopt;
        return TextRules::truncated(*value);
    }

    // One preset's filter entries, and the values among them that took
    // their field's default instead.
    class FilterReading {
    public:
        explicit FilterReading(const QString& presetText)
            : m_preset(presetText)
            , m_enabledEntries(m_preset.contains(u"Filter_filterEnabled"))
        {
        }

        const Document& preset() const { return m_preset; }

        void read(FilterObject& filter, const QString& index)
        {
            for (const Row& row : FilterPresetKeys::rows()) {
                // Rows that go with a file keep a new filter's values without it.
                if (row.withFile && row.withFile != row.field && row.withFile->get(filter).value<FileRef>().isAbsent())
                    continue;
                readRow(filter, row, index);
            }
            checkIdentity(filter, index);
        }

        // One log entry for all the values not used.
        void logRefused() const
        {
            if (m_refused.isEmpty())
                return;
            QString detail = m_refused.join(u'\n') + u'\n';
            if (m_refusedCount > m_refused.size())
                detail += QStringLiteral("and %1 more\n").arg(m_refusedCount - m_refused.size());
            ApplicationLog::addEntry(
                QStringLiteral("Preset filter values not used, the filters take their defaults : %1")
                    .arg(m_refusedCount),
                detail);
        }

    private:
        static constexpr qsizetype kLoggedValues = 50;

        std::optional<QString> value(const QString& key, const QString& index) const
        {
            return PresetReading::entryValue(m_preset, key, index);
        }

        void refuse(const QString& name, const QString& text)
        {
            ++m_refusedCount;
            if (m_refused.size() < kLoggedValues)
                m_refused << name + QStringLiteral(": ") + text.left(100);
        }

        void readRow(FilterObject& filter, const Row& row, const QString& index)
        {
            const FieldAccess<FilterObject>& field = *row.field;
            switch (row.rule) {
            case Rule::Enabled:
                if (!m_enabledEntries) {
                    field.set(filter, true);
                    return;
                }
                readPlain(filter, row, index);
                return;
            case Rule::Plain:
            case Rule::DefaultOn:
                readPlain(filter, row, index);
                return;
            case Rule::Colour: {
                const Colour fallback = field.get(newFilter()).value<Colour>();
                const int fallbacks[] = { fallback.red(), fallback.green(), fallback.blue() };
                quint32 rgb = 0;
                for (int c = 0; c < 3; ++c) {
                    const QString key = row.key + QLatin1String(FilterPresetKeys::kColourComponents[c]);
                    int component = 0;
                    if (const std::optional<QString> text = value(key, index)) {
                        const std::optional<Integer> number = integerOf(*text);
                        if (number && *number >= 0 && *number <= 255) {
                            component = int(*number);
                        } else {
                            refuse(key + index, *text);
                            component = fallbacks[c];
                        }
                    }
                    rgb = (rgb << 8) | quint32(component);
                }
                field.set(filter, QVariant::fromValue(Colour { rgb }));
                return;
            }
            case Rule::File:
            case Rule::WatermarkFile: {
                // Paths are stored plain; one that names nothing is kept and
                // reported when the item is compiled.
                const std::optional<QString> path = value(row.key, index);
                const FileRef file = path ? FileRef(*path) : FileRef();
                field.set(filter, QVariant::fromValue(file));
                if (row.shownIn && !file.isAbsent())
                    show(row.shownIn, file);
                return;
            }
            case Rule::CropTo16By9:
            case Rule::CropTo4By3:
            case Rule::CropCustom:
                if (value(row.key, index).value_or(QString()).trimmed() != u"1")
                    return;
                if (row.rule == Rule::CropCustom) {
                    filter.CropMode = Integer(FilterTables::CropMode::Manual);
                    filter.CropModulus = 1;
                } else {
                    filter.CropMode = Integer(row.rule == Rule::CropTo16By9 ? FilterTables::CropMode::To16By9
                                                                            : FilterTables::CropMode::To4By3);
                    filter.CropSquareType = Integer(FilterTables::CropSquareType::Off);
                }
                return;
            }
        }

        // A missing entry gives the empty value of the field's type (and an
        // on switch for the rows that say so); a value the field cannot take
        // gives a new filter's value.
        void readPlain(FilterObject& filter, const Row& row, const QString& index)
        {
            const FieldAccess<FilterObject>& field = *row.field;
            const std::optional<QString> text = value(row.key, index);
            QVariant read;
            switch (field.info.type) {
            case FieldType::Text:
                field.set(filter, text.value_or(QString()));
                return;
            case FieldType::Integer:
                if (!text)
                    read = QVariant::fromValue(Integer(0));
                else if (const std::optional<Integer> number = integerOf(*text))
                    read = QVariant::fromValue(*number);
                break;
            case FieldType::Double:
                if (!text)
                    read = 0.0;
                else if (const std::optional<double> number = numberOf(*text))
                    read = *number;
                break;
            case FieldType::Boolean: {
                const QString flag = text.value_or(QString()).trimmed();
                if (!text)
                    read = row.rule == Rule::DefaultOn;
                else if (flag == u"1" || flag == u"0")
                    read = flag == u"1";
                break;
            }
            default:
                return;
            }
            if (!read.isValid()) {
                refuse(row.key + index, *text);
                read = field.get(newFilter());
            }
            field.set(filter, read);
        }

        // A kind or type that names no filter of the program.
        void checkIdentity(FilterObject& filter, const QString& index)
        {
            const QString& kind = filter.filterKind;
            if (!kind.isEmpty() && kind != QLatin1String(FilterTables::kKindVideo)
                && kind != QLatin1String(FilterTables::kKindAudio)) {
                refuse(QStringLiteral("Filter_filterKind") + index, kind);
                filter.filterKind = newFilter().filterKind;
            }
            if (!filter.filterType.isEmpty() && !FilterTables::typeFromName(filter.filterType)) {
                refuse(QStringLiteral("Filter_filterType") + index, filter.filterType);
                filter.filterType = newFilter().filterType;
            }
        }

        // The filter window shows the file in its text field.
        static void show(const char16_t* controlName, const FileRef& file)
        {
            auto* field
                = FormWindow::instance<WindowFilterSettings>().control<TextField>(QString::fromUtf16(controlName));
            if (!field)
                return;
            const DontChangeGuard guard;
            field->setText(file.path());
        }

        Document m_preset;
        bool m_enabledEntries;
        QStringList m_refused;
        qsizetype m_refusedCount = 0;
    };

} // namespace

bool UserPresets_Load_FiltersOptions(const QString& presetText)
{
    batchObject* item = PresetReading::selectedItem();
    if (!item)
        return false;
    FilterReading reading(presetText);
    const Integer count = std::min<Integer>(
        PresetReading::integer(reading.preset(), QStringLiteral("FilterStreamsCount")), Integer(kMaxPresetFilters));

    // A preset always replaces the whole chain.
    item->EncodeFilterObjects.clear();
    for (Integer n = 0; n < count; ++n) {
        auto filter = std::make_shared<FilterObject>();
        reading.read(*filter, QString::number(n));
        item->EncodeFilterObjects.push_back(filter);
    }
    reading.logRefused();
    return true;
}

} // namespace Functions
