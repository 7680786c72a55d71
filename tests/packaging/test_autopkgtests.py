# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""The package's autopkgtests (debian/tests) run on the build, from the source tree as
autopkgtest runs them: each goes through its checks to the end, and the one that can skip
skips, with status 77 and marked skippable, exactly where its condition holds.
Run by pytest from CTest, with WENDRAKE_PROGRAM the built program."""

import os
import pathlib
import re
import subprocess

SOURCE = pathlib.Path(__file__).resolve().parents[2]
TESTS = SOURCE / "debian" / "tests"
PROGRAM = os.environ["WENDRAKE_PROGRAM"]


def stanzas():
    """debian/tests/control's paragraphs, each a dict of its fields."""
    paragraphs = []
    for block in re.split(r"\n\s*\n", (TESTS / "control").read_text()):
        fields = {}
        name = None
        for line in block.splitlines():
            if line.startswith("#") or not line.strip():
                continue
            if line[0].isspace() and name:
                fields[name] += " " + line.strip()
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        if fields:
            paragraphs.append(fields)
    return paragraphs


def run(name, env=None):
    return subprocess.run([str(TESTS / name)], cwd=SOURCE, capture_output=True, text=True,
                          env=dict(os.environ, WENDRAKE_PROGRAM=PROGRAM, **(env or {})))


def libcanberra_listed():
    return "libcanberra.so.0 " in subprocess.run(["/sbin/ldconfig", "-p"], capture_output=True,
                                                 text=True, check=True).stdout


def test_a_test_that_can_skip_is_marked_skippable():
    for fields in stanzas():
        restrictions = re.split(r"[\s,]+", fields.get("Restrictions", ""))
        for name in fields.get("Tests", "").split():
            script = TESTS / name
            assert os.access(script, os.X_OK), name
            if re.search(r"^\s*exit 77\b", script.read_text(), re.MULTILINE):
                assert "skippable" in restrictions, name


def test_alert_without_libcanberra_skips_where_libcanberra_is_installed():
    # The build needs libcanberra's development package, which brings the library.
    assert libcanberra_listed()
    ended = run("alert-without-libcanberra")
    assert ended.returncode == 77, ended.stdout + ended.stderr
    assert "libcanberra is installed" in ended.stdout


def test_alert_without_libcanberra_checks_the_beep(tmp_path):
    # Where the library cache does not list libcanberra, the check runs; the program itself
    # finds no sound server there and beeps through the toolkit all the same.
    (tmp_path / "ldconfig").write_text(
        "#!/bin/sh\n/sbin/ldconfig \"$@\" | grep -v 'libcanberra\\.so'\n")
    (tmp_path / "ldconfig").chmod(0o755)
    ended = run("alert-without-libcanberra", {"PATH": f"{tmp_path}:{os.environ['PATH']}"})
    assert ended.returncode == 0, ended.stdout + ended.stderr
    assert "each refusal sounded once (no-server)" in ended.stdout, ended.stdout


def test_installed_checks_run_every_check():
    script = (TESTS / "installed-checks").read_text()
    checks = len(re.findall(r"^check ", script, re.MULTILINE))
    ended = run("installed-checks")
    assert ended.returncode == 0, ended.stdout + ended.stderr
    assert len(re.findall(r"^== ", ended.stdout, re.MULTILINE)) == checks, ended.stdout
    assert ended.stdout.count("program ended with status 0") == 2, ended.stdout
    for route in ("server", "no-server"):
        assert f"each refusal sounded once ({route})" in ended.stdout, ended.stdout


def test_each_test_command_passes_on_the_build():
    # A Test-Command names no program: the build's is given as the last argument, which
    # the command's script reads in place of the installed one.
    commands = [fields["Test-Command"] for fields in stanzas() if "Test-Command" in fields]
    assert commands
    for command in commands:
        ended = subprocess.run(["sh", "-c", f'{command} "$0"', PROGRAM], cwd=SOURCE,
                               capture_output=True, text=True)
        assert ended.returncode == 0, command + "\n" + ended.stdout + ended.stderr
        assert "FAIL" not in ended.stdout, ended.stdout
