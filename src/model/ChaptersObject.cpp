#include "model/ChaptersObject.h"

KIVOSET_FIELD_TABLE(ChaptersObject, KIVOSET_CHAPTERS_OBJECT_FIELDS)
