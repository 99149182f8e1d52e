#!/usr/bin/env bash
# Builds the Debian package from a build folder into a scratch folder and checks what it would install.
# Installs nothing.  Usage: check_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
src="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

desktop-file-validate "$src/resources/tessera.desktop"
echo "desktop-file-validate: ok"
xmllint --noout "$src/resources/tessera-mime.xml"
echo "MIME XML: well-formed"

(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
deb=$(ls "$out"/tessera_*.deb)
echo "package: $(basename "$deb")"
contents=$(dpkg-deb -c "$deb")
missing=0
for path in ./usr/bin/tessera ./usr/bin/tessera-cli ./usr/libexec/tessera/tessera-render \
            ./usr/share/man/man1/tessera.1.gz ./usr/share/man/man1/tessera-cli.1.gz \
            ./usr/share/doc/tessera/copyright ./usr/share/doc/tessera/changelog.gz \
            ./usr/share/doc/tessera/README.md ./usr/share/doc/tessera/docs/editor.md \
            ./usr/share/doc/tessera/docs/screenshot.png \
            ./usr/share/applications/tessera.desktop \
            ./usr/share/metainfo/org.example.tessera.metainfo.xml \
            ./usr/share/bash-completion/completions/tessera-cli \
            ./usr/share/mime/packages/tessera.xml \
            ./usr/share/icons/hicolor/scalable/apps/tessera.svg \
            ./usr/share/icons/hicolor/scalable/mimetypes/application-x-tessera-split.svg; do
  if ! grep -q " $path\$" <<<"$contents"; then
    echo "missing from the package: $path"
    missing=1
  fi
done
grep -q ' ./usr/bin/tessera-render$' <<<"$contents" && { echo "tessera-render is a private helper, not for /usr/bin"; missing=1; }

root="$out/root"
dpkg-deb -x "$deb" "$root"
bash -n "$root/usr/share/bash-completion/completions/tessera-cli" || { echo "bash completion: syntax error"; missing=1; }
# The completion offers every option each command's help lists.
completion="$root/usr/share/bash-completion/completions/tessera-cli"
for command in new templates info diff publish verify render check sheet; do
  offered=$(sed -n "s/^ *$command) options=\"\([^\"]*\)\".*/\1/p" "$completion")
  for option in $(ASAN_OPTIONS=detect_leaks=0 "$build/src/tessera-cli" --lang en help "$command" |
                  grep -oE '^ +(-[a-z], )?--[a-z-]+' | tr -d ','); do
    case "$option" in -h | --help) continue ;; esac
    [[ " $offered " == *" $option "* ]] || { echo "bash completion: $command lacks $option"; missing=1; }
  done
done
# The same for the device set's commands, written "NAME") in the completion's set branch.
for sub in new info check publish sheet put extract label; do
  offered=$(sed -n "s/^ *\"$sub\") options=\"\([^\"]*\)\".*/\1/p" "$completion")
  for option in $(ASAN_OPTIONS=detect_leaks=0 "$build/src/tessera-cli" --lang en set "$sub" --help |
                  grep -oE '^ +(-[a-z], )?--[a-z-]+' | tr -d ','); do
    case "$option" in -h | --help) continue ;; esac
    [[ " $offered " == *" $option "* ]] || { echo "bash completion: set $sub lacks $option"; missing=1; }
  done
done

# Each man page's title line names its program in section 1, and its NAME line the program with its summary:
# nothing a program printed on standard error may stand in for them.
for program in tessera tessera-cli; do
  page=$(zcat "$root/usr/share/man/man1/$program.1.gz")
  th=$(grep -m1 '^\.TH ' <<<"$page" || true)
  name=$(sed -n '/^\.SH NAME/{n;p;q}' <<<"$page")
  case "$th" in
    ".TH ${program^^} \"1\""*) ;;
    *) echo "$program.1: title line is '$th'"; missing=1 ;;
  esac
  # Compared without roff's escapes ("\-" is a hyphen).
  case "${name//\\/}" in
    "$program - "?*) ;;
    *) echo "$program.1: NAME line is '$name'"; missing=1 ;;
  esac
  if grep -qiE 'QStandardPaths|XDG_RUNTIME_DIR not set|qt\.qpa' <<<"$page"; then
    echo "$program.1: carries a Qt warning"; missing=1
  fi
done
# tessera-cli's page documents every command's options and the usual closing sections.
cli_page=$(zcat "$root/usr/share/man/man1/tessera-cli.1.gz")
for section in COMMANDS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
  grep -q "^\.SH \"\?$section\"\?\$" <<<"$cli_page" || { echo "tessera-cli.1: no $section section"; missing=1; }
done
for command in new templates info diff publish verify render check sheet; do
  grep -q "^\.SS $command\$" <<<"$cli_page" || { echo "tessera-cli.1: no section for $command"; missing=1; }
done
grep -q -- '--out\\-dir\|\\-\\-out\\-dir' <<<"$cli_page" || { echo "tessera-cli.1: publish's --out-dir is missing"; missing=1; }
# The pages keep the Chinese texts of the programs and of the hand-written sections: a page made in a locale
# that cannot carry them holds a run of "?" for each.
editor_page=$(zcat "$root/usr/share/man/man1/tessera.1.gz")
for text in "应用程序向导生成的本地应用程序"; do
  grep -qF "$text" <<<"$editor_page" || { echo "tessera.1: lacks the text $text"; missing=1; }
done
# Compared as roff fills the text: a line break of the source is a space.
for text in "自定义1" "1920 × 1080"; do
  tr '\n' ' ' <<<"$cli_page" | grep -qF "$text" || { echo "tessera-cli.1: lacks the text $text"; missing=1; }
done
for program in tessera tessera-cli; do
  if zcat "$root/usr/share/man/man1/$program.1.gz" | grep -n '??' | head -3 | grep .; then
    echo "$program.1: runs of ? where other text was"; missing=1
  fi
done
# Every man page the package's changelog speaks of is in the package.
changelog=$(zcat "$root/usr/share/doc/tessera/changelog.gz")
for page in $(grep -i 'man page' <<<"$changelog" | grep -oE 'tessera(-[a-z]+)?' | sort -u); do
  [ -e "$root/usr/share/man/man1/$page.1.gz" ] || { echo "the changelog names a page $page(1) the package lacks"; missing=1; }
done
echo "man pages: title and NAME lines checked"

# --version names the copyright statement that is there: the installed one for the installed programs, the
# build's own (the same text) for the programs run from the build folder.
real_root=$(realpath "$root")
for program in tessera-cli tessera; do
  for binary in "$real_root/usr/bin/$program" "$build/src/$program" "$build/src/app/$program"; do
    [ -x "$binary" ] || continue
    terms=$(ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 "$binary" --version |
            sed -n 's/.*the terms of use are in \(.*\)\.$/\1/p')
    case "$binary" in
      "$real_root"/*) expected="$real_root/usr/share/doc/tessera/copyright" ;;
      *) expected=$(realpath "$build/package-doc/copyright") ;;
    esac
    [ "$terms" = "$expected" ] || { echo "$binary --version names '$terms', not $expected"; missing=1; }
    cmp -s "$terms" "$root/usr/share/doc/tessera/copyright" || { echo "$binary --version: '$terms' is not the statement"; missing=1; }
  done
done
echo "--version: names the copyright statement that is there"

if command -v appstreamcli >/dev/null; then
  if appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.tessera.metainfo.xml"; then
    echo "appstreamcli validate: ok"
  else
    missing=1
  fi
else
  echo "appstreamcli is not installed (scripts/deps installs it)"; missing=1
fi

# A package renamed to anything is still recognised by its content magic; a disk image named .img is not taken
# for a package.
if command -v gio >/dev/null && command -v update-mime-database >/dev/null; then
  mime="$out/mime-data"
  mkdir -p "$mime/mime/packages"
  cp "$root/usr/share/mime/packages/tessera.xml" "$mime/mime/packages/"
  update-mime-database "$mime/mime" >/dev/null 2>&1
  printf '0001\001\000\245\132' >"$out/renamed.bin"
  head -c 1308 /dev/zero >>"$out/renamed.bin"
  head -c 4096 /dev/zero >"$out/disk.img"
  type_of() { XDG_DATA_HOME="$mime" XDG_DATA_DIRS="$mime:/usr/share" gio info -a standard::content-type "$1" |
              sed -n 's/^ *standard::content-type: //p'; }
  renamed=$(type_of "$out/renamed.bin")
  disk=$(type_of "$out/disk.img")
  echo "MIME: renamed package is $renamed, zeroed disk.img is $disk"
  [ "$renamed" = application/x-tessera-package ] || { echo "a renamed package is not recognised"; missing=1; }
  [ "$disk" != application/x-tessera-package ] || { echo "any .img is taken for a package"; missing=1; }
fi

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
grep -q 'libqt6widgets6' <<<"$depends" || { echo "Depends lacks the Qt Widgets library"; missing=1; }
grep -q 'qt6-qpa-plugins' <<<"$depends" || { echo "Depends lacks the Qt platform plugins"; missing=1; }
grep -q 'libqt6svg6' <<<"$depends" || { echo "Depends lacks the SVG icon engine (libqt6svg6)"; missing=1; }
twice=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sort | uniq -d)
[ -z "$twice" ] || { echo "Depends names a package twice: $twice"; missing=1; }
grep -q 'fonts-' <<<"$recommends" || { echo "Recommends lacks a CJK font"; missing=1; }
# Lintian's errors and warnings fail the test; its informational notes do not.
if command -v lintian >/dev/null; then
  findings=$(lintian --fail-on none "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
  if [ -n "$findings" ]; then
    echo "lintian:"
    echo "$findings"
    missing=1
  else
    echo "lintian: no errors or warnings"
  fi
elif [ $missing -eq 0 ]; then
  # Reported to CTest as skipped (SKIP_RETURN_CODE), not as passed.
  echo "lintian is not installed (scripts/deps installs it): the package was not checked by lintian"
  exit 77
fi
exit $missing
