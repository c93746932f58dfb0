#include "core/util/IsParcacigi.h"

#if defined(__MINGW32__)
extern "C" int __cxa_thread_atexit(void (*destructor)(void*), void* object, void* dso);
#endif

namespace platform {

void parcacikSonlariniHazirla() {
#if defined(__MINGW32__)
    // When a thread ends, winpthreads calls its key destructors in the order
    // the keys were made. libgcc frees a thread's thread_local storage through
    // its key, libstdc++ runs the thread_local destructors through its own; the
    // first thread_local touched makes libgcc's key first, so the destructors
    // of a worker thread (Qt's regular expression stack) read freed memory.
    // The crash is swallowed in the thread's exit, leaves the key lock taken,
    // and the program then hangs at its own exit. One empty exit handler,
    // registered before any thread_local is touched, makes libstdc++'s key first.
    static int bos;
    __cxa_thread_atexit([](void*) {}, &bos, nullptr);
#endif
}

}  // namespace platform
