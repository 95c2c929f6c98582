#include "gui/controls/presskeyguard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

void installOnApplication()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application && !application->findChild<PressKeyGuard*>(QString(), Qt::FindDirectChildrenOnly)) {
        application->installEventFilter(new PressKeyGuard(application));
    }
}

bool pressingKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}

void PressKeyGuard::install()
{
    static bool s_Requested = false;
    if (s_Requested) {
        return;
    }
    s_Requested = true;
    // Called before the application is made too (a test registers the types first): each
    // application made from now on gets it when it starts.
    qAddPreRoutine(installOnApplication);
    installOnApplication();
}

bool PressKeyGuard::focusShows(const QQuickItem* item)
{
    if (item->property("visualFocus").toBool()) {
        return true;
    }
    // Their highlight is the mark: a cell the arrows made current has the focus for no reason
    // that Qt counts as visual.
    if ((item->inherits("QQuickItemDelegate") || item->inherits("QQuickMenuItem")) && item->property("highlighted").toBool()) {
        return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children) {
        if (child->objectName() == QLatin1String("focusFrame") && child->isVisible()
            && child->property("owner").value<QQuickItem*>() == item) {
            return true;
        }
    }
    return false;
}

bool PressKeyGuard::popupPending(const QQuickItem* item)
{
    for (const QQuickItem* p = item; p; p = p->parentItem()) {
        if (p->property("popupPending").toBool()) {
            return true;
        }
    }
    return false;
}

bool PressKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!window) {
        return false;
    }
    QQuickItem* focus = window->activeFocusItem();
    if (focus && popupPending(focus)) {
        return true;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (!pressingKey(key->key())) {
        return false;
    }
    if (!focus || !focus->inherits("QQuickAbstractButton") || focusShows(focus)) {
        return false;
    }
    if (key->key() == Qt::Key_Space) {
        // The release of a Space that pressed the button while its focus showed still ends it.
        return event->type() == QEvent::KeyRelease ? !focus->property("pressed").toBool() : true;
    }
    if (event->type() == QEvent::KeyRelease) {
        return false;
    }
    // As Qt would have it had the button ignored the key: up through what holds it.
    for (QQuickItem* item = focus->parentItem(); item; item = item->parentItem()) {
        key->setAccepted(true);
        QCoreApplication::sendEvent(item, key);
        if (key->isAccepted()) {
            break;
        }
    }
    return true;
}
