#pragma once

#include <QObject>

class QQuickItem;

// The keys that press (Return, Enter, Space) act on a control only while its focus shows. A
// button the focus rests on unmarked (given by a screen without a reason, by a click, or handed
// back by Qt with none) never saw the user aim at it: Space there presses nothing, and Return
// and Enter pass it by, on to what holds it, the dialog whose default then applies, or the page.
// One filter on the application sees every key sent to a window of the interface, before any
// control does, and so holds for the shared controls, the stock ones and a screen's own key
// handlers alike.
// It also holds back every key from a control inside an item whose `popupPending` property is
// true: a menu that loads asynchronously is not up yet, and a key typed meanwhile would act on
// the page it is about to cover.
class PressKeyGuard : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Guards every window of the application, now or once the application exists.
    static void install();

    // Whether the item shows the keyboard focus: its visual focus, the highlight of a grid's
    // current cell or a menu's current entry, or its own FocusFrame up.
    static bool focusShows(const QQuickItem* item);

    // Whether the item or one that holds it waits for a popup of its own to show.
    static bool popupPending(const QQuickItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
