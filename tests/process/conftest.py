"""Options of the pytest checks on the real program. A skipped check counts as failed; a check
marked as failing for a known fault (strict: it fails the run once it passes) does not."""

import pytest


def pytest_addoption(parser):
    parser.addoption("--program", required=True, help="the program's executable")
    parser.addoption("--compositor", required=True, choices=["kwin_wayland", "mutter"],
                     help="the compositor the session runs, whose input path types the keys")
    parser.addoption("--helpers", required=True,
                     help="the folder of the helpers kwin_fake_keys (which the session grants "
                     "KWin's fake input) and await_seat_keyboard")


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    if report.skipped and not hasattr(report, "wasxfail"):
        report.outcome = "failed"
        report.longrepr = f"skipped, which counts as failed: {report.longrepr}"
