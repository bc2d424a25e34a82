#pragma once
// State of the Night 1 tutorial's own timers.

namespace qm::state {

struct TutorialState {
    int tuttimer = 0;  // frames until the memory photo shows on the computer
};

}  // namespace qm::state
