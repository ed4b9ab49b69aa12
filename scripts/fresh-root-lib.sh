# Shared steps for a fresh minimal Debian 12 root (debootstrap --variant=minbase bookworm):
# made or unpacked from a kept bare root, its system folders mounted, entered, and removed
# again. Sourced by the package's test and by CI; needs root. Callers run in a mount namespace
# of their own (unshare --mount --propagation private), so that no mount outlives them even
# when they are killed, and no mount reaches the machine's own folders.
#
# KAZURO_DEBIAN_MIRROR names another Debian mirror to fetch the root from;
# KAZURO_APT_ARCHIVE names a folder that debootstrap and the root's apt download packages into
# and find them in, so that a later root on the same machine need not fetch them again.

FRESH_ROOT_MIRROR=${KAZURO_DEBIAN_MIRROR:-http://deb.debian.org/debian}

# Makes a fresh root in folder $1: unpacked from the bare root kept in tarball $2, or, when
# there is none yet, made by debootstrap (its log in $3) and kept in $2 for the next time.
fresh_root_make() {
    local root=$1 bare=$2 log=$3 part
    fresh_root_remove "$root"
    mkdir -p "$root"
    if [ -s "$bare" ]; then
        tar -C "$root" --numeric-owner -xf "$bare"
        return
    fi
    local cache=()
    if [ -n "${KAZURO_APT_ARCHIVE:-}" ]; then
        mkdir -p "$KAZURO_APT_ARCHIVE"
        cache=(--cache-dir="$KAZURO_APT_ARCHIVE")
    fi
    if ! debootstrap --variant=minbase "${cache[@]}" bookworm "$root" "$FRESH_ROOT_MIRROR" \
        >"$log" 2>&1; then
        echo "debootstrap failed: $(tail -5 "$log")" >&2
        return 1
    fi
    mkdir -p "$(dirname "$bare")"
    part=$(mktemp "$bare.XXXXXX")
    tar -C "$root" --numeric-owner -cf "$part" . && mv "$part" "$bare"
}

# What programs in root $1 expect of a running system: /proc, this machine's /sys to read,
# /dev with its terminals and a shared-memory folder of its own, an empty /run, a /tmp every
# user may write to, the machine's name server for apt, and the apt archive of
# KAZURO_APT_ARCHIVE when it is given. Only a proc file system, tmpfs and bind mounts are made,
# which any machine that lets root mount at all allows; fails when one cannot be made.
fresh_root_mount() {
    local root=$1
    # The root is a mount point of its own, so that programs in it can make its mounts private.
    mount --bind "$root" "$root" &&
        mount -t proc proc "$root/proc" &&
        mount -o bind,ro /sys "$root/sys" &&
        mount --bind /dev "$root/dev" &&
        mount --bind /dev/pts "$root/dev/pts" &&
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" &&
        mount -t tmpfs -o mode=755 tmpfs "$root/run" || return 1
    chmod 1777 "$root/tmp"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    if [ -n "${KAZURO_APT_ARCHIVE:-}" ]; then
        mkdir -p "$KAZURO_APT_ARCHIVE/partial"
        mount --bind "$KAZURO_APT_ARCHIVE" "$root/var/cache/apt/archives"
    fi
}

# Runs a command in root $1 with a clean environment; VAR=value words may come before it.
fresh_root_run() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 HOME=/root DEBIAN_FRONTEND=noninteractive "$@"
}

# The mount points of root $1 and under it, deepest first.
fresh_root_mounts() {
    findmnt -rn -o TARGET | awk -v root="$1" '$0 == root || index($0, root "/") == 1' | sort -r
}

# Ends every process that still runs in root $1 or in a root inside it (a build, a server
# that a failed step left behind).
fresh_root_end_processes() {
    local root=$1 process
    for process in /proc/[0-9]*; do
        case "$(readlink "$process/root" 2>/dev/null)" in
            "$root" | "$root"/*) kill -9 "${process#/proc/}" 2>/dev/null ;;
        esac
    done
}

# Leaves nothing running in root $1 and nothing mounted under it.
fresh_root_unmount() {
    local root=$1 mount
    fresh_root_end_processes "$root"
    for mount in $(fresh_root_mounts "$root"); do
        umount -l "$mount"
    done
    if [ -n "$(fresh_root_mounts "$root")" ]; then
        echo "still mounted under $root" >&2
        return 1
    fi
}

# Unmounts root $1 and removes it. A bind mount of a folder on the same file system (the apt
# archive) would not stop rm at its edge, so a root that is still mounted is left as it is.
fresh_root_remove() {
    local root=$1
    [ -e "$root" ] || return 0
    fresh_root_unmount "$root" || { echo "$root is left in place" >&2; return 1; }
    rm -rf --one-file-system "$root"
}
