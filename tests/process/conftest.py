"""Options of the pytest checks on the real program; a skipped check counts as failed."""

import pytest


def pytest_addoption(parser):
    parser.addoption("--program", required=True, help="the program's executable")
    parser.addoption("--compositor", required=True, choices=["kwin_wayland", "mutter"],
                     help="the compositor the session runs, whose input path types the keys")
    parser.addoption("--fake-keys", help="under KWin, the fake-input helper the session grants")


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    if report.skipped:
        report.outcome = "failed"
        report.longrepr = f"skipped, which counts as failed: {report.longrepr}"
