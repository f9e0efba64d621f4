#pragma once

// Plain records of the menus, toolbars and accelerator tables the resource library
// registers. They hold data only (QtCore); the widget side builds QMenu, QToolBar and
// shortcuts from them. Shortcuts are kept as portable key text ("Ctrl+N", "Shift+F6"),
// which QKeySequence reads directly.

#include <QList>
#include <QString>

#include <algorithm>

// One entry of a menu: a command item, a popup (text and children) or a separator.
// A popup and a separator carry command id 0.
struct SMenuItem
{
    int commandId = 0;          // 16-bit command id of an item; 0 for popups and separators
    QString text;               // "&" marks the mnemonic; a tab separates the shown shortcut text
    bool separator = false;
    bool grayed = false;        // stored disabled until the command's update rule enables it
    bool checked = false;       // stored checked state
    QList<SMenuItem> children;  // items of a popup, in order

    bool IsPopup() const { return !separator && !children.isEmpty(); }

    static SMenuItem Item(int commandId, const QString& text, bool grayed = false, bool checked = false)
    {
        SMenuItem item;
        item.commandId = commandId;
        item.text = text;
        item.grayed = grayed;
        item.checked = checked;
        return item;
    }
    static SMenuItem Popup(const QString& text, const QList<SMenuItem>& children)
    {
        SMenuItem item;
        item.text = text;
        item.children = children;
        return item;
    }
    static SMenuItem Separator()
    {
        SMenuItem item;
        item.separator = true;
        return item;
    }

    // Declared, not defaulted: a defaulted one would ask QList<SMenuItem> for its own
    // comparison while SMenuItem's is still being decided.
    friend bool operator==(const SMenuItem& a, const SMenuItem& b);
};

inline bool operator==(const SMenuItem& a, const SMenuItem& b)
{
    return a.commandId == b.commandId && a.text == b.text && a.separator == b.separator && a.grayed == b.grayed
        && a.checked == b.checked
        && std::equal(a.children.cbegin(), a.children.cend(), b.children.cbegin(), b.children.cend());
}

// A toolbar: button size and the command ids of its buttons in order, 0 marking a
// separator. The image strip holds one image per non-separator button, in button order.
struct SToolbar
{
    int id = 0;                 // 0 when the toolbar is not registered
    int buttonWidth = 16;       // pixels
    int buttonHeight = 16;
    QList<int> buttons;
    QString imagePath;          // Qt resource path of the image strip; empty when none

    bool IsValid() const { return id != 0; }
    int ImageCount() const { return static_cast<int>(buttons.count() - buttons.count(0)); }

    friend bool operator==(const SToolbar&, const SToolbar&) = default;
};

// One entry of an accelerator table: a key combination in portable text and its command.
// One command may have several entries (Ctrl+C and Ctrl+Insert).
struct SAccelerator
{
    int commandId = 0;
    QString keys;               // e.g. "Ctrl+Z", "Alt+Backspace", "Shift+F6"

    friend bool operator==(const SAccelerator&, const SAccelerator&) = default;
};
