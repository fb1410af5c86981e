// Builds every form of the program from its stored description, without
// showing it, and reports the first error: a malformed description, or a
// class, property, handler or field name that the program does not know.

#include "UnidadMenuPrincipal.h"
#include "vcl/Description.h"

#include <cstdio>

int main()
{
    try {
        const TformMenuPrincipal form(nullptr);
    } catch (const vcl::EDescriptionError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
