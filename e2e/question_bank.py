"""Reads a test's question bank from its C++ header, so that a run can tell
which option on screen is the right one (answer 1 of the row whose question
is shown) without any knowledge the pupil's screen does not give.

The header holds `questionBank = {{ {"question", "answer 1", "answer 2",
"answer 3"}, ... }}`: rows of four UTF-8 string literals. Comments, adjacent
literals that C++ joins, and the usual escapes are handled.
"""

import re
from dataclasses import dataclass

_SIMPLE_ESCAPES = {
    "n": b"\n", "t": b"\t", "r": b"\r", "0": b"\0", "\\": b"\\", '"': b'"', "'": b"'",
    "?": b"?", "a": b"\a", "b": b"\b", "f": b"\f", "v": b"\v",
}


@dataclass(frozen=True)
class Row:
    index: int
    question: str
    answers: tuple  # (right, wrong, wrong)

    @property
    def right(self):
        return self.answers[0]


def _tokens(source):
    """Yields '{', '}', ',' and ('str', bytes) tokens; everything else is skipped."""
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            if end < 0:
                raise ValueError("unterminated comment")
            i = end + 2
        elif c == '"':
            value, i = _string_literal(source, i)
            yield ("str", value)
        elif c == "'":
            # A character literal: skip it, so a quote inside does not start a string.
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
        elif c in "{},":
            yield c
            i += 1
        else:
            i += 1


def _string_literal(source, i):
    assert source[i] == '"'
    out = bytearray()
    i += 1
    while True:
        if i >= len(source):
            raise ValueError("unterminated string literal")
        c = source[i]
        if c == '"':
            return bytes(out), i + 1
        if c == "\n":
            raise ValueError("line break inside a string literal")
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        e = source[i + 1]
        if e in "01234567":
            m = re.match(r"[0-7]{1,3}", source[i + 1:])
            out.append(int(m.group(0), 8) & 0xFF)
            i += 1 + len(m.group(0))
        elif e == "x":
            m = re.match(r"[0-9A-Fa-f]+", source[i + 2:])
            out.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
        elif e in "uU":
            width = 4 if e == "u" else 8
            out += chr(int(source[i + 2:i + 2 + width], 16)).encode("utf-8")
            i += 2 + width
        elif e in _SIMPLE_ESCAPES:
            out += _SIMPLE_ESCAPES[e]
            i += 2
        else:
            raise ValueError("unknown escape \\" + e)


def load(path):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    start = source.find("questionBank")
    if start < 0:
        raise ValueError(f"{path}: no questionBank")
    rows, depth, texts, literal = [], 0, None, None
    for tok in _tokens(source[start:]):
        if tok == "{":
            depth += 1
            if depth == 3:
                texts, literal = [], None
        elif tok in (",", "}") and depth == 3:
            if literal is not None:
                texts.append(literal.decode("utf-8"))
                literal = None
            if tok == "}":
                if len(texts) != 4:
                    raise ValueError(f"{path}: row {len(rows)} has {len(texts)} texts, not 4")
                rows.append(Row(len(rows), texts[0], tuple(texts[1:])))
                depth -= 1
        elif tok == "}":
            depth -= 1
            if depth == 0:
                break
        elif depth == 3 and tok != ",":
            literal = tok[1] if literal is None else literal + tok[1]  # adjacent literals join
    if not rows:
        raise ValueError(f"{path}: no rows found")
    return rows
