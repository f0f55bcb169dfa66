// librsvg lays text out through fontconfig, which keeps a little memory to the end of the process on purpose.
// The leak checker of a sanitized build reads this, and forgives the leaks of that library only.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
