#include "forms/settings/SectionFields.h"

#include "core/Preferences.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FieldList.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

namespace SectionFields {

namespace {

    template <class T> T* element(const std::vector<std::shared_ptr<T>>& list, Integer index)
    {
        return index >= 0 && index < Integer(list.size()) ? list[size_t(index)].get() : nullptr;
    }

    // Calls `visit` with the section's object in `item` (null when missing)
    // and a pointer of the section's class, so field tables can be reached
    // without an item too.
    template <class Visit> auto visitSection(batchObject* item, Section section, Integer index, Visit visit)
    {
        switch (section) {
        case Section::Item:
            return visit(item);
        case Section::General:
            return visit(item ? element(item->EncodeGeneralObject, index) : static_cast<GeneralObject*>(nullptr));
        case Section::Video:
            return visit(item ? element(item->EncodeVideoStreamsObjects, index) : static_cast<VideoObject*>(nullptr));
        case Section::Audio:
            return visit(item ? element(item->EncodeAudioStreamsObjects, index) : static_cast<AudioObject*>(nullptr));
        case Section::Subtitle:
            return visit(item ? element(item->EncodeSubtitleObjects, index) : static_cast<SubtitleObject*>(nullptr));
        case Section::Chapters:
            return visit(item ? element(item->EncodeChaptersObjects, index) : static_cast<ChaptersObject*>(nullptr));
        case Section::Filter:
            return visit(item ? element(item->EncodeFilterObjects, index) : static_cast<FilterObject*>(nullptr));
        case Section::Metadata:
            return visit(item ? element(item->EncodeMetadataObjects, index) : static_cast<MetadataObject*>(nullptr));
        case Section::Advanced:
            return visit(item ? element(item->EncodeAdvancedObject, index) : static_cast<AdvancedObject*>(nullptr));
        case Section::Preferences:
            // One object for the whole program: no item is needed.
            return visit(&Preferences::shared());
        case Section::None:
            break;
        }
        return visit(static_cast<batchObject*>(nullptr));
    }

    QString nameOf(const PageField& field) { return QString::fromLatin1(field.name ? field.name : ""); }

} // namespace

bool exists(const PageField& field)
{
    if (!field.isSet())
        return false;
    return visitSection(nullptr, field.section, 0, [&field](auto* object) {
        using T = std::remove_pointer_t<decltype(object)>;
        return Fields::find<T>(nameOf(field)) != nullptr;
    });
}

FieldType typeOf(const PageField& field)
{
    return visitSection(nullptr, field.section, 0, [&field](auto* object) {
        using T = std::remove_pointer_t<decltype(object)>;
        const auto* row = Fields::find<T>(nameOf(field));
        return row ? row->info.type : FieldType::Text;
    });
}

QString sectionName(Section section)
{
    switch (section) {
    case Section::Item:
        return QStringLiteral("batchObject");
    case Section::General:
        return QStringLiteral("GeneralObject");
    case Section::Video:
        return QStringLiteral("VideoObject");
    case Section::Audio:
        return QStringLiteral("AudioObject");
    case Section::Subtitle:
        return QStringLiteral("SubtitleObject");
    case Section::Chapters:
        return QStringLiteral("ChaptersObject");
    case Section::Filter:
        return QStringLiteral("FilterObject");
    case Section::Metadata:
        return QStringLiteral("MetadataObject");
    case Section::Advanced:
        return QStringLiteral("AdvancedObject");
    case Section::Preferences:
        return QStringLiteral("Preferences");
    case Section::None:
        break;
    }
    return QStringLiteral("(no section)");
}

QVariant get(const batchObject& item, const PageField& field, Integer index)
{
    if (!field.isSet())
        return {};
    return visitSection(const_cast<batchObject*>(&item), field.section, index,
        [&field](auto* object) { return object ? Fields::get(*object, nameOf(field)) : QVariant(); });
}

bool heldByItem(Section section) { return section != Section::Preferences && section != Section::None; }

QVariant get(const PageField& field)
{
    if (!field.isSet() || heldByItem(field.section))
        return {};
    return visitSection(nullptr, field.section, 0,
        [&field](auto* object) { return object ? Fields::get(*object, nameOf(field)) : QVariant(); });
}

bool set(const PageField& field, const QVariant& value)
{
    if (!field.isSet() || heldByItem(field.section))
        return false;
    return visitSection(nullptr, field.section, 0,
        [&field, &value](auto* object) { return object && Fields::set(*object, nameOf(field), value); });
}

bool set(batchObject& item, const PageField& field, Integer index, const QVariant& value)
{
    if (!field.isSet())
        return false;
    return visitSection(&item, field.section, index,
        [&field, &value](auto* object) { return object && Fields::set(*object, nameOf(field), value); });
}

} // namespace SectionFields
