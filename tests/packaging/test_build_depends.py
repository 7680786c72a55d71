# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""What the checks need from the machine, against debian/control's Build-Depends, from which
dev.sh installs (apt-get build-dep with a build profile): each package that holds a file a
check needs is installed by the profiles of the commands that run that check, named there or
pulled in through the packages named. A package that is only here because it was installed
some other way would be missing on a fresh machine, where the check would fail, or, for a
check that runs all the same without it, pass without checking what it should.
Run by pytest from CTest."""

import glob
import pathlib
import re
import subprocess

import pytest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
PACKAGE_BUILD = ""  # dpkg-buildpackage, with its tests


def dev_sh_profiles(name):
    """The build profiles dev.sh installs with: `desktop` for run and check, `ci` for test
    and the rest."""
    script = (SOURCE / "dev.sh").read_text()
    return re.search(rf"^{name}=(\S+)$", script, re.MULTILINE).group(1)


DESKTOP = dev_sh_profiles("desktop")
CI = dev_sh_profiles("ci")


def output(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def liberation_sans():
    """The widget tests measure the windows' texts in Liberation Sans, regular and bold."""
    return [output("fc-match", "--format=%{file}", f"Liberation Sans:style={style}")
            for style in ("Regular", "Bold")]


def libcanberra_pulse():
    """The alert sound reaches the sound server through libcanberra's PulseAudio backend."""
    libdir = output("pkg-config", "--variable=libdir", "libcanberra").strip()
    return glob.glob(f"{libdir}/libcanberra-*/libcanberra-pulse.so")


def breeze_decoration():
    """KWin draws its frames, the ones the check under it measures, with Breeze."""
    multiarch = output("dpkg-architecture", "-qDEB_HOST_MULTIARCH").strip()
    return glob.glob(f"/usr/lib/{multiarch}/qt*/plugins/org.kde.kdecoration[0-9]/*breeze*.so")


NEEDS = [
    ("the widget tests' fonts", liberation_sans, [PACKAGE_BUILD, DESKTOP, CI]),
    ("the alert sound through a sound server", libcanberra_pulse, [DESKTOP, CI]),
    ("KWin's Breeze frame", breeze_decoration, [CI]),
]


def build_depends(profiles):
    """The packages debian/control's Build-Depends names for the profiles, by dpkg's own
    parser, and build-essential, which apt-get build-dep adds."""
    script = ('my $control = Dpkg::Control::Info->new($ARGV[0]);'
              'my $deps = deps_parse($control->get_source->{"Build-Depends"}, build_dep => 1,'
              '    reduce_arch => 1, reduce_profiles => 1,'
              '    build_profiles => [split /,/, $ARGV[1]]);'
              'print $deps->output, "\\n";')
    named = output("perl", "-MDpkg::Control::Info", "-MDpkg::Deps", "-e", script,
                   str(SOURCE / "debian" / "control"), profiles)
    return [first_alternative(group) for group in named.split(",")] + ["build-essential"]


def first_alternative(group):
    return re.sub(r"[:\s(\[<].*", "", group.split("|")[0].strip())


def installed():
    """The installed packages: each one's dependencies (by the first alternative, the one apt
    takes), the packages it provides, and the essential ones, which every machine has."""
    depends, provides, essential = {}, {}, []
    listing = output("dpkg-query", "--show",
                     "--showformat=${db:Status-Abbrev}\t${Package}\t${Essential}\t"
                     "${Pre-Depends}\t${Depends}\t${Provides}\n")
    for line in listing.splitlines():
        status, name, is_essential, pre_depends, plain_depends, provided = line.split("\t")
        if not status.startswith("ii"):
            continue
        groups = [g for g in f"{pre_depends},{plain_depends}".split(",") if g.strip()]
        depends[name] = [first_alternative(group) for group in groups]
        for virtual in provided.split(","):
            if virtual.strip():
                provides.setdefault(first_alternative(virtual), []).append(name)
        if is_essential == "yes":
            essential.append(name)
    return depends, provides, essential


def reached_from(packages):
    depends, provides, essential = installed()
    reached = set()
    todo = list(packages) + essential
    while todo:
        name = todo.pop()
        for package in [name] if name in depends else provides.get(name, []):
            if package not in reached:
                reached.add(package)
                todo.extend(depends[package])
    return reached


def owner(file):
    return output("dpkg-query", "--search", file).split(":")[0]


@pytest.mark.parametrize("need,files,profiles", NEEDS, ids=[need for need, _, _ in NEEDS])
def test_build_depends_install_what_the_checks_need(need, files, profiles):
    found = files()
    assert found, f"{need}: no file found here"
    for profile in profiles:
        reached = reached_from(build_depends(profile))
        for file in found:
            package = owner(file)
            assert package in reached, \
                f"{need}: {package} ({file}) is not installed by build profile '{profile}'"
