#pragma once

// By-name access to the fields that page rows bind to: a Section names the
// object of the item (the item itself or an element of one of its section
// lists), the field name comes from that section's field list.

#include "forms/settings/PageTable.h"
#include "model/FieldTypes.h"

#include <QVariant>

class batchObject;

namespace SectionFields {

// Whether the section's field list has the field (letter case ignored).
bool exists(const PageField& field);
FieldType typeOf(const PageField& field);
QString sectionName(Section section);

// Element `element` of the section's list in `item` (Item: the item itself;
// element ignored), read or written by the field's name. Invalid / false
// when the element or the field is missing.
QVariant get(const batchObject& item, const PageField& field, Integer element);
bool set(batchObject& item, const PageField& field, Integer element, const QVariant& value);

// Whether the section's object belongs to an item (false for the program's
// preferences).
bool heldByItem(Section section);
// A field of a section that no item holds (Section::Preferences), read or
// written by name; invalid / false for the sections of an item.
QVariant get(const PageField& field);
bool set(const PageField& field, const QVariant& value);

} // namespace SectionFields
