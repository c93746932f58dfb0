#pragma once

namespace platform {

// Called first in main(), before any thread starts. With MinGW it puts the
// running of thread_local destructors ahead of the freeing of their storage
// when a thread ends; elsewhere it does nothing.
void parcacikSonlariniHazirla();

}  // namespace platform
