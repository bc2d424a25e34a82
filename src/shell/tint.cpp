// Colour tints of clips: mood tints, the power cut's darkness, the red blink after a hit.

#include "shell/shell.h"

namespace qm::game {

// Replaces the clip's whole colour transform, opacity included: a tinted clip is drawn fully opaque.
void tintColor(rt::DisplayObject& clip, unsigned rgb, double strength) {
    clip.setColorTransform(rt::ColorTransform::tint(rgb, strength));
    clip.setAlpha(1);
}

}  // namespace qm::game
