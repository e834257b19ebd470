// Preloaded into windowed runs of the sanitizer build. SDL opens the window system's and the
// GL driver's libraries with dlopen and closes them at quit; the leak checker, which runs after
// that, then finds their still-held allocations unreferenced and in no known library. Keeping
// every library loaded to the end leaves what they hold reachable, so a leak report names real
// code again.
extern "C" int dlclose(void*) { return 0; }
