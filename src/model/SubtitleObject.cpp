#include "model/SubtitleObject.h"

KIVOSET_FIELD_TABLE(SubtitleObject, KIVOSET_SUBTITLE_OBJECT_FIELDS)
