#include "core/PreferencesHooks.h"

PreferencesHooks& PreferencesHooks::shared()
{
    static PreferencesHooks hooks;
    return hooks;
}
