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
for path in ./usr/bin/tessera ./usr/bin/tessera-cli ./usr/bin/tessera-render \
            ./usr/share/man/man1/tessera.1.gz ./usr/share/man/man1/tessera-cli.1.gz \
            ./usr/share/man/man1/tessera-render.1.gz \
            ./usr/share/doc/tessera/copyright ./usr/share/doc/tessera/changelog.gz \
            ./usr/share/applications/tessera.desktop \
            ./usr/share/mime/packages/tessera.xml \
            ./usr/share/icons/hicolor/scalable/apps/tessera.svg \
            ./usr/share/icons/hicolor/scalable/mimetypes/application-x-tessera-split.svg; do
  if ! grep -q " $path\$" <<<"$contents"; then
    echo "missing from the package: $path"
    missing=1
  fi
done
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
grep -q 'libqt6widgets6' <<<"$depends" || { echo "Depends lacks the Qt Widgets library"; missing=1; }
grep -q 'qt6-qpa-plugins' <<<"$depends" || { echo "Depends lacks the Qt platform plugins"; missing=1; }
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
