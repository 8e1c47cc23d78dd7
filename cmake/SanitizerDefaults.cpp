// Linked into every program of the sanitizer builds: the first report ends the program with a
// failure, so a test or a fuzz run cannot pass over undefined behaviour or a memory error.
// Options given in ASAN_OPTIONS / UBSAN_OPTIONS are applied after these.
extern "C" {
const char* __asan_default_options() { return "halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=0"; }
const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
}
