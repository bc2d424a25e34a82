#pragma once
// State of the story presentation that stage play reads. The dialogue window's own fields join it.

namespace qm::state {

struct StoryState {
    int chatmsg = 0;  // the hint box's message number
};

}  // namespace qm::state
