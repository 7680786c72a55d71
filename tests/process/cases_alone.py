# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""Runs a sample of a pytest module's cases each alone, each in a session of its own as the
module's own check runs it: a case that passes only after the ones before it fails here.

    cases_alone.py --harness WITH_SESSION
        --module FILE --count N --session "SESSION OPTIONS [-- RUNNER]"
        --options "PYTEST OPTIONS"
        --environment [NAME=VALUE,...] [--module ...]...

The cases are the module's own ids (pytest --collect-only -q), taken evenly spaced from
first to last, so that the sample is the same on every run and reaches across the module."""

import argparse
import os
import shlex
import subprocess
import sys

PYTEST = ["/usr/bin/python3", "-B", "-m", "pytest", "-p", "no:cacheprovider", "--verbose",
          "-rxX"]


def collected(module, options, runner):
    """The module's case ids, in pytest's order."""
    quiet = [part for part in PYTEST if part != "--verbose"]
    listed = subprocess.run([*runner, *quiet, "--collect-only", "-q", module, *options],
                            capture_output=True, text=True, check=True).stdout
    return [line.split("::", 1)[1] for line in listed.splitlines() if "::" in line]


def sample(cases, count):
    if count >= len(cases):
        return cases
    if count == 1:
        return cases[:1]
    return [cases[round(i * (len(cases) - 1) / (count - 1))] for i in range(count)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--harness", required=True)
    parser.add_argument("--module", action="append", required=True)
    parser.add_argument("--count", action="append", type=int, required=True)
    parser.add_argument("--session", action="append", required=True)
    parser.add_argument("--options", action="append", required=True)
    parser.add_argument("--environment", action="append", required=True)
    arguments = parser.parse_args()
    modules = arguments.module
    environments = arguments.environment
    if not len(modules) == len(arguments.count) == len(arguments.session) == \
            len(arguments.options) == len(environments):
        parser.error("each --module needs its --count, --session, --options and --environment")
    failed = []
    for module, count, session, options, environment in zip(
            modules, arguments.count, arguments.session, arguments.options, environments):
        options = shlex.split(options)
        # After "--", the session's options give a command that the module's pytest runs
        # under, collecting too: orca_speech.py for the screen reader's check.
        session = shlex.split(session)
        cut = session.index("--") if "--" in session else len(session)
        session, runner = session[:cut], session[cut + 1:]
        env = dict(os.environ)
        env.update(pair.split("=", 1) for pair in environment.split(",") if pair)
        for case in sample(collected(module, options, runner), count):
            node = f"{module}::{case}"
            print(f"== {os.path.basename(module)}::{case}, alone", flush=True)
            command = [arguments.harness, *session, "--", *runner, *PYTEST, node, *options]
            if subprocess.run(command, env=env).returncode != 0:
                failed.append(node)
    for node in failed:
        print(f"failed when run alone: {node}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
