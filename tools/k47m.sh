#!/bin/sh
# Set up a Debian machine, build, and then run the program or the tests.
#   sh tools/k47m.sh run    build and start K47M
#   sh tools/k47m.sh test   build and run every test, then build the
#                           sanitizer configuration and run them all again
#                           there, with the fuzz targets
set -eu
cd "$(dirname "$0")/.."

MODE=${1:-run}
# What the program needs; the tests add clang and its sanitizer runtime.
PACKAGES="qtbase5-dev libqt5serialport5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n cmake ninja-build g++ lld fonts-wqy-microhei fonts-liberation xvfb xauth"
if [ "$MODE" = test ]; then
  PACKAGES="$PACKAGES clang libclang-rt-14-dev"
fi

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
  # Another install on the machine holds a package lock for a while; wait
  # for it rather than stop at once.
  LOCK_WAIT=300
  echo "k47m.sh: installing$missing; waiting up to $((LOCK_WAIT / 60)) minutes for the package lock if another install holds it"
  LOCK_SAID=0
  # apt-get with its arguments, tried again every 5 s while another update
  # or install holds one of the locks (the package lists', dpkg's front-end
  # or dpkg's own). apt is told not to wait itself, since it would print its
  # own line every second. Its error output is kept until the attempt is
  # over, in English for the check below, and shown for a real failure:
  # another error, or the lock still held after the whole wait. With
  # "quiet" its standard output is kept too and shown only then.
  apt_get() {
    show=$1
    shift
    log=$(mktemp)
    waited=0
    while :; do
      # Through env: sudo would drop a plain variable assignment.
      if [ "$show" = quiet ]; then
        $SUDO env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=0 "$@" >"$log" 2>&1 && break
      else
        $SUDO env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=0 "$@" 2>"$log" && break
      fi
      if ! grep -q "Could not get lock" "$log" || [ "$waited" -ge "$LOCK_WAIT" ]; then
        if [ "$waited" -ge "$LOCK_WAIT" ]; then
          echo "k47m.sh: the package lock is still held after $((LOCK_WAIT / 60)) minutes" >&2
        fi
        cat "$log" >&2
        rm -f "$log"
        exit 100
      fi
      if [ "$LOCK_SAID" -eq 0 ]; then
        echo "k47m.sh: waiting for the package lock"
        LOCK_SAID=1
      fi
      sleep 5
      waited=$((waited + 5))
    done
    # A successful install's warnings (debconf's, for one).
    [ "$show" = quiet ] || cat "$log" >&2
    rm -f "$log"
  }
  apt_get quiet update
  apt_get show install -y $missing
fi

BUILD=${K47M_BUILD_DIR:-build}
# Make runs as many jobs as it is told, and without a number all at once.
JOBS=$(nproc)
# CMake's default generator here, Ninja for the sanitizer build below: the
# tests prove both. Line tables, not full debug info: stack traces keep
# their files and lines, and the build takes half the time and a fifth of
# the disk.
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"

case "$MODE" in
  run)
    # The program alone, not the tests and benches.
    cmake --build "$BUILD" --parallel "$JOBS" --target K47M
    # The program keeps its settings in ./translations and presets in ./data.
    mkdir -p "$BUILD/run/translations" "$BUILD/run/data"
    cd "$BUILD/run" && exec ../src/K47M
    ;;
  test)
    cmake --build "$BUILD" --parallel "$JOBS"
    # clang++ with ASan, UBSan and libFuzzer, in a build tree of its own.
    SANITIZE_BUILD=${K47M_SANITIZE_BUILD_DIR:-build-sanitize}
    # -O1 and line tables only: quicker to build, still exact stack traces.
    cmake -S . -B "$SANITIZE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
      -DCMAKE_CXX_COMPILER=clang++ -DK47M_SANITIZE=ON
    cmake --build "$SANITIZE_BUILD" --parallel "$JOBS"
    failed=0
    # The libFuzzer runs.
    FUZZ_ENTRIES='^fuzz_[a-z]+$'
    (cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$JOBS") || failed=1
    (cd "$SANITIZE_BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$JOBS" -E "$FUZZ_ENTRIES") || failed=1
    # The fuzz runs last for a fixed time: alone, each gets a core to itself.
    (cd "$SANITIZE_BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$JOBS" -R "$FUZZ_ENTRIES") || failed=1
    # What each fuzz run reached, from the runs' own output.
    grep -h " coverage: " "$SANITIZE_BUILD/Testing/Temporary/LastTest.log" || true
    exit "$failed"
    ;;
  *)
    echo "usage: sh tools/k47m.sh run|test" >&2
    exit 2
    ;;
esac
