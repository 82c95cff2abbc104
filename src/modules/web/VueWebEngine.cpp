#include "ui/radio/VueWeb.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <type_traits>

// Exported by QtGui, declared in its private headers only.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// Chromium's code for a load cut short by the next one, or stopped.
constexpr int kChargementInterrompu = -3;

class VueWebEngine final : public QWebEngineView, public VueWeb
{
public:
    explicit VueWebEngine(QWidget* parent) : QWebEngineView(parent)
    {
        connect(page(), &QWebEnginePage::loadingChanged, this,
                [this](const QWebEngineLoadingInfo& info) {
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
                        fin.interrompu = !fin.erreurHttp && fin.codeErreur == kChargementInterrompu;
                        fin.texteErreur = info.errorString();
                    }
                    m_appel(fin);
                });
    }

    QWidget* widget() override { return this; }
    void charge(const QUrl& adresse) override { load(adresse); }
    void arrete() override { stop(); }
    void afficheHtml(const QString& html) override { setHtml(html); }
    void surFinChargement(std::function<void(const FinChargement&)> appel) override
    {
        m_appel = std::move(appel);
    }

private:
    std::function<void(const FinChargement&)> m_appel;
};

// The engine draws through a context shared with the application's. Qt makes that context at
// the application's start when asked to (Qt::AA_ShareOpenGLContexts), which loads the whole GL
// stack into every run; made here, the first time a page is shown, it costs only the runs that
// show one. The same steps as QGuiApplication's, through the function it uses.
void partageLeContexteGl()
{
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
    partageLeContexteGl();
    return new VueWebEngine(parent);
}
static_assert(std::is_same_v<decltype(&tkvl_web), VueWeb::Creation>,
              "the module exports the function its interface declares");
