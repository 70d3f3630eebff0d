#include "app/modal_dialog.hpp"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickWindow>
#include <QWindow>
#include <vector>

namespace Orvanti::app {

ModalDialog::ModalDialog(QQuickItem* parent) : QQuickItem(parent) {}

void ModalDialog::set_name(const QString& name) {
    if (name == name_) return;
    name_ = name;
    emit nameChanged();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

namespace {

class ModalDialogAccessible final : public QAccessibleObject {
  public:
    explicit ModalDialogAccessible(ModalDialog* dialog) : QAccessibleObject(dialog) {}

    QWindow* window() const override { return dialog()->window(); }

    // The dialog covers the window and stands in its content directly (the
    // loader between them is nothing to a reader), as Qt Quick's items
    // whose nearest accessible ancestor is the content have the window.
    QAccessibleInterface* parent() const override {
        return dialog()->window() != nullptr
                   ? QAccessible::queryAccessibleInterface(dialog()->window())
                   : nullptr;
    }
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> all = children();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == child) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessibleInterface* c : children())
            if (c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? dialog()->name() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Dialog; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.modal = true;
        if (!dialog()->isVisible() || dialog()->window() == nullptr ||
            !dialog()->window()->isVisible())
            s.invisible = true;
        return s;
    }
    QRect rect() const override {
        const ModalDialog* d = dialog();
        if (d->window() == nullptr) return {};
        const QRectF r = d->mapRectToScene(QRectF(0, 0, d->width(), d->height()));
        return r.toAlignedRect().translated(d->window()->mapToGlobal(QPoint(0, 0)));
    }

  private:
    ModalDialog* dialog() const { return static_cast<ModalDialog*>(object()); }

    // The nearest accessible items under the dialog, in the order of its items.
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> out;
        collect(dialog(), out);
        return out;
    }
    static void collect(const QQuickItem* item, std::vector<QAccessibleInterface*>& out) {
        for (QQuickItem* c : item->childItems()) {
            if (!c->isVisible()) continue;
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c))
                out.push_back(i);
            else
                collect(c, out);
        }
    }
};

QAccessibleInterface* dialog_factory(const QString& /*class_name*/, QObject* object) {
    if (auto* dialog = qobject_cast<ModalDialog*>(object)) return new ModalDialogAccessible(dialog);
    return nullptr;
}

}  // namespace

void install_modal_dialog_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(dialog_factory);
        return true;
    }();
    (void)installed;
}

}  // namespace Orvanti::app
