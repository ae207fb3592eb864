// The software rasteriser keeps a few allocations that it never frees; the leak checker of sanitised builds is told
// so here, and so only for frames inside that driver.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
