#pragma once
// Stands in for the browser: keeps every address the app asks to open.
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace Orvanti::app::testing {

class UrlCatcher : public QObject {
    Q_OBJECT

  public:
    QStringList urls;

  public slots:
    void open(const QUrl& url) { urls << url.toString(); }
};

}  // namespace Orvanti::app::testing
