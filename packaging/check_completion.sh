#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of kavmelo-cli, sourced into bash-completion and asked
# for the words of command lines as a user would press Tab after them:
#   check_completion.sh COMPLETION PROGRAM_DIR
# PROGRAM_DIR goes first on PATH; its kavmelo-cli lists the books.
set -uo pipefail
completion=$1
PATH="$2:$PATH"
export LC_ALL=C.UTF-8

# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion || exit 1
# shellcheck disable=SC1090
source "$completion" || exit 1

# The completions offered for the last word of a command line, one a line,
# sorted. The words are given as readline splits them.
complete_line() {
    local COMP_WORDS=("$@") COMP_CWORD=$(($# - 1)) COMP_LINE="$*" COMP_POINT COMPREPLY=()
    COMP_POINT=${#COMP_LINE}
    local function
    function=$(complete -p kavmelo-cli | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
    "$function" kavmelo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort
}

failures=0
# Each case: a description, the expected completions (one a line, sorted),
# then the words of the command line, the last one the word being completed.
expect() {
    local what=$1 expected=$2 got
    shift 2
    expected=$(printf '%s' "$expected" | sort)
    got=$(complete_line "$@")
    if [[ "$got" != "$expected" ]]; then
        printf 'FAIL %s: %s\n  expected: %s\n  got:      %s\n' "$what" "$*" "${expected//$'\n'/ | }" "${got//$'\n'/ | }"
        ((failures++))
    else
        printf 'ok   %s\n' "$what"
    fi
}

expect 'commands and the options without one' $'convert\nbatch\nsedarim\nbooks\ntanakh-yomi\nparasha\nread\nsearch\n--help\n--version\n-V' \
    kavmelo-cli ''
expect 'a command begun' 'books' kavmelo-cli bo
expect 'commands after a global option' $'convert\nbatch\nsedarim\nbooks\ntanakh-yomi\nparasha\nread\nsearch\n--help\n--version\n-V' \
    kavmelo-cli --json ''
expect 'convert after a global option' $'--to-chapters\n--to-sedarim' kavmelo-cli --json convert ''
expect 'seder-books after global options' $'Genesis' kavmelo-cli --json convert --to-chapters Genes
expect 'the command after --numbering and its name' $'Tehilim\nTehillim\nTehillym' \
    kavmelo-cli --numbering kjv convert --to-sedarim Teh
expect 'convert asks for its direction first' $'--to-chapters\n--to-sedarim' kavmelo-cli convert ''
expect 'options of convert' $'--to-chapters\n--to-sedarim\n--json\n--numbering\n--text' kavmelo-cli convert --
expect 'options of batch' $'--json\n--line-buffered\n--locale\n--numbering\n--text' kavmelo-cli batch --
expect 'numberings for --numbering' $'tables\nwlc\nkjv' kavmelo-cli batch --numbering ''
expect 'the book after --numbering and its name' $'Tehilim\nTehillim\nTehillym' \
    kavmelo-cli convert --to-sedarim --numbering kjv Teh
expect 'locales for --locale' 'C.utf8' kavmelo-cli batch --locale C.u
expect 'seder-books for --to-chapters, numbers and names' \
    $'1\n8\n13\nבראשית\nGenesis\nBereshit\nBereishit\nBereishis\nBereshith\nשמואל\nSamuel\nShmuel\nShemuel\nSh\\\'muel\nשנים\\ עשר\nתרי\\ עשר\nThe\\ Twelve\nTwelve\\ Prophets\nMinor\\ Prophets\nTrei\\ Asar\nTrei\\ Assar\nTrey\\ Asar' \
    kavmelo-cli convert --to-chapters ''
expect 'chapter-books for --to-sedarim, every spelling, blanks escaped' \
    $'שמואל\\ א\nשמואל\\ א\\\'\nשמואל\\ א׳\nשמ״א' \
    kavmelo-cli convert --to-sedarim שמ
expect 'a name typed with an escaped blank' $'שמואל\\ א\nשמואל\\ א\\\'\nשמואל\\ א׳' \
    kavmelo-cli convert --to-sedarim 'שמואל\ '
expect 'a name begun with a quote is completed inside it' \
    $'1\n1 Samuel\n1Sam\n1 Sam\n1SA\n1st Samuel\n1 Sa\n1 Sm\n1 S\n1 Sml' \
    kavmelo-cli convert --to-sedarim "'1"
expect 'OSIS identifiers and other names of chapter-books' $'Ps\nPsalms\nPsalm\nPss\nPsm\nPslm\nPsalter' \
    kavmelo-cli convert --to-sedarim Ps
expect 'the direction after another option' $'Ps\nPsalms\nPsalm\nPSA\nPss\nPsm\nPslm\nPsalter' \
    kavmelo-cli convert --json --to-sedarim P
expect 'the book of a reference, a seder-book' 'Samuel' kavmelo-cli convert Sam
expect 'the book of a reference, a chapter-book, each name once' $'Gen\nGenesis' kavmelo-cli convert Gen
expect 'the book of a reference begun with a quote' $'Genesis' kavmelo-cli convert "'Genes"
expect 'sedarim takes a seder-book' $'תרי\\ עשר' kavmelo-cli sedarim תר
expect 'nothing for the unit after the book' '' kavmelo-cli convert --to-sedarim 1Sam ''
expect 'nothing for the lines of batch' '' kavmelo-cli batch ''
expect 'the book of a passage to read' $'Gen\nGenesis' kavmelo-cli read Gen
expect 'options of search' $'--json\n--text\n--book' kavmelo-cli search --
expect 'the book that search looks in, of either list' 'Samuel' kavmelo-cli search אור --book Sam
expect 'nothing for the words searched for' '' kavmelo-cli search --book Gen ''
expect 'options of tanakh-yomi' $'--json\n--ics\n--from\n--to' kavmelo-cli tanakh-yomi --
expect 'today for the DATE of tanakh-yomi' "$(date +%F)" kavmelo-cli tanakh-yomi ''
expect 'today for --from' "$(date +%F)" kavmelo-cli tanakh-yomi --from ''
expect 'options of parasha' $'--json\n--diaspora\n--from\n--to' kavmelo-cli parasha --
expect 'today for the DATE of parasha' "$(date +%F)" kavmelo-cli parasha ''
expect 'the command after --from and its date' $'--json\n--ics\n--from\n--to' \
    kavmelo-cli --from 2027-01-01 tanakh-yomi --

((failures == 0))
