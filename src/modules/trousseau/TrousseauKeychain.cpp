/*
 * Hands out, under an unmangled C name, one keyring factory shared by all callers, who must not
 * delete it.
 */
#include "modules/trousseau/TrousseauKeychain.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT Trousseau::Fabrique* tkvl_trousseau()
{
    static TrousseauKeychain fabrique;
    return &fabrique;
}
static_assert(std::is_same_v<decltype(&tkvl_trousseau), Trousseau::Creation>,
              "the module exports the function its interface declares");
