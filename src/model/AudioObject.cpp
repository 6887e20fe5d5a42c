#include "model/AudioObject.h"

KIVOSET_FIELD_TABLE(AudioObject, KIVOSET_AUDIO_OBJECT_FIELDS)
