#!/usr/bin/env bash
# The window program links neither Qt Network (nor the TLS and Kerberos libraries behind it) nor
# Qt Print Support: its network and printing modules bring them in when first needed.
# Usage: check_program_links.sh PROGRAM
set -euo pipefail
needed="$(readelf -dW "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
[ -n "$needed" ] || { echo "FAIL: readelf lists no libraries for $1" >&2; exit 1; }
deferred="$(grep -E '^lib(Qt6Network|Qt6PrintSupport|ssl|crypto|gssapi|krb5|cups)\b' <<<"$needed" || true)"
if [ -n "$deferred" ]; then
  echo "FAIL: $1 links what only its modules may load:" $deferred >&2
  exit 1
fi
