// Preloaded into the program by the end-to-end test to make Windows Sockets
// start-up fail the way it does on a machine whose resolver cannot be set up:
// glibc's resolver initialisation reports an error. <resolv.h> spells
// res_init() as a macro for __res_init, the symbol the program binds to.

#include <resolv.h>

extern "C" int __res_init() noexcept
{
    return -1;
}
