#pragma once
// An item a screen reader meets as a modal dialog: the interstitial. Qt 6.4
// lets QML give an item the dialog's role but not the modal state, so the
// item answers for itself (role, name, modal, place, children) and its
// children are the accessible items under it, as Qt Quick finds them.
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
#include <QString>

namespace Orvanti::app {

class ModalDialog : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // What a reader calls the dialog.
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)

  public:
    explicit ModalDialog(QQuickItem* parent = nullptr);

    QString name() const { return name_; }
    void set_name(const QString& name);

  signals:
    void nameChanged();

  private:
    QString name_;
};

// Puts the dialog's accessible interface in front of Qt Quick's, once a
// process; before any window is shown.
void install_modal_dialog_accessibility();

}  // namespace Orvanti::app
