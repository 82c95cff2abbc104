#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The DX-spot pages of the cluster web service, one per band choice.
namespace PagesCluster {

// The band choices in list order: all HF, the eleven bands, all VHF.
[[nodiscard]] const QStringList& bandes();

// The page code of a choice; empty outside the list (no choice made).
[[nodiscard]] QString code(int index);

// "/euhfcw.html", "/euvhfcw.html", else "/ww" + code + "cw.html".
[[nodiscard]] QString chemin(int index);

// The page's address on the service: the base address of the setting (plain http or https,
// with a host) followed by the page path. Invalid when the setting is no such address.
[[nodiscard]] QUrl adresse(const QString& serveur, int index);

} // namespace PagesCluster
