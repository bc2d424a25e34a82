/*
 * Turns SDL key codes into the runtime's own by range for letters and by a switch for the rest,
 * holding no state.
 */
#include "platform/input.h"

#include <SDL.h>

namespace qm::platform {

rt::KeyCode keyFor(std::int32_t sdlKey) {
    // SDL's letter codes are lower-case ASCII in one run, so an offset is enough: SDLK_c is 2 past
    // SDLK_a and gives 'A' + 2, 'C'.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return static_cast<rt::KeyCode>('A' + (sdlKey - SDLK_a));
    switch (sdlKey) {
        case SDLK_SPACE:
            return rt::KeyCode::space;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return rt::KeyCode::shift;
        case SDLK_LEFT:
            return rt::KeyCode::left;
        case SDLK_RIGHT:
            return rt::KeyCode::right;
        case SDLK_UP:
            return rt::KeyCode::up;
        case SDLK_DOWN:
            return rt::KeyCode::down;
        // Android's back button arrives as SDLK_AC_BACK and acts as backspace does.
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return rt::KeyCode::back;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return rt::KeyCode::menu;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return rt::KeyCode::enter;
        case SDLK_ESCAPE:
            return rt::KeyCode::escape;
        default:
            return rt::KeyCode::none;
    }
}

}  // namespace qm::platform
