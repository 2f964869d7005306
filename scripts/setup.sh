#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt that are missing, then the
# browser test's driver (playwright-core, pinned by tests/web/package-lock.json) from the npm
# registry when it is missing or not the locked version. Prints nothing when all are present. Installs with apt-get as root, through
# passwordless sudo otherwise; when neither works it prints the command to run
# and fails. Works when executed and when sourced (it then returns its status).

stepfall_setup() {
    local list
    list="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/packages.txt"
    if [[ ! -r "$list" ]]; then
        echo "setup: package list $list is missing" >&2
        return 1
    fi
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "setup: dpkg-query not found (not a Debian system?); skipping the package check" >&2
        return 0
    fi

    local wanted=() missing=() name
    while read -r name; do
        [[ -n "$name" ]] && wanted+=("$name")
    done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$list")

    # 'ii' is the status of an installed package; anything else (absent,
    # removed with config left, half-installed) needs an install.
    for name in "${wanted[@]}"; do
        # npm comes with node builds from outside Debian (whose nodejs package then conflicts
        # with Debian's npm): what matters is the command.
        [[ $name == npm ]] && command -v npm >/dev/null 2>&1 && continue
        if [[ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$name" 2>/dev/null)" != ii* ]]; then
            missing+=("$name")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0

    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo=(sudo -n)
        else
            echo "setup: missing packages and no root rights to install them." >&2
            echo "setup: run this, then start again:" >&2
            echo "  sudo apt-get install -y ${missing[*]}" >&2
            return 1
        fi
    fi

    echo "setup: installing missing packages: ${missing[*]}"
    # The package lists may be absent or stale on a fresh machine: refresh
    # them only when the first install attempt fails.
    local apt_env=(env DEBIAN_FRONTEND=noninteractive)
    if ! "${sudo[@]}" "${apt_env[@]}" apt-get install -y "${missing[@]}"; then
        echo "setup: install failed; updating the package lists and trying again"
        if ! "${sudo[@]}" apt-get update || ! "${sudo[@]}" "${apt_env[@]}" apt-get install -y "${missing[@]}"; then
            echo "setup: could not install: ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "setup: packages installed"
}

# The browser test's driver, exactly as the lock file has it (npm ci), into tests/web/node_modules.
# It drives Debian's chromium; it downloads no browser.
stepfall_test_driver() {
    local dir
    dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/web" && pwd)"
    local want have
    want="$(sed -n 's/.*"playwright-core": "\([0-9.]*\)".*/\1/p' "$dir/package.json")"
    have="$(sed -n 's/.*"version": "\([0-9.]*\)".*/\1/p' "$dir/node_modules/playwright-core/package.json" 2>/dev/null | head -n1)"
    [[ -n "$want" && "$want" == "$have" ]] && return 0
    if ! command -v npm >/dev/null 2>&1; then
        echo "setup: npm not found (package npm)" >&2
        return 1
    fi
    echo "setup: installing the browser test driver (playwright-core $want)"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error || {
        echo "setup: could not install the browser test driver" >&2
        return 1
    }
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    stepfall_setup && stepfall_test_driver
    exit $?
else
    stepfall_setup && stepfall_test_driver
fi
