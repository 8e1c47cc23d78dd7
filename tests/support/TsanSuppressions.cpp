// Linked into the test programs of the tsan preset; ThreadSanitizer asks the program for these.
//
// libcpp-httplib is Debian's uninstrumented build: TSan cannot see the guards of its
// function-local statics, so two server threads touching one for the first time look like a
// race inside the library. Only reports from calls made within that library are silenced.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so.0.11\n";
}
