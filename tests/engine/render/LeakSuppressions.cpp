// The software rasteriser keeps a few allocations that it never frees, and so does the message-bus client that the
// platform reaches while it looks for a display; the leak checker of sanitised builds is told so here, and so only
// for frames inside those libraries.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libdbus-1.so\n";
}
