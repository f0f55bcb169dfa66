// The graphics driver is unloaded at the end of each test with memory still allocated, and the leak checker,
// which can then no longer tell whose memory it was, would lay it at our door. Nothing is unloaded in this
// program, nor in the game that the window test preloads it into, so the checker stays on and finds that
// memory held by the driver, where it belongs.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
