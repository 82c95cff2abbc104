#pragma once

#include <QObject>
#include <QString>
#include <functional>

// What a page's script reaches through the web channel: its calls, handed on to the view's
// owner. Inside the module only: it never crosses the module's boundary.
class PontPage final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    std::function<void(const QString&, const QString&)> appel;

public slots:
    void appelle(const QString& nom, const QString& argument)
    {
        if (appel)
            appel(nom, argument);
    }
};
