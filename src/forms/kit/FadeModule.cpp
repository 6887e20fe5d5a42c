#include "forms/kit/FadeModule.h"

#include "forms/kit/Control.h"

namespace FadeModule {

void FadeIn(Control& control) { control.setAlphaValue(1.0); }
void FadeOut(Control& control) { control.setAlphaValue(0.0); }

} // namespace FadeModule

namespace AnimationProgressModule {

void FadeIn(Control& control) { control.setAlphaValue(1.0); }
void FadeOut(Control& control) { control.setAlphaValue(0.2); }

} // namespace AnimationProgressModule
