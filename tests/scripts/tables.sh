#!/usr/bin/env bash
# The home computer's content tables pass tools/check-tables, and the checker catches each kind of fault when
# it is planted in a copy of them. $1, the build folder, is not needed.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
tables=assets/computer/tables
tools/check-tables "$tables" || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# table | the first line matching this pattern | what to do with it | what the report must say
# The action "=TEXT" writes TEXT on the line, "-" deletes it, "^" gives it the text of the line after it.
cases=$(cat <<'END'
notearray|^[^#]|=12÷3|notearray.table:2: row '12÷3'
notearray|^[^#]|=07+3|notearray.table:2: row '07+3'
notearray|^[^#]|=1234+123|longer than 7 characters
notearray|\+|=1-1|formulas with '+', 27 wanted
notearray|^[^#]|^|different rows, 134 wanted
notearray|^794$|=7+94|2 plain numbers, 3 wanted
tquellarray|^[^#]|=9lives|tquellarray.table:2: row '9lives'
tquellarray|^[^#]|=owl|tquellarray.table:2: row 'owl'
tquellarray|^[^#]|^|96 different rows, 97 wanted
commentarray|^[^#]|=this reply runs long|commentarray.table:2: row
commentarray|^[^#]|=ping @bellbell|commentarray.table:2: row 'ping @bellbell'
commentarray|^[^#]|=lol |blank at the start or end
hashtagarray|^#[A-Z]|=#lostcat|hashtagarray.table:2: row '#lostcat'
hashtagarray|^#[A-Z]|=#Owl|hashtagarray.table:2: row '#Owl'
hashtagarray|^# |=#NightBell|hashtagarray.table:1: the first line must be the comment line
menuarray|^[^#]|-|96 rows, 97 wanted
menuarray|^[^#]|=Extra Cheese|menuarray.table:2: row 'Extra Cheese'
pricearray|^\$3\.99$|=¥3.99|row '¥3.99'
pricearray|^\$3\.99$|=$4.99|missing: $3.99
encryptarray|^[^#]|=AB*3CD|encryptarray.table:2: row 'AB*3CD'
encryptarray|^[^#]|^|100 different rows, 101 wanted
encryptarray|^[A-Za-z0-9]{3}\*[A-Za-z0-9]{3}$|=Qq*Zz|39 chunks of the shape 3+3
ea|^OG$|=EX|ea.table:2: row 'EX': 'OG' wanted
ea|^SC$|=# note|ea.table:4: a second comment line
zeroarray|^O$|=o|zeroarray.table:4: row 'o': 'O' wanted
END
)

failed=0
while IFS='|' read -r table pattern action expect; do
    [[ -z $table ]] && continue
    rm -rf "$work/t" && cp -r "$tables" "$work/t"
    file=$work/t/$table.table
    line=$(grep -n -m1 -E -- "$pattern" "$file" | cut -d: -f1)
    if [[ -z $line ]]; then
        echo "no line of $table matches $pattern"
        failed=1
        continue
    fi
    awk -v n="$line" -v action="$action" '
        NR == n && action == "-" { next }
        NR == n && action == "^" { getline after; print after; print after; next }
        NR == n { print substr(action, 2); next }
        { print }' "$file" >"$file.new" && mv "$file.new" "$file"
    out=$(tools/check-tables "$work/t")
    rc=$?
    if [[ $rc -eq 0 ]] || ! grep -qF -- "$expect" <<<"$out"; then
        echo "$table line $line, '$action': wanted a failure saying \"$expect\", got (exit $rc):"
        echo "$out"
        failed=1
    fi
done <<<"$cases"

# A table that is missing is named as well.
rm -rf "$work/t" && cp -r "$tables" "$work/t" && rm "$work/t/ea.table"
if out=$(tools/check-tables "$work/t") || ! grep -qF "ea.table: cannot read" <<<"$out"; then
    echo "a missing table went unnoticed:"
    echo "$out"
    failed=1
fi
exit $failed
