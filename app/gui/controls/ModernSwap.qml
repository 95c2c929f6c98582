import QtQuick

// Puts `item` into the target's item property `name` (background, contentItem, label or
// indicator) while `active` holds, and gives back what was there before, binding included.
// Qt Quick Controls hides an item that is replaced away and never shows it again, so the stock
// item is shown again when it comes back. (The Material items this kit replaces have no
// binding on their visibility; the one that has, MenuItem's indicator, is hidden in place.)
QtObject {
    id: swap

    required property QtObject target
    required property string name
    property Item item: null
    property bool active: false

    property Item stock: null

    readonly property Binding itemBinding: Binding {
        target: swap.target
        property: swap.name
        value: swap.item
        when: false
        restoreMode: Binding.RestoreBindingOrValue
    }

    function apply() {
        if (active && !itemBinding.when) {
            stock = target[name] === item ? null : target[name]
            itemBinding.when = true
        } else if (!active && itemBinding.when) {
            itemBinding.when = false
            if (stock) {
                stock.visible = true
            }
            stock = null
        }
    }

    onActiveChanged: apply()
    Component.onCompleted: apply()
}
