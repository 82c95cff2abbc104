#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

// The preview of an import, before anything is written: the counts per fate at the top, the
// column heads and one line a record in a fixed font, then the button that does the import
// (enabled when there is something to do) and Close, the default; Escape closes it as Close does.
// Each import gives its content and the names of its controls.
class ApercuImport : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApercuImport)

public:
    // The names the program and its tests find the window and its controls by.
    struct Noms
    {
        const char* fenetre;
        const char* comptes;
        const char* entete;
        const char* liste;
        const char* bouton;
        const char* fermer;
    };
    struct Contenu
    {
        Noms noms;
        QString titre;
        QString comptes;
        QString entete;
        QStringList lignes;
        QString bouton;
        bool boutonActif = false;
        QString fermer;
    };

    // One line a record of `fiches`, in their order.
    template <class Fiches, class Ligne>
    [[nodiscard]] static QStringList lignes(const Fiches& fiches, Ligne&& ligne)
    {
        QStringList resultat;
        resultat.reserve(fiches.size());
        for (const auto& fiche : fiches)
            resultat.append(ligne(fiche));
        return resultat;
    }

protected:
    ApercuImport(const Contenu& contenu, QWidget* parent);
};
