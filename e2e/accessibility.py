"""What a screen reader sees of a program: snapshots of its accessibility
tree over AT-SPI, read with pyatspi.

Qt's bridge exposes roles, texts, tooltips (as descriptions), states and
screen positions, but not objectName; so windows and controls are told apart
here by what is written on them and where they are.
"""

from dataclasses import dataclass, field

import pyatspi
from gi.repository import Atspi


@dataclass
class Node:
    role: str
    name: str
    description: str
    states: frozenset
    extents: tuple  # (x, y, width, height) on the screen
    text: object  # the Text interface's content, or None
    children: list = field(default_factory=list)

    @property
    def showing(self):
        return "showing" in self.states and "visible" in self.states

    @property
    def checked(self):
        return "checked" in self.states

    @property
    def focused(self):
        return "focused" in self.states

    @property
    def centre(self):
        x, y, w, h = self.extents
        return x + w // 2, y + h // 2

    @property
    def left(self):
        return self.extents[0]

    @property
    def top(self):
        return self.extents[1]

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def find_all(self, role=None, name=None, showing=True, predicate=None):
        found = []
        for n in self.walk():
            if n is self:
                continue
            if showing and not n.showing:
                continue
            if role is not None and n.role not in ((role,) if isinstance(role, str) else role):
                continue
            if name is not None and n.name != name:
                continue
            if predicate is not None and not predicate(n):
                continue
            found.append(n)
        return found

    def find(self, role=None, name=None, showing=True, predicate=None):
        found = self.find_all(role, name, showing, predicate)
        return found[0] if found else None

    def dump(self, depth=0):
        parts = [f"[{self.role}]"]
        if self.name:
            parts.append(f"name={self.name!r}")
        if self.description:
            parts.append(f"description={self.description!r}")
        if self.text is not None and self.text != self.name:
            parts.append(f"text={self.text!r}")
        if self.showing:
            parts.append("at={},{} size={}x{}".format(*self.extents))
        else:
            parts.append("(not showing)")
        marks = sorted(self.states & {"checked", "focused", "active", "editable", "read-only"})
        if marks:
            parts.append("<" + " ".join(marks) + ">")
        lines = ["  " * depth + " ".join(parts)]
        for c in self.children:
            lines.append(c.dump(depth + 1))
        return "\n".join(lines)


def _state_names(acc):
    return frozenset(s.value_nick for s in acc.getState().getStates())


def _snapshot(acc, depth=0):
    states = _state_names(acc)
    extents = (0, 0, 0, 0)
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = (e.x, e.y, e.width, e.height)
    except NotImplementedError:
        pass
    text = None
    try:
        t = acc.queryText()
        text = t.getText(0, -1)
    except NotImplementedError:
        pass
    node = Node(acc.getRoleName(), acc.name or "", acc.description or "", states, extents, text)
    # Children of a hidden window are hidden too; their texts are not what the pupil sees.
    if depth == 0 or "showing" in states:
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                node.children.append(_snapshot(child, depth + 1))
    return node


def find_application(name):
    """The program's accessible application, once it has registered on the bus."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            # Read every property afresh: a cached caption or checked state would be stale.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def snapshot(app):
    app.clear_cache()
    return _snapshot(app)
