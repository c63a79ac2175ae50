// The font library keeps its caches behind pointers stored as offsets, which the leak checker of
// the sanitize build cannot follow; what it reports inside that library is not a leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
