#pragma once

#include <QString>

class QWidget;

// Message boxes: an OK box, or a Yes/No question of which only Yes accepts. Their title is
// always the program's own, "ZEP_TKVL"; texts separate their lines with CR LF.
class Dialogues
{
public:
    enum class Genre
    {
        Information, // information and refusals
        Erreur,      // something failed: a file, the network
    };
    enum class Reponse
    {
        Oui,
        Non,
    };

    virtual ~Dialogues() = default;

    void message(QWidget* parent, const QString& texte)
    {
        montre(parent, texte, Genre::Information);
    }
    void erreur(QWidget* parent, const QString& texte) { montre(parent, texte, Genre::Erreur); }
    [[nodiscard]] bool question(QWidget* parent, const QString& texte)
    {
        return demande(parent, texte, Reponse::Oui);
    }
    // The outcome of a piece of work: nothing for a null text (a language without it), a failure
    // with the warning icon, anything else with the information icon.
    void rapporte(QWidget* parent, const QString& texte, bool reussi)
    {
        if (!texte.isNull())
            montre(parent, texte, reussi ? Genre::Information : Genre::Erreur);
    }
    // A question whose Yes destroys or takes back something: Enter alone answers No.
    [[nodiscard]] bool confirmeDestruction(QWidget* parent, const QString& texte)
    {
        return demande(parent, texte, Reponse::Non);
    }
    // The file to write, chosen in a save dialog that proposes `propose` (a path) and lists the
    // kinds of `filtre` ("PNG (*.png)"); empty when the operator cancels. The dialog asks before
    // a file is written over.
    [[nodiscard]] QString fichierAEnregistrer(QWidget* parent, const QString& titre,
                                              const QString& propose, const QString& filtre)
    {
        return choisitFichier(parent, titre, propose, filtre);
    }

    // A password typed in a box that never shows it; empty when the operator cancels.
    [[nodiscard]] QString motDePasse(QWidget* parent, const QString& texte)
    {
        return demandeMotDePasse(parent, texte);
    }

protected:
    virtual void montre(QWidget* parent, const QString& texte, Genre genre) = 0;
    [[nodiscard]] virtual bool demande(QWidget* parent, const QString& texte,
                                       Reponse parDefaut) = 0;
    // Where no dialog is shown, no file is chosen.
    [[nodiscard]] virtual QString choisitFichier(QWidget* parent, const QString& titre,
                                                 const QString& propose, const QString& filtre)
    {
        Q_UNUSED(parent)
        Q_UNUSED(titre)
        Q_UNUSED(propose)
        Q_UNUSED(filtre)
        return {};
    }
    // Where no dialog is shown, no password is typed.
    [[nodiscard]] virtual QString demandeMotDePasse(QWidget* parent, const QString& texte)
    {
        Q_UNUSED(parent)
        Q_UNUSED(texte)
        return {};
    }
};

class DialoguesQt final : public Dialogues
{
protected:
    void montre(QWidget* parent, const QString& texte, Genre genre) override;
    [[nodiscard]] bool demande(QWidget* parent, const QString& texte, Reponse parDefaut) override;
    [[nodiscard]] QString choisitFichier(QWidget* parent, const QString& titre,
                                         const QString& propose, const QString& filtre) override;
    [[nodiscard]] QString demandeMotDePasse(QWidget* parent, const QString& texte) override;
};
