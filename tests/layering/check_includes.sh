#!/bin/sh
# Fails when a file includes a header of a layer above its own. The core sees no shell; the document sees no
# frame, application, view, dialog or prompt (only the shell's shared texts); the canvas, the check panel and
# autosave see neither frame nor application; only src/app/shell sees the frame; and the shell's files include one
# another without a cycle.
#
# Inside the core, each folder may include its own headers and those of the folders below it:
#   text, io                          the bottom: number texts, language, files and their messages
#   layout                            the layout block, its codes, names and window rules, files, JSON
#   editor                            rectangles, hit testing, snapping, the editing model
#   arrange, check, preview,          what works on windows and rectangles; none of them includes another
#   properties, publish, recovery
#   sheet                             the installer sheet: the layout's table and its package's facts (publish)
#   set                               the device set: four slots' layouts with their labels, checked across the
#                                     slots and published together (check, publish, sheet)
#   inspect                           the window list and the form over several windows: draws on all of the above
set -u
src=$1
status=0

if grep -rn '#include "\(app\|cli\|render\)/' "$src/core"; then
  echo "src/core includes a header of the shell or the command line" >&2
  status=1
fi

if [ -d "$src/app" ]; then
  # The document keeps the model, its path and flag: no frame, application, view, dialog, message box or prompt.
  doc="$src/app/document/CTesseraDoc.h $src/app/document/CTesseraDoc.cpp"
  # shellcheck disable=SC2086
  if grep -ns '#include "app/' $doc | grep -v '"app/AppTexts\.h"\|"app/document/CTesseraDoc\.h"' ||
     grep -ns '#include <Q[A-Za-z]*\(Dialog\|MessageBox\)>' $doc; then
    echo "the document includes a header above it, or a dialog's" >&2
    status=1
  fi

  # The canvas and the controllers beside it get their services through their constructors.
  if grep -rns '#include "app/shell/\(CMainFrame\|CTesseraApp\)\.h"' "$src/app/editor" "$src/app/check" "$src/app/recovery" |
     grep .; then
    echo "src/app/editor, src/app/check or src/app/recovery includes the frame or the application" >&2
    status=1
  fi

  # The frame is the shell's own: every other part of the editor gets what it needs through its constructor.
  if grep -rns '#include "app/shell/CMainFrame\.h"' "$src/app" | grep -v "^$src/app/shell/" | grep .; then
    echo "a file outside src/app/shell includes the frame" >&2
    status=1
  fi

  # No include cycle among the shell's files; a header and its source are one node.
  cycle=$(cd "$src" && grep -rHoE '^#include "app/[A-Za-z0-9_/]+\.h"' app |
    sed -E 's#^([^:]*)\.(h|cpp):\#include "(.*)\.h"$#\1 \3#' |
    awk '$1 != $2' | tsort 2>&1 >/dev/null)
  if [ -n "$cycle" ]; then
    echo "$cycle" >&2
    echo "the include graph of src/app has a cycle" >&2
    status=1
  fi
fi

below() {
  case $1 in
    text | io) echo "" ;;
    layout) echo "text io" ;;
    editor) echo "layout text io" ;;
    arrange | check | preview | properties | publish | recovery) echo "editor layout text io" ;;
    sheet) echo "publish editor layout text io" ;;
    set) echo "sheet arrange check preview properties publish recovery editor layout text io" ;;
    inspect) echo "sheet arrange check preview properties publish recovery editor layout text io" ;;
    *) return 1 ;;
  esac
}

for dir in "$src"/core/*/; do
  [ -d "$dir" ] || continue
  layer=$(basename "$dir")
  if ! allowed=$(below "$layer"); then
    echo "src/core/$layer has no place among the core's layers; give it one in $0" >&2
    status=1
    continue
  fi
  for target in $(grep -rhoE '#include "core/[a-z]+/' "$dir" | sed 's#.*"core/\([a-z]*\)/#\1#' | sort -u); do
    case " $layer $allowed " in
      *" $target "*) ;;
      *)
        grep -rn "#include \"core/$target/" "$dir"
        echo "src/core/$layer includes core/$target, a layer above or beside it" >&2
        status=1
        ;;
    esac
  done
done

exit $status
