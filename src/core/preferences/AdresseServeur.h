#pragma once

#include <QString>

// The base address of a web server the program reads from, as the operator types it: the same
// rule as the list download and the cluster page apply, with the reason of a refusal.
namespace AdresseServeur {

enum class Verification
{
    Valide,
    Vide,
    MalFormee,    // characters or port QUrl refuses
    SchemaRefuse, // neither http:// nor https://
    SansHote,
    RequeteRefusee, // "?" or "#", which the cluster's page address cannot carry
    SansCoordonnees // a tile address without {z}, {x} or {y}
};

// The reference list's server: valid exactly when the download builds its address on it.
[[nodiscard]] Verification verifieListe(const QString& candidat);
// The cluster's web host: valid exactly when the cluster builds its page address on it.
[[nodiscard]] Verification verifieCluster(const QString& candidat);

// The tile server of the map: an http:// or https:// address holding {z}, {x} and {y} (and
// optionally {s}), which the map fills for each tile.
[[nodiscard]] Verification verifieTuiles(const QString& candidat);
// The address the map asks its tiles from: the candidate without outer blanks when it is
// valid, else empty.
[[nodiscard]] QString modeleTuiles(const QString& candidat);

} // namespace AdresseServeur
