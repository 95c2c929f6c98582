#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

// What the shared Dialog control needs below QML. A popup's own item, where the keys that no
// control inside took arrive, cannot carry the attached Keys; Qt names the standard buttons
// anew only when a language change reaches them through the window's items, which a closed
// dialog is not among; and the tool tips open over a window sit in its overlay, out of a
// screen's reach. While its dialog is open, it keeps the tool tips of controls outside the
// topmost dialog of the window from coming up.
// Registered as DialogSupport 1.0 (Startup::registerQmlTypes).
class DialogSupport : public QObject
{
    Q_OBJECT
    // The popup's own item (the parent of its content item), watched for Return and Enter.
    Q_PROPERTY(QQuickItem* popupItem READ popupItem WRITE setPopupItem NOTIFY popupItemChanged)

public:
    using QObject::QObject;
    ~DialogSupport() override;

    QQuickItem* popupItem() const { return m_PopupItem; }
    void setPopupItem(QQuickItem* item);

    // Names the standard buttons of a button box in the current language.
    Q_INVOKABLE static void retranslateButtons(QQuickItem* buttonBox);

    // Puts `item` right after `sibling` in their parent's focus chain (Tab order).
    Q_INVOKABLE static void placeAfter(QQuickItem* item, QQuickItem* sibling);

    // Lays out a button box now, as its first frame would: before a dialog has shown, its
    // buttons still stand in the order they were made, with no place of their own.
    Q_INVOKABLE static void settleLayout(QQuickItem* buttonBox);

    // Closes every tool tip shown in the window's overlay.
    Q_INVOKABLE static void closeToolTips(QQuickItem* overlay);

    // Gives the keyboard to the popup's own item, no control inside. The item is a focus scope
    // that remembers the control it held last time: forcing the focus on it alone would hand
    // that control the focus again, with no reason, so unmarked.
    Q_INVOKABLE void takeKeyboard();

    // At an opening: the control Qt gave the focus back to, unmarked, loses it (takeKeyboard),
    // so a dialog starts each time with no button focused or with one whose focus shows.
    Q_INVOKABLE void dropUnmarkedFocus();

    // Before an opening: the button the popup's item kept from the last opening is forgotten, so
    // that Qt does not hand it the focus again (and a popup opened meanwhile takes it for its
    // opener): each opening starts afresh.
    Q_INVOKABLE void forgetLastButton();

signals:
    void popupItemChanged();
    // Return or Enter reached the dialog itself. `button` is the enabled push button (not a check
    // box) that has the focus and shows it, or null: then the dialog's default applies. Never
    // sent while a text field has the focus: the field takes the key.
    void returnPressed(QQuickItem* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void popupVisibilityChanged();
    void closeToolTipsOutside();

    QPointer<QQuickItem> m_PopupItem;
    QMetaObject::Connection m_OverlayWatch;
};
