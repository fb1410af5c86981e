# shellcheck shell=bash disable=SC2154
# Sourced by the test scripts that drive the program, after started.sh and
# opener.sh, with program (the binary), hosts (the file nss_wrapper answers
# lookups from) and long_wait set: starts the program and follows it.
#
# The Windows program runs under Wine when wine is set (Wine's loader, with
# WINEPREFIX exported and wine_overrides the DLL overrides of every run). Its
# lookups are glibc's own, as the script has set /etc up for them: not
# nss_wrapper's, which on a name it does not know hands back the answer
# before (Wine goes by its return code).

# An instrumented program wants its sanitizer runtime first in the preload
# list; putting it there keeps its interceptors in front of nss_wrapper's.
asan=
if [[ -z ${wine:-} ]]; then
    asan=$(ldd "$program" | awk '$1 ~ /^libasan\.so/ { print $3 }')
fi

app=
# The Windows program is started by Wine's loader, or, where launched_by is
# set, by the Windows program and arguments it holds, which are given the
# program's path as Windows spells it, on Wine's drive Z:.
launched_by=()
# The extra libraries are preloaded into the Linux program. The Windows
# program gets them as DLLs of its own: a copy of it is run from a folder
# that holds them too, and Wine is told, for that run alone, to load each
# from there in place of its own. Wine's own is still loaded where the one
# there is not what the program asks for: a library it loads from the
# system directory alone.
start_program() { # extra libraries
    if [[ -n ${wine:-} ]]; then
        local run=$program overrides=$wine_overrides library name
        if (($# > 0)); then
            mkdir -p "$work/alone"
            cp "$program" "$@" "$work/alone/"
            run=$work/alone/${program##*/}
            for library; do
                name=${library##*/}
                overrides+=";${name%.[Dd][Ll][Ll]}=n,b"
            done
        fi
        ((${#launched_by[@]} == 0)) || run=Z:${run//\//\\}
        PATH=$work/bin:$PATH WINEDLLOVERRIDES=$overrides "$wine" "${launched_by[@]}" "$run" \
            >"$work/program.log" 2>&1 &
    else
        PATH=$work/bin:$PATH LD_PRELOAD="${asan:+$asan }$* libnss_wrapper.so" \
            NSS_WRAPPER_HOSTS="$hosts" "$program" >"$work/program.log" 2>&1 &
    fi
    app=$!
    started+=("$app")
}
program_running() { kill -0 "$app" 2>/dev/null; }

# Waits for the program's exit and sets exit_status; 1, saying so, if it
# does not end within long_wait.
wait_for_exit() {
    wait_until "$long_wait" "the program to end" program_ended
}
# shellcheck disable=SC2034 # exit_status is read by the scripts that source this
program_ended() {
    program_running && return 1
    exit_status=0
    wait "$app" || exit_status=$?
}

# What the program is doing, for a check that it never got past: each of
# its threads' state and the kernel function it waits in, from /proc.
describe_program() {
    local task name state wchan
    program_running || { echo "# the program has ended"; return 0; }
    echo "# the program still runs; its threads (name, state, waiting in):"
    for task in /proc/"$app"/task/*; do
        name=$(cat "$task/comm" 2>/dev/null) || continue
        state=$(awk '{ print $3 }' "$task/stat" 2>/dev/null)
        wchan=$(cat "$task/wchan" 2>/dev/null)
        echo "#   $name, $state, ${wchan:-?}"
    done
}
