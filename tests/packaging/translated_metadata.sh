#!/usr/bin/env bash
# The menu entry and the AppStream metadata speak every language the program speaks: each
# translatable key of the desktop entry, and each translatable element of the metadata, has a
# German, a French and a Spanish version beside the English one.
#   translated_metadata.sh <desktop file> <metainfo file>
set -euo pipefail
desktop=$1
metainfo=$2
status=0
for lang in de fr es; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$desktop" || { echo "$desktop: no $key[$lang]"; status=1; }
    done
    # Every action of the menu entry (the Projector) is named in the language too.
    untranslated=$(awk -v lang="$lang" '
        /^\[Desktop Action / { if (action != "" && !named) print action; action = $0; named = 0 }
        action != "" && index($0, "Name[" lang "]=") == 1 { named = 1 }
        END { if (action != "" && !named) print action }' "$desktop")
    [ -z "$untranslated" ] || { echo "$desktop: no Name[$lang] in $untranslated"; status=1; }
    for element in summary p li caption keyword; do
        english=$(grep -c "<$element>" "$metainfo" || true)
        translated=$(grep -c "<$element xml:lang=\"$lang\">" "$metainfo" || true)
        if [ "$english" -ne "$translated" ]; then
            echo "$metainfo: $english <$element> in English, $translated in $lang"
            status=1
        fi
    done
done
[ "$status" -eq 0 ] && echo "desktop entry and metadata: de, fr, es complete"
exit "$status"
