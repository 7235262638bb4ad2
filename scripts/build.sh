# Shared by run.sh, test.sh, bench.sh and scripts/fuzz.sh, which source it from the repository root.

# install_packages [PACKAGE...]: those of packages.txt, and any others given.
install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt) "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    install_packages
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder" --target "$target"
}
