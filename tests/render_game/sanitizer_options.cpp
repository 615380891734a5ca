// Mesa's GL driver leaves allocations behind when it is unloaded at exit (its frames show only as
// an unknown module, so no suppression can name them); leak checks stay on in the GL-free tests.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
