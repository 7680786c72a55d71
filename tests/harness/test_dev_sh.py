# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""dev.sh's own words and exit status, with apt, CMake and CTest stubbed on PATH: a few
lines of its own on success, the tools' output in the log it names, and on a failed step
that step's output, the log's path and a status that is not 0. Run by pytest from CTest."""

import os
import pathlib
import shutil
import subprocess

import pytest

SOURCE = pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture
def checkout(tmp_path):
    """dev.sh alone in a folder, and a bin/ of stubs before PATH. Each stub prints its name,
    and fails with status 3 when the file fail-NAME exists beside dev.sh."""
    tree = tmp_path / "tree"
    tree.mkdir()
    shutil.copy(SOURCE / "dev.sh", tree)
    stubs = tmp_path / "bin"
    stubs.mkdir()
    for name in ["cmake", "ctest", "apt-get"]:
        (stubs / name).write_text(
            "#!/bin/sh\n"
            f'echo "{name} stub: $*"\n'
            f'[ ! -e "{tree}/fail-{name}" ] || {{ echo "{name} stub failed"; exit 3; }}\n'
            + ('echo "100% tests passed, 0 tests failed out of 2"\n' if name == "ctest" else ""))
        (stubs / name).chmod(0o755)
    return tree, stubs


def dev_sh(checkout, *args):
    tree, stubs = checkout
    # The stubbed apt-get's simulation plans no installation: nothing to install. test goes
    # on as in its throwaway root, which it does not make here.
    return subprocess.run([str(tree / "dev.sh"), *args], capture_output=True, text=True,
                          env=dict(os.environ, PATH=f"{stubs}:{os.environ['PATH']}",
                                   WENDRAKE_TEST_ROOT="1"))


def test_a_passing_run_says_a_few_lines_and_keeps_the_rest_in_its_log(checkout):
    ended = dev_sh(checkout, "check")
    assert ended.returncode == 0, ended.stdout + ended.stderr
    log = checkout[0] / "build" / "dev.sh.log"
    assert "cmake stub: --preset default" in log.read_text()
    assert "stub" not in ended.stdout, ended.stdout
    assert "100% tests passed, 0 tests failed out of 2" in ended.stdout
    assert f"the whole log: {log}" in ended.stdout
    assert len(ended.stdout.splitlines()) <= 5, ended.stdout


@pytest.mark.parametrize("command, failing, log_folder", [
    ("check", "cmake", "build"),
    ("check", "ctest", "build"),
    ("test", "cmake", "build-ci"),
    ("test", "ctest", "build-ci"),
])
def test_a_failed_step_says_why_and_where_the_log_is(checkout, command, failing, log_folder):
    (checkout[0] / f"fail-{failing}").touch()
    ended = dev_sh(checkout, command)
    assert ended.returncode == 3, ended.stdout + ended.stderr
    assert f"{failing} stub failed" in ended.stderr, ended.stderr
    assert f"the whole log: {checkout[0] / log_folder / 'dev.sh.log'}" in ended.stderr


def test_an_unknown_command_fails_with_the_usage(checkout):
    ended = dev_sh(checkout, "tset")
    assert ended.returncode == 2
    assert ended.stderr.startswith("usage: ")


@pytest.mark.parametrize("command", ["test", "sanitize", "memcheck"])
def test_the_suites_go_on_in_the_test_root_with_its_status(checkout, command):
    tree, stubs = checkout
    # A stand-in for in-test-root that says what it was asked and fails as a check would.
    root = tree / "tests" / "harness" / "in-test-root"
    root.parent.mkdir(parents=True)
    root.write_text('#!/bin/sh\necho "in-test-root: $*"\nexit 5\n')
    root.chmod(0o755)
    # As on the machine itself, also where this check runs in the test root.
    outside = {name: value for name, value in os.environ.items()
               if name != "WENDRAKE_TEST_ROOT"}
    ended = subprocess.run([str(tree / "dev.sh"), command], capture_output=True, text=True,
                           env=dict(outside, PATH=f"{stubs}:{os.environ['PATH']}"))
    assert ended.returncode == 5, ended.stdout + ended.stderr
    assert (f"in-test-root: --profiles pkg.wendrake.desktop,pkg.wendrake.ci --log "
            f"{tree / ('build-sanitize' if command == 'sanitize' else 'build-ci')}/dev.sh.log"
            f" -- env WENDRAKE_TEST_ROOT=1 ./dev.sh {command}") in ended.stdout
    assert "cmake stub" not in ended.stdout + ended.stderr
