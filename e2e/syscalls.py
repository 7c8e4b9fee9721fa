"""Checks an strace log of a whole run (strace -f -e trace=openat,open,creat,socket,connect):
the program opens no file for writing and no network socket.

What is allowed, and why:
- Opening files read-only: Qt reads its plugins, fonts, translations and settings, glibc its
  locale and libraries. Reading is not writing.
- AF_UNIX sockets connected to this run's X server and D-Bus buses: the X server is how the
  program draws its windows at all, and the session and accessibility buses are how the desktop
  lets a screen reader (and this test) see them. Both are local to the machine.
  Any other connect() target, or any other socket family (AF_INET, AF_INET6, AF_NETLINK,
  AF_PACKET...), fails the check.
- Nothing else: every open() that could write (O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_APPEND)
  and every creat() fails the check, whether it succeeded or not. That includes /dev/shm: Qt
  shares its window images with the X server through System V shared memory (shmget), which
  opens no file, so a file opened there would be the program's own doing. It includes the
  fontconfig cache in the (empty, private) home of the run: fontconfig writes one only when the
  system's font cache is out of date, which the font packages' install prevents; should a
  machine be set up so, the pupil's home would be written to, and that is worth a failure.
"""

import os
import re

WRITE_FLAGS = {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND"}

_LINE = re.compile(r"^(\d+)\s+(.*)$")
_CALL = re.compile(r"^(\w+)\((.*)\)\s+=\s+(.*)$")


def _c_string(s, i):
    """The strace-quoted string starting at s[i] == '"'; returns (text, index after it)."""
    out = bytearray()
    i += 1
    while s[i] != '"':
        if s[i] == "\\":
            e = s[i + 1]
            if e in "01234567":
                m = re.match(r"[0-7]{1,3}", s[i + 1:])
                out.append(int(m.group(0), 8))
                i += 1 + len(m.group(0))
                continue
            if e == "x":
                out.append(int(s[i + 2:i + 4], 16))
                i += 4
                continue
            out += {"n": b"\n", "t": b"\t", "r": b"\r", "v": b"\v", "f": b"\f"}.get(e, e.encode())
            i += 2
            continue
        out += s[i].encode()
        i += 1
    return out.decode("utf-8", errors="replace"), i + 1


def calls(log_text):
    """(pid, name, arguments, result) for every complete call, unfinished/resumed pairs joined."""
    pending = {}
    for line in log_text.splitlines():
        m = _LINE.match(line)
        if not m:
            continue
        pid, rest = m.groups()
        if rest.startswith("<..."):
            head = pending.pop(pid, None)
            if head is None:
                continue
            rest = head + rest.split("resumed>", 1)[1]
        elif rest.endswith("<unfinished ...>"):
            pending[pid] = rest[: -len("<unfinished ...>")].rstrip()
            continue
        c = _CALL.match(rest)
        if c:
            yield int(pid), c.group(1), c.group(2), c.group(3)


def opened_for_writing(log_text):
    found = []
    for pid, name, args, result in calls(log_text):
        if name not in ("open", "openat", "creat"):
            continue
        q = args.find('"')
        if q < 0:
            continue
        path, end = _c_string(args, q)
        flags = set(args[end:].lstrip(", ").split(",")[0].strip().split("|"))
        if name == "creat" or flags & WRITE_FLAGS:
            found.append(f"{name}({path!r}, {'|'.join(sorted(flags))}) = {result}")
    return found


def sockets(log_text, allowed_paths):
    problems = []
    for pid, name, args, result in calls(log_text):
        if name == "socket":
            family = args.split(",")[0].strip()
            if family not in ("AF_UNIX", "AF_LOCAL"):
                problems.append(f"socket({args}) = {result}")
        elif name == "connect":
            fam = re.search(r"sa_family=(\w+)", args)
            if not fam or fam.group(1) not in ("AF_UNIX", "AF_LOCAL"):
                problems.append(f"connect({args}) = {result}")
                continue
            p = args.find("sun_path=")
            if p < 0:
                problems.append(f"connect({args}) = {result}")
                continue
            p += len("sun_path=")
            abstract = args[p] == "@"
            path, _ = _c_string(args, p + 1 if abstract else p)
            if path not in allowed_paths:
                problems.append(f"connect to {'@' if abstract else ''}{path} = {result}")
    return problems


def bus_paths(address):
    """Socket paths of a D-Bus address such as unix:path=/tmp/dbus-x,guid=...;unix:abstract=..."""
    paths = set()
    for part in address.split(";"):
        for kv in part.split(":", 1)[-1].split(","):
            key, _, value = kv.partition("=")
            if key in ("path", "abstract"):
                paths.add(re.sub(r"%([0-9A-Fa-f]{2})", lambda m: chr(int(m.group(1), 16)), value))
    return paths


def check(log_path, desktop):
    with open(log_path, errors="replace") as f:
        text = f.read()
    if not any(name in ("openat", "open") for _, name, _, _ in calls(text)):
        return [f"the strace log {log_path} records no open at all: was the program traced?"]
    number = desktop.display.lstrip(":")
    allowed = {f"/tmp/.X11-unix/X{number}"}
    allowed |= bus_paths(os.environ.get("DBUS_SESSION_BUS_ADDRESS", ""))
    a11y = desktop.run(["xprop", "-root", "-notype", "AT_SPI_BUS"], check=False)
    m = re.search(r'"(.*)"', a11y)
    if m:
        allowed |= bus_paths(m.group(1))
    return opened_for_writing(text) + sockets(text, allowed)
