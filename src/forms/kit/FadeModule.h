#pragma once

// Fades of controls. The form only sets the opacity the control is to end
// at; its view animates there with a short default animation. Neither fade
// changes whether the control is visible or enabled.

class Control;

namespace FadeModule {

// To fully opaque.
void FadeIn(Control& control);
// To fully transparent; the control still counts as visible.
void FadeOut(Control& control);

} // namespace FadeModule

// The pair used by the busy animation: a square faded out stays faintly
// visible.
namespace AnimationProgressModule {

// To fully opaque.
void FadeIn(Control& control);
// To 0.2.
void FadeOut(Control& control);

} // namespace AnimationProgressModule
