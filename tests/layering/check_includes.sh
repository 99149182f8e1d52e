#!/bin/sh
# Fails when a file includes a header of a layer above its own. The core sees no shell; the document sees no
# frame, application, view or other listener of its signals (only the shell's shared texts and prompts, and its
# own dialogs).
set -u
src=$1
status=0

if grep -rn '#include "\(app\|cli\|render\)/' "$src/core"; then
  echo "src/core includes a header of the shell or the command line" >&2
  status=1
fi

if grep -n '#include "app/' "$src/app/layout/CTesseraDoc.h" "$src/app/layout/CTesseraDoc.cpp" |
     grep -v '"app/AppTexts\.h"\|"app/Prompts\.h"\|"app/layout/'; then
  echo "the document includes a header above it" >&2
  status=1
fi

exit $status
