#pragma once
// State of the conversations that play on a stage.

namespace qm::state {

struct TalkState {
    int tuttimer = 0;  // frames before the tutorial computer shows its memory page
};

}  // namespace qm::state
