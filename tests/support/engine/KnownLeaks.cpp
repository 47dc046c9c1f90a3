// Qt 6.4's video back end never frees the options with which it opens a decoder.
extern "C" const char* __lsan_default_suppressions() { return "leak:libavutil.so\n"; }
