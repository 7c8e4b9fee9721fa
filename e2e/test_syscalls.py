#!/usr/bin/python3
"""The strace log checker catches what it is there for, on logs written the way strace
writes them (threads, interrupted calls, octal escapes, abstract socket names)."""

import os
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import syscalls  # noqa: E402

CLEAN = r"""
100 openat(AT_FDCWD, "/lib/x86_64-linux-gnu/libQt6Widgets.so.6", O_RDONLY|O_CLOEXEC) = 3
100 openat(AT_FDCWD, "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", O_RDONLY) = 9
100 openat(AT_FDCWD, "/home/pupil/.config/QtProject/qtlogging.ini", O_RDONLY|O_CLOEXEC) = -1 ENOENT (No such file or directory)
100 socket(AF_UNIX, SOCK_STREAM|SOCK_CLOEXEC, 0) = 3
100 connect(3, {sa_family=AF_UNIX, sun_path=@"/tmp/.X11-unix/X7"}, 20) = 0
101 socket(AF_UNIX, SOCK_STREAM|SOCK_CLOEXEC, 0) = 7
101 connect(7, {sa_family=AF_UNIX, sun_path="/tmp/dbus-abc"}, 16 <unfinished ...>
100 openat(AT_FDCWD, "/usr/share/qt6/translations/qtbase_ru.qm", O_RDONLY|O_CLOEXEC) = 10
101 <... connect resumed>) = 0
101 connect(8, {sa_family=AF_UNIX, sun_path="/run/e2e/at-spi/bus_7"}, 24) = 0
100 openat(AT_FDCWD, "/usr/share/\320\277\321\200\320\270\320\274\320\265\321\200", O_RDONLY) = -1 ENOENT (No such file or directory)
100 +++ exited with 0 +++
"""

ALLOWED = {"/tmp/.X11-unix/X7", "/tmp/dbus-abc", "/run/e2e/at-spi/bus_7"}


class Checker(unittest.TestCase):
    def test_a_clean_run_passes(self):
        self.assertEqual(syscalls.opened_for_writing(CLEAN), [])
        self.assertEqual(syscalls.sockets(CLEAN, ALLOWED), [])

    def test_every_way_of_opening_for_writing_is_caught(self):
        for flags in ("O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC", "O_RDWR|O_CLOEXEC", "O_RDONLY|O_CREAT",
                      "O_WRONLY|O_APPEND"):
            log = CLEAN + f'100 openat(AT_FDCWD, "/home/pupil/results.txt", {flags}, 0666) = 11\n'
            found = syscalls.opened_for_writing(log)
            self.assertEqual(len(found), 1, flags)
            self.assertIn("/home/pupil/results.txt", found[0])

    def test_a_refused_write_is_still_caught(self):
        log = CLEAN + '100 open("/etc/passwd", O_WRONLY) = -1 EACCES (Permission denied)\n'
        self.assertEqual(len(syscalls.opened_for_writing(log)), 1)

    def test_creat_is_caught(self):
        log = CLEAN + '100 creat("/tmp/x", 0644) = 4\n'
        self.assertEqual(len(syscalls.opened_for_writing(log)), 1)

    def test_a_write_open_split_by_another_thread_is_caught(self):
        log = CLEAN + ('102 openat(AT_FDCWD, "/tmp/.cache/log", O_WRONLY|O_CREAT <unfinished ...>\n'
                       '100 openat(AT_FDCWD, "/lib/x", O_RDONLY) = 5\n'
                       '102 <... openat resumed>, 0600) = 12\n')
        found = syscalls.opened_for_writing(log)
        self.assertEqual(len(found), 1)
        self.assertIn("/tmp/.cache/log", found[0])

    def test_file_names_are_decoded(self):
        log = '100 openat(AT_FDCWD, "/tmp/\\320\\276\\321\\202\\320\\262\\320\\265\\321\\202", O_WRONLY|O_CREAT, 0666) = 3\n'
        self.assertIn("/tmp/ответ", syscalls.opened_for_writing(log)[0])

    def test_network_sockets_are_caught(self):
        for line in ('100 socket(AF_INET, SOCK_STREAM|SOCK_CLOEXEC, IPPROTO_TCP) = 12',
                     '100 socket(AF_INET6, SOCK_DGRAM, IPPROTO_IP) = 12',
                     '100 socket(AF_NETLINK, SOCK_RAW|SOCK_CLOEXEC, NETLINK_ROUTE) = 12',
                     '100 connect(12, {sa_family=AF_INET, sin_port=htons(80), sin_addr=inet_addr("1.2.3.4")}, 16) = 0'):
            self.assertEqual(len(syscalls.sockets(CLEAN + line + "\n", ALLOWED)), 1, line)

    def test_a_local_socket_to_anything_but_the_display_and_buses_is_caught(self):
        for path in ('"/run/cups/cups.sock"', '@"/tmp/.X11-unix/X8"', '"/tmp/dbus-other"'):
            log = CLEAN + f"100 connect(9, {{sa_family=AF_UNIX, sun_path={path}}}, 20) = 0\n"
            self.assertEqual(len(syscalls.sockets(log, ALLOWED)), 1, path)

    def test_bus_addresses(self):
        self.assertEqual(syscalls.bus_paths("unix:path=/tmp/dbus-abc,guid=123"), {"/tmp/dbus-abc"})
        self.assertEqual(syscalls.bus_paths("unix:abstract=/tmp/dbus-x,guid=1;unix:path=/run/a%2cb"),
                         {"/tmp/dbus-x", "/run/a,b"})


if __name__ == "__main__":
    unittest.main()
