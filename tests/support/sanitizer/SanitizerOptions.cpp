// Sanitizer builds only: the options every test program runs with, built into the program. A test's
// environment list does not survive test discovery whole, and these must be in place before the
// sanitizer runtime starts, so the runtimes ask for them here instead.
#ifndef SINKHOLE_LSAN_SUPPRESSIONS
#error "SINKHOLE_LSAN_SUPPRESSIONS names the leak suppression file"
#endif

extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

extern "C" const char* __lsan_default_options() {
    return "suppressions=" SINKHOLE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
