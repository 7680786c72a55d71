# shellcheck shell=bash
# A private folder (mode 700) for servers started by a script, and their ending. Source it,
# then:
#   make_scratch_folder      sets `scratch` to a new folder and `helpers` to an empty list;
#                            on exit every pid added to `helpers` is killed and the folder
#                            removed
make_scratch_folder() {
    scratch=$(mktemp -d)
    chmod 700 "$scratch"
    helpers=()
    trap end_scratch_folder EXIT
}

end_scratch_folder() {
    for pid in "${helpers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
