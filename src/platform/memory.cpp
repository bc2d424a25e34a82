/*
 * Asks glibc's allocator for its free pages back; does nothing elsewhere.
 */
#include "platform/memory.h"

#include <cstdlib>  // for __GLIBC__
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qm::platform {

void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace qm::platform
