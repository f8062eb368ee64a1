// Sanitizer builds only: no shared library is ever unloaded, so that at exit LeakSanitizer can still
// name the module of every leak and the OpenGL driver's own leaks are suppressed by module
// (cmake/lsan.supp). Without this, SDL closes the driver before the check and its leaks show up as
// "<unknown module>", which no suppression can match.
extern "C" int dlclose(void*) {
    return 0;
}
