#!/usr/bin/env bash
# Makes the Windows installer from the folder that the zip packs (NSIS, Debian's nsis package):
#
#   bash tools/windows/installer.sh FOLDER VERSION SETUP.EXE
#
# FOLDER holds kesvano.exe, kesvano-cli.exe, their DLLs and the plug-in folders. The installer
# installs exactly these files, and its uninstaller deletes exactly these, so that files of the
# user's in the installation folder stay. Called by build.sh; test.sh calls it for an older version.
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
stage=$(cd "$1" && pwd)
version=$2
setup=$(mkdir -p "$(dirname "$3")" && cd "$(dirname "$3")" && pwd)/$(basename "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# NSIS strings take "$" as a variable and "\" as nothing special: file names with "$" or '"' are
# not expected among DLLs, and stop the script rather than install something else.
if (cd "$stage" && find . | grep -q '[$"]'); then
  echo "installer.sh: a file name in $stage holds \$ or \"" >&2
  exit 1
fi
windows_path() { local p=${1#./}; p=${p//\//\\}; [ "$p" = . ] && p=; printf '%s' "${p:+\\$p}"; }
{
  while IFS= read -r dir; do
    echo "SetOutPath \"\$INSTDIR$(windows_path "$dir")\""
    find "$stage/$dir" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort | while IFS= read -r f; do
      echo "File \"$f\""
    done
  done < <(cd "$stage" && find . -type d | LC_ALL=C sort)
} >"$work/files.nsh"
{
  (cd "$stage" && find . -type f | LC_ALL=C sort) | while IFS= read -r f; do
    echo "Delete \"\$INSTDIR$(windows_path "$f")\""
  done
  # Subfolders deepest first, and only when empty.
  (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while IFS= read -r dir; do
    echo "RMDir \"\$INSTDIR$(windows_path "$dir")\""
  done
} >"$work/unfiles.nsh"

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFILES="$work/files.nsh" \
  -DUNFILES="$work/unfiles.nsh" -DICON="$repo/dist/windows/kesvano.ico" \
  -DWELCOME="$repo/dist/windows/installer-welcome.bmp" -DOUTFILE="$setup" \
  "$repo/dist/windows/installer.nsi"
