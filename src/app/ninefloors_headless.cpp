/*
 * Runs the same nf::makeGame through the runtime's headless entry point.
 */
#include "runtime/app/app_main.h"
#include "shell/game_entry.h"

int main(int argc, char** argv) { return rt::headlessMain(argc, argv, nf::makeGame); }
