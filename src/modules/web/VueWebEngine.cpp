/*
 * Wraps Qt WebEngine behind the VueWeb interface and exports tkvl_web(), the function that makes
 * such a view. Requests go straight to the current page, while results come back later through
 * stored functions: the end of a load, a script's value, a call made by the page. suisPage() and
 * installeCanal() tie a page to these functions. They act on the default page first and again on
 * the page regleProfil() puts in its place, so the order of regleProfil() and surAppel() does not
 * matter.
 */
#include "modules/web/PontPage.h"
#include "ui/radio/VueWeb.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <algorithm>
#include <limits>
#include <type_traits>

// Exported by QtGui, declared in its private headers only.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// Chromium's code for a load cut short by the next one, or stopped.
constexpr int kChargementInterrompu = -3;

// The page side of the link: tkvl.appelle(nom, argument), queued until the channel is up.
QString scriptPont()
{
    // Qt's own script, which defines the QWebChannel constructor used below. If it cannot be read
    // the result is a null text and the page gets no tkvl object.
    QFile canal(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!canal.open(QIODevice::ReadOnly))
        return {};
    // The library must come first, since the function after it runs at once. Calls made before the
    // channel is up wait in attente and are replayed in order. Both arguments become text to fit
    // the slot: appelle("zoom", 5) arrives as "zoom" and "5".
    return QString::fromUtf8(canal.readAll()) + QStringLiteral(R"(
(function () {
    var attente = [];
    var pont = null;
    window.tkvl = {
        appelle: function (nom, argument) {
            if (pont)
                pont.appelle(String(nom), String(argument));
            else
                attente.push([String(nom), String(argument)]);
        }
    };
    new QWebChannel(qt.webChannelTransport, function (canal) {
        pont = canal.objects.tkvl;
        attente.forEach(function (a) { pont.appelle(a[0], a[1]); });
        attente = [];
    });
})();
)");
}

class VueWebEngine final : public QWebEngineView, public VueWeb
{
public:
    // The default page is followed from the start, so a view whose regleProfil() is never called
    // still reports its loads.
    explicit VueWebEngine(QWidget* parent) : QWebEngineView(parent) { suisPage(page()); }

    ~VueWebEngine() override
    {
        // A page goes before the profile it was made on.
        delete m_page;
    }

    QWidget* widget() override { return this; }
    void charge(const QUrl& adresse) override { load(adresse); }
    void arrete() override { stop(); }
    void afficheHtml(const QString& html) override { setHtml(html); }
    void surFinChargement(std::function<void(const FinChargement&)> appel) override
    {
        // Replaces the previous function. The handler in suisPage() reads this member at each
        // signal, so no new connection is needed.
        m_appel = std::move(appel);
    }

    void regleProfil(const Profil& profil) override
    {
        if (m_page)
            return; // set once, before the first load
        // Without a cache folder the profile is made without a name, which Qt keeps off the
        // record, in memory only. With one, the name makes it a profile that can write to disk.
        m_profil = profil.dossierCache.isEmpty() ? new QWebEngineProfile(this)
                                                 : new QWebEngineProfile(profil.nom, this);
        if (!profil.dossierCache.isEmpty()) {
            m_profil->setCachePath(profil.dossierCache);
            m_profil->setPersistentStoragePath(profil.dossierCache + QStringLiteral("/profil"));
            m_profil->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
            // Qt takes an int here: a limit of 3221225472 bytes becomes 2147483647, and a negative
            // one becomes 0, which leaves the size to the engine.
            m_profil->setHttpCacheMaximumSize(
                int(std::clamp<qint64>(profil.tailleCacheMax, 0, std::numeric_limits<int>::max())));
        } else {
            m_profil->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        }
        // Needed for the named profile, which would otherwise keep its cookies on disk.
        m_profil->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        if (!profil.userAgent.isEmpty())
            m_profil->setHttpUserAgent(profil.userAgent);
        m_page = new QWebEnginePage(m_profil, this);
        setPage(m_page);
        // The default page's connections do not carry over to this one. This also installs the
        // channel when surAppel() came first.
        suisPage(m_page);
    }

    void executeScript(const QString& script,
                       std::function<void(const QString& valeur)> retour) override
    {
        if (!retour) {
            page()->runJavaScript(script);
            return;
        }
        page()->runJavaScript(script, [retour = std::move(retour)](const QVariant& valeur) {
            // Text, booleans and numbers are passed on as text, so true gives "true". Anything
            // else, such as null, an array or an object, gives a null text.
            const auto type = valeur.metaType().id();
            const bool simple = type == QMetaType::QString || type == QMetaType::Bool ||
                                type == QMetaType::Double || type == QMetaType::Int ||
                                type == QMetaType::LongLong;
            retour(simple ? valeur.toString() : QString());
        });
    }

    void surAppel(std::function<void(const QString& nom, const QString& argument)> appel) override
    {
        // The bridge and its channel are made once; later calls only change the function behind
        // them.
        if (!m_pont) {
            m_pont = new PontPage(this);
            m_canal = new QWebChannel(this);
            m_canal->registerObject(QStringLiteral("tkvl"), m_pont);
            installeCanal(page());
        }
        m_pont->appel = std::move(appel);
    }

    [[nodiscard]] QString ressource(const QString& nom) const override
    {
        // Only these two names are served. Any other gives a null text, as does a file that cannot
        // be opened.
        if (nom != u"leaflet.js" && nom != u"leaflet.css")
            return {};
        QFile fichier(QStringLiteral(":/tkvl_web/") + nom);
        return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
    }

private:
    void suisPage(QWebEnginePage* p)
    {
        connect(p, &QWebEnginePage::loadingChanged, this,
                [this](const QWebEngineLoadingInfo& info) {
                    // The signal also announces loads that start or are stopped; only a success or
                    // a failure is passed on.
                    if (!m_appel || (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus &&
                                     info.status() != QWebEngineLoadingInfo::LoadFailedStatus))
                        return;
                    FinChargement fin;
                    fin.url = info.url();
                    fin.reussi = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
                    if (!fin.reussi) {
                        fin.codeErreur = info.errorCode();
                        fin.erreurHttp =
                            info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
                        // The code has a meaning only within its domain: an HTTP 404 sets
                        // erreurHttp, while -3 outside that domain sets interrompu.
                        fin.interrompu = !fin.erreurHttp && fin.codeErreur == kChargementInterrompu;
                        fin.texteErreur = info.errorString();
                    }
                    m_appel(fin);
                });
        if (m_canal)
            installeCanal(p);
    }

    void installeCanal(QWebEnginePage* p)
    {
        p->setWebChannel(m_canal);
        QWebEngineScript script;
        script.setName(QStringLiteral("tkvl"));
        script.setSourceCode(scriptPont());
        // Run before the page's own scripts, so that they find tkvl already defined.
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        // The channel's transport object is put in the main world by default, where the page's
        // scripts run too.
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(false);
        p->scripts().insert(script);
    }

    std::function<void(const FinChargement&)> m_appel;
    QWebEngineProfile* m_profil = nullptr; // the view's own, when set
    QWebEnginePage* m_page = nullptr;      // made on it
    PontPage* m_pont = nullptr;
    QWebChannel* m_canal = nullptr;
};

// The engine draws through a context shared with the application's. Qt makes that context at
// the application's start when asked to (Qt::AA_ShareOpenGLContexts), which loads the whole GL
// stack into every run; made here, the first time a page is shown, it costs only the runs that
// show one. The same steps as QGuiApplication's, through the function it uses.
void partageLeContexteGl()
{
    // Already made, by Qt at startup or for an earlier view.
    if (QOpenGLContext::globalShareContext())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto* contexte = new QOpenGLContext(qApp);
    contexte->setFormat(QSurfaceFormat::defaultFormat());
    contexte->create();
    qt_gl_set_global_share_context(contexte);
}

} // namespace

extern "C" Q_DECL_EXPORT VueWeb* tkvl_web(QWidget* parent)
{
    // The shared context has to be in place before the view's constructor starts the engine.
    partageLeContexteGl();
    return new VueWebEngine(parent);
}
// Looking up a C name checks no types, so a signature that differs from the interface is stopped
// here, at compile time.
static_assert(std::is_same_v<decltype(&tkvl_web), VueWeb::Creation>,
              "the module exports the function its interface declares");
