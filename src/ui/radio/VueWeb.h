#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// A web view seen through a few plain calls, so that the windows showing a web page are built
// without the web engine: the engine lives in a module of its own (tkvl_web), loaded the first
// time such a window opens. No Qt meta-object crosses the boundary, only this table of virtual
// functions and the standard library.
class VueWeb
{
public:
    // The module's base name, found in the program's own folder, and the function it exports
    // under that name (core/platform/Modules.h): a new view, child of parent.
    static constexpr char Module[] = "tkvl_web";
    using Creation = VueWeb* (*)(QWidget* parent);

    // The end of a load, succeeded or failed.
    struct FinChargement
    {
        QUrl url;
        bool reussi = false;
        int codeErreur = 0;      // the engine's code, or the HTTP status when erreurHttp
        bool erreurHttp = false; // the host answered, with an HTTP error status
        bool interrompu = false; // cut short by the next load or by arrete()
        QString texteErreur;
    };

    virtual ~VueWeb() = default;

    // The view itself, owned by its Qt parent: deleting it deletes this object too.
    [[nodiscard]] virtual QWidget* widget() = 0;
    virtual void charge(const QUrl& adresse) = 0;
    virtual void arrete() = 0;
    virtual void afficheHtml(const QString& html) = 0;
    // Called at the end of each load; an empty function stops the calls.
    virtual void surFinChargement(std::function<void(const FinChargement&)> appel) = 0;

    // A profile of the view's own, set before its first load: the User-Agent its requests
    // carry, and its HTTP cache, on disk in that folder up to that many bytes (in memory when
    // no folder is given), the engine's own files beside it. Cookies are not kept between runs.
    struct Profil
    {
        QString nom; // names it among the program's profiles
        QString userAgent;
        QString dossierCache;
        qint64 tailleCacheMax = 0;
    };
    virtual void regleProfil(const Profil& profil) = 0;

    // Runs a script in the page shown. retour, when given, receives its value as text: a string
    // as it is, a number or a truth value as its text, anything else empty.
    virtual void executeScript(const QString& script,
                               std::function<void(const QString& valeur)> retour) = 0;
    // The page's calls to tkvl.appelle(nom, argument), both taken as strings, which every page
    // the view shows can make (calls made before the link is up wait for it). An empty function
    // stops them.
    virtual void
    surAppel(std::function<void(const QString& nom, const QString& argument)> appel) = 0;

    // A text the module carries for the pages it shows: "leaflet.js" and "leaflet.css", the map
    // library and its style sheet. Empty for any other name.
    [[nodiscard]] virtual QString ressource(const QString& nom) const = 0;

protected:
    VueWeb() = default;
    VueWeb(const VueWeb&) = default;
    VueWeb& operator=(const VueWeb&) = default;
};
