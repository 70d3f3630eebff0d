// Preloaded into a window run under an X server, ends the process once its
// first frame has been handed to the display (its first buffer swap), so
// that the app and the floor are timed to the same moment, the same way,
// without a hook of their own. Qt on X11 swaps through GLX, or EGL when
// asked for.
#include <dlfcn.h>
#include <unistd.h>

namespace {

template <typename Fn>
Fn next(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void glXSwapBuffers(void* display, unsigned long drawable) {
    using Swap = void (*)(void*, unsigned long);
    static const auto swap = next<Swap>("glXSwapBuffers");
    if (swap != nullptr) swap(display, drawable);
    _exit(0);
}

unsigned eglSwapBuffers(void* display, void* surface) {
    using Swap = unsigned (*)(void*, void*);
    static const auto swap = next<Swap>("eglSwapBuffers");
    if (swap != nullptr) swap(display, surface);
    _exit(0);
}
}
