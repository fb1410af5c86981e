#include "winsock/resolver.h"

// Where a test puts a resolver of its own in place of the system's, on both
// platforms.

namespace winsock {
namespace {

Resolver* replacement = nullptr;

} // namespace

Resolver* replacementResolver()
{
    return replacement;
}

ScopedResolver::ScopedResolver(Resolver& replacementResolver)
    : previous_(replacement)
{
    replacement = &replacementResolver;
}

ScopedResolver::~ScopedResolver()
{
    replacement = previous_;
}

} // namespace winsock
