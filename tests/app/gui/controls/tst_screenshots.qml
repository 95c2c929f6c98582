import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import Corvantis.Controls

// Sheets of every control and icon in both themes, saved to build/test-artifacts/ to be looked
// at: controls-, popups- and icons-classic.png and -modern.png.
TestCase {
    id: testCase
    name: "Screenshots"
    when: windowShown

    TestWindow {
        id: window
        width: 1500
        height: 1120

        Flow {
            id: sheet
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16
            visible: false

            GroupBox {
                title: "Buttons"
                width: 520
                ColumnLayout {
                    spacing: 8
                    RowLayout {
                        spacing: 8
                        ThemeButton { text: "Normal" }
                        ThemeButton { text: "Primary"; primary: true }
                        ThemeButton { text: "Delete"; destructive: true }
                    }
                    RowLayout {
                        spacing: 8
                        ThemeButton { text: "Danger"; primary: true; destructive: true }
                        ThemeButton { text: "Flat"; flat: true }
                        ThemeButton { text: "Disabled"; enabled: false }
                    }
                    RowLayout {
                        spacing: 8
                        ThemeButton { text: "Settings"; symbol: "settings" }
                        ThemeButton { text: "Add PC"; symbol: "plus"; primary: true }
                        ThemeButton { symbol: "more"; flat: true }
                        Button { text: "Button" }
                    }
                }
            }

            GroupBox {
                title: "Choices and text"
                width: 420
                ColumnLayout {
                    spacing: 4
                    CheckBox { text: "Unchecked" }
                    CheckBox { text: "Checked"; checked: true }
                    CheckBox { text: "Partial"; tristate: true; checkState: Qt.PartiallyChecked }
                    CheckBox { text: "Disabled"; enabled: false }
                    ComboBox { model: ["Automatic", "H.264", "AV1"] }
                    AutoResizingComboBox {
                        model: ["1280x720", "1920x1080 (native)"]
                        Component.onCompleted: recalculateWidth()
                    }
                    TextField { placeholderText: "Host IP address"; Layout.preferredWidth: 280 }
                    TextField { text: "192.168.1.20"; Layout.preferredWidth: 280 }
                }
            }

            GroupBox {
                title: "<b>Grid</b> and tool bar"
                width: 460
                ColumnLayout {
                    spacing: 8
                    QQC2.ToolBar {
                        Layout.preferredWidth: 400
                        Layout.preferredHeight: 56
                        RowLayout {
                            anchors.fill: parent
                            NavigableToolButton { iconSource: "qrc:/res/back.svg" }
                            NavigableToolButton { iconSource: "qrc:/res/add.svg" }
                            NavigableToolButton { iconSource: "qrc:/res/transfers.svg" }
                            NavigableToolButton { iconSource: "qrc:/res/portal.svg" }
                            NavigableToolButton { iconSource: "qrc:/res/update.svg" }
                            NavigableToolButton { iconSource: "qrc:/res/settings.svg" }
                        }
                    }
                    Item {
                        Layout.preferredWidth: 420
                        Layout.preferredHeight: 130
                        CenteredGridView {
                            id: hostGrid
                            anchors.fill: parent
                            cellWidth: 130
                            cellHeight: 60
                            model: 5
                            focus: true
                            delegate: NavigableItemDelegate {
                                grid: hostGrid
                                width: 120
                                height: 52
                                text: "Host " + (index + 1)
                            }
                        }
                    }
                }
            }

            GroupBox {
                title: "Modern marks and icons"
                width: 700
                ColumnLayout {
                    spacing: 10
                    RowLayout {
                        spacing: 14
                        ModernCheckIndicator {}
                        ModernCheckIndicator { highlighted: true }
                        ModernCheckIndicator { checked: true }
                        ModernCheckIndicator { partial: true }
                    }
                    GridLayout {
                        columns: 7
                        columnSpacing: 12
                        rowSpacing: 6
                        Repeater {
                            model: ["pc", "display", "games", "transfers", "settings", "back", "folder",
                                    "plus", "clock", "power", "more", "portal", "help", "other"]
                            ColumnLayout {
                                spacing: 2
                                Layout.preferredWidth: 80
                                ModernIcon { symbol: modelData; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 32; Layout.preferredHeight: 32 }
                                QQC2.Label { text: modelData; font.pixelSize: 11; Layout.alignment: Qt.AlignHCenter }
                            }
                        }
                    }
                }
            }

            GroupBox {
                title: "Images (res/)"
                width: 700
                GridLayout {
                    columns: 7
                    columnSpacing: 12
                    rowSpacing: 6
                    Repeater {
                        id: resImages
                        model: ["baseline-help_outline-24px", "baseline-error_outline-24px", "warning", "check", "lock",
                                "desktop", "games", "back", "add", "settings", "portal", "speedtest", "chat",
                                "update", "transfers", "folder", "power", "clock", "more", "kvtlogo"]
                        ColumnLayout {
                            spacing: 2
                            Layout.preferredWidth: 84
                            Image {
                                source: "qrc:/res/" + modelData + ".svg"
                                sourceSize: Qt.size(32, 32)
                                Layout.alignment: Qt.AlignHCenter
                            }
                            QQC2.Label {
                                text: modelData.replace("baseline-", "").replace("-24px", "")
                                font.pixelSize: 11
                                Layout.alignment: Qt.AlignHCenter
                            }
                        }
                    }
                    Image {
                        id: backdrop
                        source: "qrc:/res/backgrounddefault.jpg"
                        sourceSize: Qt.size(160, 90)
                        Layout.columnSpan: 2
                    }
                }
            }
        }

        // The modern canvas icons beside the images of the same drawing, large.
        GridLayout {
            id: iconPairs
            x: 24
            y: 24
            visible: false
            columns: 6
            columnSpacing: 24
            rowSpacing: 12
            Repeater {
                model: [["pc", "desktop"], ["games", "games"], ["transfers", "transfers"], ["settings", "settings"],
                        ["back", "back"], ["folder", "folder"], ["plus", "add"], ["clock", "clock"],
                        ["power", "power"], ["more", "more"], ["portal", "portal"], ["help", "baseline-help_outline-24px"]]
                RowLayout {
                    spacing: 8
                    ModernIcon { symbol: modelData[0]; Layout.preferredWidth: 72; Layout.preferredHeight: 72 }
                    Image { source: "qrc:/res/" + modelData[1] + ".svg"; sourceSize: Qt.size(72, 72) }
                }
            }
        }

        Menu {
            id: menu
            NavigableMenuItem { text: "PC Status: Online"; enabled: false }
            NavigableMenuItem { text: "View All Apps" }
            NavigableMenuItem { text: "Display Setup…"; checkable: true; checked: true }
            NavigableMenuItem { text: "Send File…"; checkable: true }
            NavigableMenuItem { text: "Hard Shutdown PC…"; destructive: true }
            NavigableMenuItem { text: "Delete PC"; destructive: true }
        }

        ErrorMessageDialog {
            id: errorDialog
            title: "Connection failed"
            text: "The host did not answer in time. Check that it is switched on and reachable."
            helpText: "Click the Help button for more information."
        }

        NavigableMessageDialog {
            id: questionDialog
            standardButtons: QQC2.Dialog.Yes | QQC2.Dialog.No
            text: "Are you sure you want to quit?"
        }
    }

    function shoot(name) {
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        const path = artifactsDir + "/" + name + ".png"
        image.save(path)
    }

    function init() {
        if (modernRun) {
            skip("the sheets show both themes in every run")
        }
    }

    function test_imagesLoad() {
        for (let i = 0; i < resImages.count; i++) {
            const image = resImages.itemAt(i).children[0]
            tryVerify(function() { return image.status !== Image.Loading }, testDeadline)
            compare(image.status, Image.Ready, String(image.source))
            verify(image.implicitWidth > 0, String(image.source))
        }
        tryVerify(function() { return backdrop.status === Image.Ready }, testDeadline)
    }

    function test_sheets_data() {
        return [
            { tag: "classic", modern: false },
            { tag: "modern", modern: true },
        ]
    }

    function test_sheets(data) {
        window.modernInterface = data.modern
        window.requestActivate()
        tryVerify(function() { return window.active }, testDeadline)
        sheet.visible = true
        hostGrid.forceActiveFocus()
        wait(50)
        shoot("controls-" + data.tag)
        sheet.visible = false
        iconPairs.visible = true
        shoot("icons-" + data.tag)
        iconPairs.visible = false

        menu.popup(40, 40)
        tryVerify(function() { return menu.opened }, testDeadline)
        menu.currentIndex = 1
        errorDialog.open()
        tryVerify(function() { return errorDialog.opened }, testDeadline)
        errorDialog.x = 480
        errorDialog.y = 40
        questionDialog.open()
        tryVerify(function() { return questionDialog.opened }, testDeadline)
        questionDialog.x = 480
        questionDialog.y = 420
        wait(300)
        shoot("popups-" + data.tag)
        questionDialog.close()
        errorDialog.close()
        menu.close()
        tryVerify(function() { return !menu.visible && !errorDialog.visible && !questionDialog.visible }, testDeadline)
    }
}
