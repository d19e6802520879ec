/*
 * Runs the game in a window, with nf::makeGame passed to the runtime.
 */
#include "runtime/app/app_main.h"
#include "shell/game_entry.h"

int main(int argc, char** argv) { return rt::windowMain(argc, argv, nf::makeGame); }
