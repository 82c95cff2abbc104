#pragma once

#include <QString>
#include <functional>

// The system's keyring (the desktop's secret service), where the program keeps a password
// under a key of its own, never in a file. It is reached through a module of its own
// (tkvl_trousseau, wrapping QtKeychain), loaded at the first call. Every call answers once,
// from the event loop, never from within the call.
namespace Trousseau {

enum class Etat
{
    Ok,
    Absent,        // read or erase: nothing is kept under that key
    SansTrousseau, // no keyring on this desktop, or the module cannot be loaded
    Refuse,        // the keyring refused (locked, access denied, another failure)
};

// The name the program's secrets are kept under, with the key as the account.
inline constexpr char Service[] = "ZEP_TKVL";

void lit(const QString& cle, std::function<void(Etat etat, const QString& motDePasse)> fin);
void ecrit(const QString& cle, const QString& motDePasse, std::function<void(Etat etat)> fin);
void efface(const QString& cle, std::function<void(Etat etat)> fin);

// The module's base name, and the function it exports under that name (core/platform/Modules.h).
class Fabrique;
using Creation = Fabrique* (*)();
inline constexpr char Module[] = "tkvl_trousseau";

// What the module makes: the same three calls.
class Fabrique
{
public:
    virtual void lit(const QString& cle,
                     std::function<void(Etat etat, const QString& motDePasse)> fin) = 0;
    virtual void ecrit(const QString& cle, const QString& motDePasse,
                       std::function<void(Etat etat)> fin) = 0;
    virtual void efface(const QString& cle, std::function<void(Etat etat)> fin) = 0;

protected:
    ~Fabrique() = default;
};

} // namespace Trousseau
