// Loaded into the program by the tests that run it (QT_QPA_GENERIC_PLUGINS=fermeboites): each
// message box is written to the standard error output, its kind first, then closed with its OK
// button, so that a program that ends on a message box ends without a hand on the keyboard.

#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

class FermeBoites final : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "fermeboites.json")

public:
    QObject* create(const QString& nom, const QString&) override
    {
        if (nom.compare(u"fermeboites", Qt::CaseInsensitive) != 0)
            return nullptr;
        auto* minuterie = new QTimer;
        minuterie->setInterval(20);
        connect(minuterie, &QTimer::timeout, minuterie, [] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite || !boite->isVisible())
                return;
            const char* genre = boite->icon() == QMessageBox::Warning ? "erreur" : "message";
            std::fprintf(stderr, "[boite %s] %s\n", genre, boite->text().toUtf8().constData());
            std::fflush(stderr);
            if (QAbstractButton* ok = boite->button(QMessageBox::Ok))
                ok->click();
            else
                boite->reject();
        });
        minuterie->start();
        return minuterie;
    }
};

#include "fermeboites.moc"
