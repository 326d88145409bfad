# Sourced by fixed_drives.sh: reading the fields of /proc/self/mountinfo.

# mountinfo_unescape FIELD: prints FIELD as the name it stands for. The kernel
# writes a blank, tab, newline or backslash in a name as a backslash and exactly
# three octal digits ("Photos\0402024" for "Photos 2024"); nothing else in a
# field is an escape.
mountinfo_unescape() {
  local rest=$1 name= byte
  while [[ $rest == *\\* ]]; do
    name+=${rest%%\\*}
    rest=${rest#*\\}
    if [[ $rest =~ ^[0-7]{3} ]]; then
      printf -v byte "\\${BASH_REMATCH[0]}"
      name+=$byte
      rest=${rest:3}
    else
      name+=\\
    fi
  done
  printf '%s\n' "$name$rest"
}
