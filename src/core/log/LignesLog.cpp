#include "core/log/LignesLog.h"

#include "core/platform/TextFile.h"

#include <algorithm>
#include <cstring>

LignesLog::LignesLog(QByteArray octets)
{
    // A log's lines are all about as long: the first one tells how many there are, and some
    // room is left for the QSOs added later, so that the first of them does not move the list.
    const char* const debut = octets.constData();
    const qsizetype taille = octets.size();
    const QByteArrayView debutFichier =
        QByteArrayView(octets).first(std::min<qsizetype>(taille, 4096));
    qsizetype premiere = debutFichier.size();
    for (const char fin : {'\r', '\n'}) {
        if (const qsizetype trouvee = debutFichier.indexOf(fin); trouvee >= 0)
            premiere = std::min(premiere, trouvee);
    }
    const qsizetype estimees = taille / std::max<qsizetype>(premiere + 2, 16) + 1;
    m_lignes.reserve(estimees + estimees / 32 + 16);
    TextFile::forEachLine(QByteArrayView(octets), [&](QByteArrayView ligne) {
        m_lignes.append({ligne.data() - debut, ligne.size(), 0});
    });
    if (m_lignes.capacity() > m_lignes.size() + m_lignes.size() / 4 + 1024)
        m_lignes.squeeze();
    m_blocs.append(std::move(octets));
}

LignesLog LignesLog::deTextes(const QStringList& lignes)
{
    LignesLog resultat;
    QByteArray octets;
    resultat.m_lignes.reserve(lignes.size());
    for (const QString& ligne : lignes) {
        const qsizetype debut = octets.size();
        if (!TextFile::appendEncoded(octets, ligne))
            resultat.m_finDansUneLigne = resultat.m_finDansUneLigne ||
                                         octets.indexOf('\r', debut) >= 0 ||
                                         octets.indexOf('\n', debut) >= 0;
        resultat.m_lignes.append({debut, octets.size() - debut, 0});
    }
    octets.squeeze();
    resultat.m_blocs.append(std::move(octets));
    return resultat;
}

QString LignesLog::at(qsizetype i) const
{
    return TextFile::decode(octets(i));
}

void LignesLog::lis(qsizetype i, QString& dans) const
{
    TextFile::decodeInto(octets(i), dans);
}

QStringList LignesLog::enTextes() const
{
    QStringList textes;
    textes.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        textes.append(at(i));
    return textes;
}

bool operator==(const LignesLog& a, const LignesLog& b)
{
    if (a.size() != b.size())
        return false;
    if (a.memesLignes(b))
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.octets(i) != b.octets(i))
            return false;
    }
    return true;
}

LignesLog::Ligne LignesLog::place(QStringView ligne)
{
    return placeOctets(TextFile::encode(ligne));
}

LignesLog::Ligne LignesLog::placeOctets(QByteArrayView ligne)
{
    // The last block takes it when no other list holds that block; else a block of its own. The
    // block grows in place (resized, which moves no byte of a large block), never copied whole.
    if (m_blocs.isEmpty() || !m_blocs.last().isDetached())
        m_blocs.append(QByteArray());
    QByteArray& bloc = m_blocs.last();
    const qsizetype debut = bloc.size();
    bloc.resize(debut + ligne.size());
    if (!ligne.isEmpty())
        std::memcpy(bloc.data() + debut, ligne.data(), std::size_t(ligne.size()));
    m_finDansUneLigne = m_finDansUneLigne || ligne.contains('\r') || ligne.contains('\n');
    return {debut, ligne.size(), m_blocs.size() - 1};
}

void LignesLog::remplace(qsizetype i, QStringView ligne)
{
    const Ligne nouvelle = place(ligne);
    m_lignes[i] = nouvelle;
}

void LignesLog::retire(qsizetype i)
{
    m_lignes.removeAt(i);
}

void LignesLog::insere(qsizetype i, QStringView ligne)
{
    const Ligne nouvelle = place(ligne);
    m_lignes.insert(i, nouvelle);
}

void LignesLog::ajoute(QStringView ligne)
{
    const Ligne nouvelle = place(ligne);
    m_lignes.append(nouvelle);
}

void LignesLog::ajouteOctets(QByteArrayView ligne)
{
    const Ligne nouvelle = placeOctets(ligne);
    m_lignes.append(nouvelle);
}

void LignesLog::ajoute(const LignesLog& autre, qsizetype debut, qsizetype n)
{
    if (n <= 0)
        return;
    // The blocks of the other list, when they are not the first ones of this list already.
    qsizetype decalage = 0;
    bool memesBlocs = autre.m_blocs.size() <= m_blocs.size();
    for (qsizetype b = 0; memesBlocs && b < autre.m_blocs.size(); ++b)
        memesBlocs = autre.m_blocs.at(b).constData() == m_blocs.at(b).constData() &&
                     autre.m_blocs.at(b).size() <= m_blocs.at(b).size();
    if (!memesBlocs) {
        decalage = m_blocs.size();
        m_blocs.append(autre.m_blocs);
    }
    m_lignes.reserve(m_lignes.size() + n);
    for (qsizetype i = debut; i < debut + n; ++i) {
        Ligne l = autre.m_lignes.at(i);
        l.bloc += decalage;
        m_lignes.append(l);
    }
    m_finDansUneLigne = m_finDansUneLigne || autre.m_finDansUneLigne;
}

LignesLog LignesLog::sansLignes() const
{
    LignesLog vide;
    vide.m_blocs = m_blocs;
    return vide;
}

LignesLog LignesLog::commeRelues() const
{
    if (!m_finDansUneLigne)
        return *this;
    LignesLog relues = sansLignes();
    relues.m_lignes.reserve(m_lignes.size());
    for (const Ligne& l : m_lignes) {
        const QByteArrayView octetsLigne = {m_blocs.at(l.bloc).constData() + l.debut, l.longueur};
        if (!octetsLigne.contains('\r') && !octetsLigne.contains('\n')) {
            relues.m_lignes.append(l);
            continue;
        }
        // Written with its line end after it, then read: a line for each part.
        const QByteArray ecrite = octetsLigne.toByteArray() + "\r\n";
        TextFile::forEachLine(QByteArrayView(ecrite), [&](QByteArrayView partie) {
            relues.m_lignes.append(
                {l.debut + (partie.data() - ecrite.constData()), partie.size(), l.bloc});
        });
    }
    return relues;
}
