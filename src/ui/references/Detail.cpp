/*
 * Builds a window with one label and one read-only field for each entry of
 * DetailReference::Rubriques, and fills it for a single reference. The constructor only lays out
 * the controls; Form_Load then translates, shows and fills them. The order of Rubriques ties the
 * parts together, since grid rows, m_champs and the values read from the list are matched by
 * index.
 */
#include "ui/references/Detail.h"

#include "core/references/DetailReference.h"
#include "core/references/TextesReferences.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

Detail::Detail(EtatProgramme& etat, Services& services, QString reference, QWidget* parent)
    : QWidget(parent, Qt::Window), m_etat(etat), m_services(services),
      m_reference(std::move(reference))
{
    construit();
}

void Detail::construit()
{
    setObjectName(QStringLiteral("Detail"));
    Label1 = Plateforme::controle<QLabel>("Label1", this);
    QFont gras = Label1->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 3);
    Label1->setFont(gras);
    Label1->setAlignment(Qt::AlignCenter);

    auto* grille = new QGridLayout;
    int rang = 0;
    for (const DetailReference::Rubrique& rubrique : DetailReference::Rubriques) {
        auto* libelle = Plateforme::controle<QLabel>(rubrique.libelle, this,
                                                     QString::fromUtf8(rubrique.titre.francais));
        libelle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* champ = Plateforme::controle<QLineEdit>(rubrique.champTexte, this);
        champ->setReadOnly(true);
        // Room for forty capital Ms in the field's own font.
        champ->setMinimumWidth(champ->fontMetrics().horizontalAdvance(QString(40, u'M')));
        grille->addWidget(libelle, rang, 0);
        grille->addWidget(champ, rang, 1);
        m_champs.append(champ);
        ++rang;
    }
    auto* page = new QVBoxLayout(this);
    page->addWidget(Label1);
    page->addSpacing(8);
    page->addLayout(grille);
}

void Detail::appliqueTextes(Langues::Langue langue)
{
    const QString titre = traduit(langue, TextesReferences::TitreDetail);
    // A null title stops here, so the labels keep the French titles construit gave them.
    if (titre.isNull())
        return;
    setWindowTitle(titre);
    Label1->setText(titre);
    // Labels are found again by object name, so construit must create them under the same
    // rubrique.libelle.
    for (const DetailReference::Rubrique& rubrique : DetailReference::Rubriques)
        Plateforme::setTexte(findChild<QLabel*>(QLatin1String(rubrique.libelle)),
                             traduit(langue, rubrique.titre));
}

void Detail::Form_Load()
{
    adjustSize();
    Plateforme::centre(this);
    appliqueTextes(m_etat.Langue);
    show();

    const DetailReference::Contenu contenu =
        DetailReference::lis(m_services.repertoire, m_reference);
    // Relies on construit having added one field per rubric: m_champs is indexed up to
    // NombreRubriques without a check.
    for (int i = 0; i < DetailReference::NombreRubriques; ++i) {
        m_champs[i]->setText(contenu.valeurs[i]);
        // setText leaves the cursor at the end, which would show only the tail of a long value.
        m_champs[i]->setCursorPosition(0);
    }
    if (!contenu.trouve()) {
        const QString texte = traduit(m_etat.Langue, TextesReferences::RienTrouve);
        if (!texte.isNull())
            m_services.dialogues.message(this, texte);
    }
}
