#pragma once
// Takes the addresses the app hands to the browser, so a test sees them and
// no browser starts.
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
