// Sanitizer builds only: the options every test program runs with, built into the program. A test's
// environment list does not survive test discovery whole, and these must be in place before the
// sanitizer runtime starts, so the runtimes ask for them here instead.
#ifndef SINKHOLE_LSAN_SUPPRESSIONS
#error "SINKHOLE_LSAN_SUPPRESSIONS names the leak suppression file"
#endif

// The runtime's interceptor of __tls_get_addr (GCC 12's, as LLVM's up to 16) takes a dynamic TLS block
// that happens to start 16 bytes past a page boundary for a glibc 2.19 one and reads a length from
// before it; at exit LeakSanitizer's tracer then scans that made-up range and dies of a segmentation
// fault ("Tracer caught signal 11"), though the test passed. Dynamic TLS comes from the libraries
// loaded while a test runs (the OpenGL driver under SDL_VIDEODRIVER=offscreen, as ctest sets it), so
// it struck only some programs and only under ctest. Without the interceptor, roots held only in
// such blocks go unseen; the driver's leaks are suppressed by module anyway.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

extern "C" const char* __lsan_default_options() {
    return "suppressions=" SINKHOLE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
