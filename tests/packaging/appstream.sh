# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# appstream_valid appstreamcli-validate-ARGS...: validates pedantically and fails on any
# issue but one. The project has no homepage yet and names none it does not have: AppStream
# 1.0 warns of that (url-homepage-missing, which 0.16 does not know), so that warning alone
# is let through, printed, on each run.
appstream_valid() {
    local report
    if report=$(appstreamcli "$@" --no-net --pedantic 2>&1); then
        printf '%s\n' "$report"
        return 0
    fi
    printf '%s\n' "$report" >&2
    if grep -E '^ *[EW]: ' <<<"$report" | grep -vqE ': url-homepage-missing$' ||
        ! grep -qE '^ *W: .*: url-homepage-missing$' <<<"$report"; then
        return 1
    fi
    echo "appstreamcli: only the missing homepage, which the project does not have yet" >&2
}
