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
    RequeteRefusee // "?" or "#", which the cluster's page address cannot carry
};

// The reference list's server: valid exactly when the download builds its address on it.
[[nodiscard]] Verification verifieListe(const QString& candidat);
// The cluster's web host: valid exactly when the cluster builds its page address on it.
[[nodiscard]] Verification verifieCluster(const QString& candidat);

} // namespace AdresseServeur
