/*
 * Asks SDL for the player's folder, copying the path before SDL's string is freed; a null answer
 * becomes an empty path.
 */
#include <SDL.h>

#include "runtime/scene/trace.h"
#include "runtime/store/local_store.h"

namespace rt {

std::filesystem::path defaultDataFolder() {
    char* const path = SDL_GetPrefPath("", "ninefloors");
    if (!path) {
        trace(std::string("no player data folder: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace rt
