#pragma once
// How the tests start the desktop game: with no sound device, and without the sanitizer's
// leak report, because the system's display and bus libraries it loads leak on their own.
// The game's own code is leak-checked in the test binary itself.
#define SAKANOVA_DESKTOP_ENV "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
