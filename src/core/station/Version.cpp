/*
 * Builds the version history as one text from a fixed table of translated lines. Each row holds
 * one release in French, Italian and Spanish, and the rows are joined in table order.
 */
#include "core/station/Version.h"

#include "core/languages/Langue.h"

QString historique(Langues::Langue langue)
{
    // Row order is display order, so a new release goes at the end, with its three texts in the
    // same language order.
    static const Traduction lignes[] = {
        {"V1.0.0   21/03/21 création", "V1.0.0   21/03/2021 creazione",
         "V1.0.0   21/03/21 creación"},
        {"V1.0.1   10/04/2021 Ajout Langue Italienne",
         "V1.0.1   10/04/2021 Aggiunta lingua Italiana",
         "V1.0.1   10/04/2021 Adición del idioma Italiana"},
        {"V1.0.2   15/04/2021 Ajout Langue Espagnol",
         "V1.0.2   15/04/2021 Aggiunta lingua Spagnola",
         "V1.0.2   15/04/2021 Adición del idioma Español"},
        {"V1.0.3   26/11/2021 Nouveau Cluster", "V1.0.3   26/11/2021 Nuovo cluster",
         "V1.0.3   26/11/2021 Nuevo clúster"},
        {"V1.0.4   19/12/2022 Ajout gestion 'Erreur 53'",
         "V1.0.4   19/12/2022 Aggiunta gestione 'Errore 53'",
         "V1.0.4   19/12/2022 Se agregó la gestión 'Error 53'"},
    };
    QString texte;
    for (const Traduction& ligne : lignes) {
        const QString l = traduit(langue, ligne);
        // A null text means the language has no translation; the whole result is then empty, never
        // a partial history.
        if (l.isNull())
            return {};
        texte += l + QStringLiteral("\r\n");
    }
    return texte;
}
