// Qt 6.4's video back end never frees the options with which it opens a decoder. The leak checker asks for this name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libavutil.so\n";
}
