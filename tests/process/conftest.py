# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""Options of the pytest checks on the real program. A skipped check counts as failed; a check
marked as failing for a known fault (strict: it fails the run once it passes) does not.
Where the checks share one program, a wait that never came (NeverCame) leaves it in a state
the checks after it cannot go by: they fail at once, naming it. A module whose cases each
stand alone (each with a program of its own, or with the shared one brought back to rest
first) says so (CASES_STAND_ALONE), and its cases go on. Each case keeps its reports
(report_setup, report_call, report_teardown) for its fixtures to read."""


import pytest

# The options each check's module needs.
NEEDED = {"test_wayland_keyboard.py": ["--compositor", "--helpers"],
          "test_under_window_manager.py": ["--wm"],
          "test_focus_from_outside.py": ["--wm"],
          "test_monkey.py": ["--wm", "--seconds"],
          "test_contrast.py": ["--brightness"]}


def pytest_addoption(parser):
    parser.addoption("--program", required=True, help="the program's executable")
    parser.addoption("--compositor", choices=["kwin_wayland", "mutter"],
                     help="the compositor the session runs, whose input path types the keys")
    parser.addoption("--helpers",
                     help="the folder of the helpers kwin_fake_keys (which the session grants "
                     "KWin's fake input) and await_seat_keyboard")
    parser.addoption("--wm", choices=["openbox", "kwin_x11", "xfwm4", "metacity"],
                     help="the window manager the session runs")
    parser.addoption("--focus", choices=["click", "follows-mouse"], default="click",
                     help="how the session's window manager gives the focus "
                     "(with-session --focus-follows-mouse)")
    parser.addoption("--seconds", type=float, help="how long the monkey plays")
    parser.addoption("--seed", type=int, help="the monkey's seed, which it prints to replay "
                     "the run; else MONKEY_SEED's, else --check-seed's, and a fresh one where "
                     "MONKEY_SEED is random or none is given")
    parser.addoption("--check-seed", type=int, help="the seed CTest gives the check")
    parser.addoption("--replay", action="append",
                     help="a replay file of the monkey's to run in place of the kept ones")
    parser.addoption("--brightness", choices=["dark", "light"],
                     help="the menu bar's under the palette the session asks for")
    parser.addoption("--scheme", help="a qt6ct colour scheme the program is to run with")


@pytest.fixture(scope="session")
def program_environment():
    """The environment the shared program starts in; None: the checks' own. A module that
    starts it in another overrides this fixture."""
    return None


@pytest.fixture(scope="session")
def program(request, program_environment):
    """The program on the X display, one for the whole run, ended after its last check. A
    module whose cases each want a program of their own overrides this fixture."""
    # Imported where a check asks for it: the Wayland checks' sessions need no python3-xlib.
    from wendrake_drivers.x11_desktop import X11Program
    started = X11Program([request.config.getoption("--program")], program_environment)
    yield started
    started.end()


def pytest_configure(config):
    config.addinivalue_line("markers", "keyboard: the keyboard checks, the only ones under "
                            "metacity")


def pytest_collection_modifyitems(config, items):
    for module in sorted({item.path.name for item in items}):
        for option in NEEDED.get(module, []):
            if config.getoption(option) is None:
                raise pytest.UsageError(f"{module} needs {option}")


def pytest_runtest_setup(item):
    never_came = getattr(item.session, "never_came", None)
    if never_came:
        pytest.fail(f"not run: a wait before it never came: {never_came}", pytrace=False)


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    setattr(item, f"report_{report.when}", report)
    if report.skipped and not hasattr(report, "wasxfail"):
        report.outcome = "failed"
        report.longrepr = f"skipped, which counts as failed: {report.longrepr}"
    if call.excinfo is not None and call.excinfo.typename == "NeverCame" and \
            not getattr(item.module, "CASES_STAND_ALONE", False) and \
            not getattr(item.session, "never_came", None):
        item.session.never_came = f"{item.name}: {call.excinfo.value}"
