#include "gui/controls/dialogsupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

void DialogSupport::setPopupItem(QQuickItem* item)
{
    if (item == m_PopupItem) {
        return;
    }
    if (m_PopupItem) {
        m_PopupItem->removeEventFilter(this);
    }
    m_PopupItem = item;
    if (item) {
        item->installEventFilter(this);
    }
    emit popupItemChanged();
}

bool DialogSupport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_PopupItem || event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
    QQuickItem* focus = m_PopupItem->window() ? m_PopupItem->window()->activeFocusItem() : nullptr;
    if (focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"))) {
        return false;
    }
    // A check box or another button that toggles is no button to press: the default applies.
    const bool button = focus && focus != m_PopupItem && m_PopupItem->isAncestorOf(focus)
                        && focus->inherits("QQuickAbstractButton") && !focus->property("checkable").toBool()
                        && focus->isEnabled() && focus->isVisible();
    emit returnPressed(button ? focus : nullptr);
    event->accept();
    return true;
}

void DialogSupport::retranslateButtons(QQuickItem* buttonBox)
{
    if (buttonBox && buttonBox->inherits("QQuickDialogButtonBox")) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(buttonBox, &change);
    }
}

void DialogSupport::closeToolTips(QQuickItem* overlay)
{
    if (!overlay) {
        return;
    }
    // Each open popup shows its own item in the overlay; the popup owns that item.
    const QList<QQuickItem*> shown = overlay->childItems();
    for (QQuickItem* item : shown) {
        QObject* popup = item->parent();
        if (popup && popup->inherits("QQuickToolTip")) {
            QMetaObject::invokeMethod(popup, "close");
        }
    }
}
