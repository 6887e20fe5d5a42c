#include "model/VideoObject.h"

KIVOSET_FIELD_TABLE(VideoObject, KIVOSET_VIDEO_OBJECT_FIELDS)
