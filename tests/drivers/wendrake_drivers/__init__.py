# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""Drivers of the real program and of the desktop around it, for the checks in tests/ and
the benchmarks in bench/: its windows through X (program_windows), through the
accessibility tree on X11 (x11_desktop) and on Wayland (wayland_desktop), a held key's
events (held_keys), the screen reader Orca's phrases (orca_speech, a program too) and a
monkey (monkey).

pytest finds the package through tests/pytest.ini; a benchmark run outside pytest, through
PYTHONPATH=tests/drivers (bench/run.sh sets it)."""
