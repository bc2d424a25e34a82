#pragma once
// Heap memory that has been freed goes back to the system, so the process's size follows what it holds.

namespace qm::platform {

void giveBackFreedMemory();

}  // namespace qm::platform
