// Linked into every program of the sanitized build, so that the suite and a soak run by hand check
// alike.
//
// The leak checker guesses the size of each thread's dynamic TLS block from the sixteen bytes in
// front of it, which with this C library are the address sanitizer's own chunk header. Now and then
// a block lands where the guess is taken, and the leak check then reads a made-up range and
// crashes at exit. Those blocks come from the dynamic linker, whose allocations the leak checker
// already counts as reachable and scans, so leaving them unrecorded hides nothing.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
