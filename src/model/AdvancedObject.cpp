#include "model/AdvancedObject.h"

KIVOSET_FIELD_TABLE(AdvancedObject, KIVOSET_ADVANCED_OBJECT_FIELDS)
