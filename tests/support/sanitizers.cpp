// GCC 12's leak check guesses the size of a loaded library's thread-local data from its address. For the GL
// driver's it sometimes guesses wrong, and crashes at exit. That data is still scanned without the guess.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
