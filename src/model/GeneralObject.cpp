#include "model/GeneralObject.h"

KIVOSET_FIELD_TABLE(GeneralObject, KIVOSET_GENERAL_OBJECT_FIELDS)
