# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""Checks of the test machinery itself: the session the checks run in, the rule that a
skipped test fails, and the presets CI builds and tests with.
Run by pytest, from CTest: test_harness.py's cases with HARNESS_BUILD_DIR the build folder."""

import json
import os
import pathlib
import re
import subprocess

import pytest

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE.parent.parent
SESSION = HERE / "with-session"
BUILD = pathlib.Path(os.environ.get("HARNESS_BUILD_DIR", SOURCE / "build-ci"))


def session(*args):
    return subprocess.run([str(SESSION), *args], capture_output=True, text=True, timeout=120)


@pytest.mark.parametrize("servers", [[], ["--x11"], ["--wm", "openbox"], ["--weston"],
                                     ["--pulseaudio"], ["--x11", "--atspi"]])
@pytest.mark.parametrize("status", [0, 3])
def test_session_ends_with_its_commands_status(servers, status):
    ended = session(*servers, "--", "sh", "-c", f"exit {status}")
    assert ended.returncode == status, ended.stderr


def test_session_ends_with_a_failed_commands_status_under_every_server():
    ended = session("--wm", "openbox", "--weston", "--pulseaudio", "--atspi", "--",
                    "sh", "-c", 'test -n "$DISPLAY$WAYLAND_DISPLAY$PULSE_SERVER" && exit 7')
    assert ended.returncode == 7, ended.stderr


def test_a_server_that_does_not_come_up_is_named_with_why(tmp_path):
    fake = tmp_path / "openbox"
    fake.write_text("#!/bin/sh\necho 'no display for me' >&2\nexit 4\n")
    fake.chmod(0o755)
    env = dict(os.environ, PATH=f"{tmp_path}:{os.environ['PATH']}")
    ended = subprocess.run([str(SESSION), "--wm", "openbox", "--", "true"], env=env,
                           capture_output=True, text=True, timeout=120)
    assert ended.returncode == 1
    assert "openbox did not come up: it ended with status 4 before it was ready" in ended.stderr
    assert "no display for me" in ended.stderr


def test_focus_follows_mouse_needs_a_window_manager():
    ended = session("--focus-follows-mouse", "--", "true")
    assert ended.returncode == 2
    assert "--focus-follows-mouse needs --wm" in ended.stderr


def test_the_session_is_its_own():
    ended = session("--x11", "--", "sh", "-c",
                    'test "$XDG_RUNTIME_DIR" = "$SESSION_DIR" && test -d "$SESSION_DIR" && '
                    'stat -c %a "$SESSION_DIR"')
    assert ended.returncode == 0, ended.stderr
    assert ended.stdout.strip() == "700"


def ctest(*args):
    return subprocess.run(["ctest", "--test-dir", str(BUILD), *args], capture_output=True,
                          text=True, timeout=120)


def test_a_skipped_test_fails_the_run():
    """The build's own rule: every test that can skip fails on its skip."""
    listed = json.loads(ctest("--show-only=json-v1").stdout)
    for test in listed["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        if test["name"].startswith(("fuzz_", "packaging_")):
            continue
        patterns = properties.get("FAIL_REGULAR_EXPRESSION", [])
        for skip in ("SKIP   : TestX::f() no tool", "SKIPPED [1] test_x.py:3: no tool"):
            assert any(re.search(p, "start\n" + skip + "\n") for p in patterns), \
                f"{test['name']} passes with '{skip}'"
        assert "SKIP_RETURN_CODE" not in properties, test["name"]


def preset(kind, name):
    presets = json.loads((SOURCE / "CMakePresets.json").read_text())[kind]
    by_name = {p["name"]: p for p in presets}
    merged = {}
    chain = [by_name[name]]
    while "inherits" in chain[-1]:
        chain.append(by_name[chain[-1]["inherits"]])
    for level in reversed(chain):
        for key, value in level.items():
            if isinstance(value, dict):
                merged.setdefault(key, {}).update(value)
            else:
                merged[key] = value
    return merged


@pytest.mark.parametrize("name", ["ci", "sanitize"])
def test_ci_presets_fail_on_warnings_and_missing_tools(name):
    variables = preset("configurePresets", name)["cacheVariables"]
    assert variables["CMAKE_COMPILE_WARNING_AS_ERROR"] == "ON"
    assert variables["WENDRAKE_REQUIRE_TEST_TOOLS"] == "ON"


@pytest.mark.parametrize("name", ["ci", "sanitize", "quick", "default"])
def test_test_presets_fail_on_no_tests(name):
    assert preset("testPresets", name)["execution"]["noTestsAction"] == "error"


def test_dev_sh_tests_as_ci_builds():
    script = (SOURCE / "dev.sh").read_text()
    test_case = script[script.index("\ntest)"):]
    test_case = test_case[:test_case.index(";;")]
    assert "build ci" in test_case and "--preset ci" in test_case, test_case
