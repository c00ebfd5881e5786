# Shared by tools/play and tools/test: install missing Debian packages, configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Packages of the given kinds ("all", "test") that dpkg does not list as installed.
missing_packages() {
    local kinds=" $* " kind pkg
    while read -r kind pkg; do
        [[ -z "${kind}" || "${kind}" == \#* ]] && continue
        [[ "${kinds}" == *" ${kind} "* ]] || continue
        dpkg-query -W -f='${Status}' "${pkg}" 2>/dev/null | grep -q "install ok installed" || echo "${pkg}"
    done < "${ROOT}/tools/lib/packages"
}

# Installs what is missing as root; otherwise prints the exact command and stops.
ensure_packages() {
    local missing
    missing="$(missing_packages "$@" | tr '\n' ' ')"
    [[ -z "${missing// /}" ]] && return 0
    if [[ "$(id -u)" -eq 0 ]]; then
        echo "Installing: ${missing}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ${missing}
    else
        echo "These Debian packages are missing. Install them with:"
        echo "  sudo apt-get install -y ${missing}"
        exit 1
    fi
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "${ROOT}" -B "${dir}" -G Ninja "$@"
    cmake --build "${dir}" --parallel "${TIDEWICK_JOBS:-$(nproc)}"
}
