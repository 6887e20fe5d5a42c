#include "model/MetadataObject.h"

KIVOSET_FIELD_TABLE(MetadataObject, KIVOSET_METADATA_OBJECT_FIELDS)
