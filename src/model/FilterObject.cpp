#include "model/FilterObject.h"

KIVOSET_FIELD_TABLE(FilterObject, KIVOSET_FILTER_OBJECT_FIELDS)
