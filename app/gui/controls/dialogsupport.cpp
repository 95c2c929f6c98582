#include "gui/controls/dialogsupport.h"
#include "gui/controls/presskeyguard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>

namespace {

// The popup items of the dialogs open now, in the order they opened: modal or not, a dialog
// stands over the window.
QList<QPointer<QQuickItem>>& openDialogs()
{
    static QList<QPointer<QQuickItem>> items;
    return items;
}

QQuickItem* topDialog(const QQuickWindow* window)
{
    const QList<QPointer<QQuickItem>>& items = openDialogs();
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if (*it && (*it)->window() == window) {
            return *it;
        }
    }
    return nullptr;
}

// A tip of a control the topmost dialog of its window does not hold.
bool outsideDialog(const QObject* toolTip)
{
    const auto* owner = toolTip->property("parent").value<QQuickItem*>();
    const QQuickItem* dialog = owner ? topDialog(owner->window()) : nullptr;
    return dialog && !dialog->isAncestorOf(owner);
}

}

void DialogSupport::setPopupItem(QQuickItem* item)
{
    if (item == m_PopupItem) {
        return;
    }
    if (m_PopupItem) {
        m_PopupItem->removeEventFilter(this);
        disconnect(m_PopupItem, nullptr, this, nullptr);
    }
    disconnect(m_OverlayWatch);
    openDialogs().removeAll(m_PopupItem);
    m_PopupItem = item;
    if (item) {
        item->installEventFilter(this);
        connect(item, &QQuickItem::visibleChanged, this, &DialogSupport::popupVisibilityChanged);
    }
    popupVisibilityChanged();
    emit popupItemChanged();
}

DialogSupport::~DialogSupport()
{
    openDialogs().removeAll(m_PopupItem);
    openDialogs().removeAll(nullptr);
}

void DialogSupport::popupVisibilityChanged()
{
    disconnect(m_OverlayWatch);
    openDialogs().removeAll(nullptr);
    // Shown, the popup's item sits in the window's overlay.
    QQuickItem* overlay = m_PopupItem ? m_PopupItem->parentItem() : nullptr;
    if (!overlay || !m_PopupItem->isVisible()) {
        openDialogs().removeAll(m_PopupItem);
        return;
    }
    if (!openDialogs().contains(m_PopupItem)) {
        openDialogs().append(m_PopupItem);
    }
    // A tip whose delay runs out now (the pointer rests on the button that opened the dialog)
    // would come up over the dialog and outlive it, to eat the next click.
    m_OverlayWatch = connect(overlay, &QQuickItem::visibleChildrenChanged, this,
                             &DialogSupport::closeToolTipsOutside);
}

void DialogSupport::closeToolTipsOutside()
{
    const QList<QQuickItem*> shown = m_PopupItem && m_PopupItem->parentItem() ? m_PopupItem->parentItem()->childItems()
                                                                              : QList<QQuickItem*>();
    for (QQuickItem* item : shown) {
        QObject* popup = item->parent();
        if (!item->isVisible() || !popup || !popup->inherits("QQuickToolTip") || !outsideDialog(popup)) {
            continue;
        }
        // The tip is half way into opening here, where closing it would be undone by the rest of
        // its opening: it is closed on the next turn, still faded out, if it is still up and
        // still outside the dialog on top.
        QTimer::singleShot(0, popup, [popup] {
            if (popup->property("visible").toBool() && outsideDialog(popup)) {
                QMetaObject::invokeMethod(popup, "close");
            }
        });
    }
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
    // Neither is a button whose focus does not show (given by the screen, or by a click): the
    // user never saw what Return would press there.
    const bool button = focus && focus != m_PopupItem && m_PopupItem->isAncestorOf(focus)
                        && focus->inherits("QQuickAbstractButton") && !focus->property("checkable").toBool()
                        && focus->isEnabled() && focus->isVisible() && focus->property("visualFocus").toBool();
    emit returnPressed(button ? focus : nullptr);
    event->accept();
    return true;
}

namespace {

// The items the scopes from the popup's item down would give the focus to, innermost first.
QList<QQuickItem*> focusChain(QQuickItem* popupItem)
{
    QList<QQuickItem*> chain;
    QQuickItem* scope = popupItem;
    while (QQuickItem* held = scope->scopedFocusItem()) {
        chain.prepend(held);
        if (!held->isFocusScope()) {
            break;
        }
        scope = held;
    }
    return chain;
}

}

void DialogSupport::takeKeyboard()
{
    if (!m_PopupItem) {
        return;
    }
    // Innermost first: each scope down the chain forgets the item it would give the focus to.
    const QList<QQuickItem*> chain = focusChain(m_PopupItem);
    for (QQuickItem* item : chain) {
        item->setFocus(false);
    }
    m_PopupItem->forceActiveFocus(Qt::OtherFocusReason);
}

void DialogSupport::forgetLastButton()
{
    if (!m_PopupItem || m_PopupItem->hasActiveFocus()) {
        return;
    }
    const QList<QQuickItem*> chain = focusChain(m_PopupItem);
    if (chain.isEmpty() || !chain.first()->inherits("QQuickAbstractButton")) {
        return;
    }
    for (QQuickItem* item : chain) {
        item->setFocus(false);
    }
}

void DialogSupport::dropUnmarkedFocus()
{
    QQuickItem* focus = m_PopupItem && m_PopupItem->window() ? m_PopupItem->window()->activeFocusItem() : nullptr;
    if (focus && focus != m_PopupItem && m_PopupItem->isAncestorOf(focus) && focus->inherits("QQuickAbstractButton")
        && !PressKeyGuard::focusShows(focus)) {
        takeKeyboard();
    }
}

void DialogSupport::retranslateButtons(QQuickItem* buttonBox)
{
    if (buttonBox && buttonBox->inherits("QQuickDialogButtonBox")) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(buttonBox, &change);
    }
}

void DialogSupport::placeAfter(QQuickItem* item, QQuickItem* sibling)
{
    if (item && sibling && item != sibling && item->parentItem() == sibling->parentItem()) {
        item->stackAfter(sibling);
    }
}

void DialogSupport::settleLayout(QQuickItem* buttonBox)
{
    if (!buttonBox) {
        return;
    }
    // The box sorts its buttons into the desktop's order when it is polished; its list then
    // places them.
    buttonBox->ensurePolished();
    auto* list = buttonBox->property("contentItem").value<QQuickItem*>();
    if (list) {
        list->ensurePolished();
        if (list->metaObject()->indexOfMethod("forceLayout()") >= 0) {
            QMetaObject::invokeMethod(list, "forceLayout");
        }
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
