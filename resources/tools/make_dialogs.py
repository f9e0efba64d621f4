#!/usr/bin/env python3
"""Writes the dialog templates resources/dialogs/<id>.ui from resources/tools/dialogs.txt.

dialogs.txt describes each template in a few lines:

    = 5057 popup 307x194 "Choose a player"      id, kind (popup/child), size in dialog units, caption
    edit 1035 "Search:" maxlen=30               a control: kind, control id, caption, flags
    group 0 "Round:"                            a group box; the controls up to "end" go inside
    end
    ok 1
    cancel 2

Control kinds: static, edit, check, radio, button, ok, cancel, combo (drop-down list),
dropdown (drop-down combo taking typed text), simplecombo, list, listview, spin (up-down),
date, time, progress, grid (the framework's CMSFlexGrid), browser, picture, group/end.
Flags: password, readonly, multiline, sorted, disabled, hidden, default, number, red.
Id 0 means a control the code does not address (no "c" + id name).
Captions of edits, combos, lists, dates and spins are labels shown before the control.
Every control the code addresses gets objectName "c" + id. Layouts are generated; the size
becomes the default size (dialog units at 1.5 x 1.625 pixels).
Run after a change: python3 resources/tools/make_dialogs.py
"""
import os
import re
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'dialogs')

FIELD_KINDS = {'edit', 'combo', 'dropdown', 'simplecombo', 'list', 'listview', 'date', 'time', 'spin'}


class Control:
    def __init__(self, kind, cid, caption, flags):
        self.kind = kind
        self.cid = cid
        self.caption = caption
        self.flags = flags
        self.children = []


class Template:
    def __init__(self, tid, kind, width, height, caption):
        self.tid = tid
        self.kind = kind
        self.width = width
        self.height = height
        self.caption = caption
        self.controls = []


def split_line(line):
    """Words before the caption, the caption (first to last double quote) and the words after."""
    first = line.find('"')
    if first < 0:
        return line.split(), None, []
    last = line.rfind('"')
    return line[:first].split(), line[first + 1:last], line[last + 1:].split()


def parse(path):
    templates = []
    stack = None
    for lineno, raw in enumerate(open(path, encoding='utf-8'), 1):
        line = raw.rstrip('\n')
        if not line.strip() or line.lstrip().startswith('#'):
            continue
        head, caption, flags = split_line(line.strip())
        if head[0] == '=':
            m = re.fullmatch(r'(\d+)x(\d+)', head[3])
            t = Template(int(head[1]), head[2], int(m.group(1)), int(m.group(2)), caption or '')
            templates.append(t)
            stack = [t.controls]
            continue
        if head[0] == 'end':
            stack.pop()
            continue
        if len(head) < 2:
            sys.exit('%s:%d: expected kind and id' % (path, lineno))
        c = Control(head[0], int(head[1]), caption or '', head[2:] + flags)
        stack[-1].append(c)
        if c.kind == 'group':
            stack.append(c.children)
    return templates


class Writer:
    def __init__(self):
        self.out = []
        self.names = set()
        self.counter = 0
        self.radio_groups = []

    def name(self, c, base):
        if c.cid:
            n = 'c%d' % c.cid
            if n in self.names:
                sys.exit('template has control %d twice' % c.cid)
        else:
            self.counter += 1
            n = '%s_%d' % (base, self.counter)
        self.names.add(n)
        return n

    def w(self, depth, text):
        self.out.append(' ' * depth + text)

    def prop(self, d, name, kind, value):
        self.w(d, '<property name="%s"><%s>%s</%s></property>' % (name, kind, value, kind))

    def common(self, d, c):
        if 'disabled' in c.flags:
            self.prop(d, 'enabled', 'bool', 'false')
        if 'hidden' in c.flags:
            self.prop(d, 'visible', 'bool', 'false')

    def label(self, d, text, c=None):
        self.w(d, '<widget class="QLabel" name="%s">' % self.name(Control('static', 0, '', []), 'label'))
        self.prop(d + 1, 'text', 'string', escape(text))
        self.w(d, '</widget>')

    def widget(self, d, c):
        k = c.kind
        cap = escape(c.caption)
        if k == 'static' or k == 'picture':
            self.w(d, '<widget class="QLabel" name="%s">' % self.name(c, 'label'))
            self.prop(d + 1, 'text', 'string', cap)
            self.prop(d + 1, 'wordWrap', 'bool', 'true')
            if 'red' in c.flags:
                self.prop(d + 1, 'styleSheet', 'string', 'color: red;')
        elif k in ('check',):
            self.w(d, '<widget class="QCheckBox" name="%s">' % self.name(c, 'check'))
            self.prop(d + 1, 'text', 'string', cap)
        elif k == 'radio':
            self.w(d, '<widget class="QRadioButton" name="%s">' % self.name(c, 'radio'))
            self.prop(d + 1, 'text', 'string', cap)
            if self.radio_groups:
                self.w(d + 1, '<attribute name="buttonGroup"><string notr="true">%s</string></attribute>'
                       % self.radio_groups[-1])
        elif k in ('button', 'ok', 'cancel'):
            self.w(d, '<widget class="QPushButton" name="%s">' % self.name(c, 'button'))
            text = cap or {'ok': 'OK', 'cancel': 'Cancel'}.get(k, '')
            self.prop(d + 1, 'text', 'string', text)
            self.prop(d + 1, 'autoDefault', 'bool', 'false')
            if 'default' in c.flags or k == 'ok':
                self.prop(d + 1, 'default', 'bool', 'true')
        elif k == 'edit':
            if 'multiline' in c.flags:
                self.w(d, '<widget class="QPlainTextEdit" name="%s">' % self.name(c, 'edit'))
                if 'readonly' in c.flags:
                    self.prop(d + 1, 'readOnly', 'bool', 'true')
            else:
                self.w(d, '<widget class="QLineEdit" name="%s">' % self.name(c, 'edit'))
                if 'password' in c.flags:
                    self.w(d + 1, '<property name="echoMode"><enum>QLineEdit::Password</enum></property>')
                if 'readonly' in c.flags:
                    self.prop(d + 1, 'readOnly', 'bool', 'true')
                for f in c.flags:
                    if f.startswith('maxlen='):
                        self.prop(d + 1, 'maxLength', 'number', f[7:])
        elif k in ('combo', 'dropdown', 'simplecombo'):
            self.w(d, '<widget class="QComboBox" name="%s">' % self.name(c, 'combo'))
            if k != 'combo':
                self.prop(d + 1, 'editable', 'bool', 'true')
            if 'sorted' in c.flags:
                # Kept sorted by the dialog's code as items come; the template only marks it.
                self.w(d + 1, '<property name="sorted" stdset="0"><bool>true</bool></property>')
        elif k == 'list':
            self.w(d, '<widget class="QListWidget" name="%s">' % self.name(c, 'list'))
            if 'sorted' in c.flags:
                self.prop(d + 1, 'sortingEnabled', 'bool', 'true')
        elif k == 'listview':
            self.w(d, '<widget class="QTreeWidget" name="%s">' % self.name(c, 'listview'))
            self.prop(d + 1, 'rootIsDecorated', 'bool', 'false')
            self.w(d + 1, '<column><property name="text"><string/></property></column>')
        elif k == 'spin':
            self.w(d, '<widget class="QSpinBox" name="%s">' % self.name(c, 'spin'))
            self.prop(d + 1, 'maximum', 'number', '100000')
        elif k == 'date':
            self.w(d, '<widget class="QDateEdit" name="%s">' % self.name(c, 'date'))
            self.prop(d + 1, 'calendarPopup', 'bool', 'true')
        elif k == 'time':
            self.w(d, '<widget class="QTimeEdit" name="%s">' % self.name(c, 'time'))
        elif k == 'progress':
            self.w(d, '<widget class="QProgressBar" name="%s">' % self.name(c, 'progress'))
            self.prop(d + 1, 'value', 'number', '0')
            self.prop(d + 1, 'textVisible', 'bool', 'false')
        elif k == 'grid':
            self.w(d, '<widget class="CMSFlexGrid" name="%s">' % self.name(c, 'grid'))
        elif k == 'browser':
            self.w(d, '<widget class="CBrowserControl" name="%s">' % self.name(c, 'browser'))
            self.w(d + 1, '<property name="minimumSize"><size><width>120</width><height>80</height></size></property>')
        else:
            sys.exit('unknown control kind %s' % k)
        self.common(d + 1, c)
        self.w(d, '</widget>')

    def item(self, d, inner):
        self.w(d, '<item>')
        inner(d + 1)
        self.w(d, '</item>')

    def layout_controls(self, d, controls, cls='QVBoxLayout', bottom_buttons=()):
        self.w(d, '<layout class="%s" name="%s">' % (cls, self.name(Control('x', 0, '', []), 'layout')))
        i = 0
        while i < len(controls):
            c = controls[i]
            if c.kind == 'group':
                self.item(d + 1, lambda dd, c=c: self.group(dd, c))
                i += 1
            elif c.kind in FIELD_KINDS and c.caption:
                j = i + 1
                # a field and the up-down control that follows it share the row
                row = [c] + ([controls[j]] if j < len(controls) and controls[j].kind == 'spin'
                             and not controls[j].caption else [])
                i += len(row)
                self.item(d + 1, lambda dd, row=row: self.field_row(dd, row))
            elif c.kind in ('button', 'ok', 'cancel') or (c.kind in FIELD_KINDS and c.kind in ('edit', 'spin', 'combo', 'dropdown') and i + 1 < len(controls) and controls[i + 1].kind == 'button' and not c.caption):
                row = []
                while i < len(controls) and (controls[i].kind in ('button', 'ok', 'cancel')
                                             or (controls[i].kind in ('edit', 'spin', 'combo', 'dropdown') and not controls[i].caption)):
                    row.append(controls[i])
                    i += 1
                    if len(row) >= 6:
                        break
                self.item(d + 1, lambda dd, row=row: self.button_row(dd, row))
            else:
                self.item(d + 1, lambda dd, c=c: self.widget(dd, c))
                i += 1
        if bottom_buttons:
            self.item(d + 1, lambda dd: self.button_row(dd, bottom_buttons, stretch_first=True))
        self.w(d, '</layout>')

    def field_row(self, d, row):
        self.w(d, '<layout class="QHBoxLayout" name="%s">' % self.name(Control('x', 0, '', []), 'row'))
        self.item(d + 1, lambda dd: self.label(dd, row[0].caption))
        for c in row:
            self.item(d + 1, lambda dd, c=c: self.widget(dd, c))
        self.w(d, '</layout>')

    def button_row(self, d, row, stretch_first=False):
        self.w(d, '<layout class="QHBoxLayout" name="%s">' % self.name(Control('x', 0, '', []), 'buttons'))
        if stretch_first:
            self.w(d + 1, '<item><spacer name="%s"><property name="orientation"><enum>Qt::Horizontal</enum>'
                   '</property></spacer></item>' % self.name(Control('x', 0, '', []), 'spacer'))
        for c in row:
            self.item(d + 1, lambda dd, c=c: self.widget(dd, c))
        self.w(d, '</layout>')

    def group(self, d, c):
        self.w(d, '<widget class="QGroupBox" name="%s">' % self.name(c, 'group'))
        self.prop(d + 1, 'title', 'string', escape(c.caption))
        self.common(d + 1, c)
        has_radio = any(x.kind == 'radio' for x in c.children)
        if has_radio:
            self.radio_groups.append('radios_%d' % (len(self.names) + 1))
            self.all_groups.append(self.radio_groups[-1])
        self.layout_controls(d + 1, c.children)
        if has_radio:
            self.radio_groups.pop()
        self.w(d, '</widget>')

    def template(self, t):
        self.all_groups = []
        wpx = round(t.width * 1.5)
        hpx = round(t.height * 1.625)
        self.w(0, '<?xml version="1.0" encoding="UTF-8"?>')
        self.w(0, '<ui version="4.0">')
        self.w(1, '<class>Template%d</class>' % t.tid)
        self.w(1, '<widget class="QWidget" name="t%d">' % t.tid)
        self.w(2, '<property name="geometry"><rect><x>0</x><y>0</y><width>%d</width><height>%d</height></rect></property>'
               % (wpx, hpx))
        self.prop(2, 'windowTitle', 'string', escape(t.caption))
        self.w(2, '<property name="templateKind" stdset="0"><string>%s</string></property>' % t.kind)
        top_radios = any(x.kind == 'radio' for x in t.controls)
        if top_radios:
            self.radio_groups.append('radios_top')
            self.all_groups.append('radios_top')
        bottom = [c for c in t.controls if c.kind in ('ok', 'cancel')]
        others = [c for c in t.controls if c.kind not in ('ok', 'cancel')]
        self.layout_controls(2, others + [], bottom_buttons=bottom)
        if top_radios:
            self.radio_groups.pop()
        self.w(1, '</widget>')
        self.w(1, '<customwidgets>')
        self.w(2, '<customwidget><class>CMSFlexGrid</class><extends>QTableWidget</extends>'
               '<header>framework/dialogs/CMSFlexGrid.h</header></customwidget>')
        self.w(2, '<customwidget><class>CBrowserControl</class><extends>QWidget</extends>'
               '<header>framework/dialogs/CBrowserControl.h</header><container>1</container></customwidget>')
        self.w(1, '</customwidgets>')
        if self.all_groups:
            self.w(1, '<buttongroups>')
            for g in self.all_groups:
                self.w(2, '<buttongroup name="%s"/>' % g)
            self.w(1, '</buttongroups>')
        self.w(1, '<resources/>')
        self.w(1, '<connections/>')
        self.w(0, '</ui>')
        return '\n'.join(self.out) + '\n'


def main():
    templates = parse(os.path.join(HERE, 'dialogs.txt'))
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith('.ui'):
            os.remove(os.path.join(OUT, old))
    for t in templates:
        with open(os.path.join(OUT, '%d.ui' % t.tid), 'w', encoding='utf-8') as f:
            f.write(Writer().template(t))
    print('%d templates' % len(templates))


if __name__ == '__main__':
    main()
