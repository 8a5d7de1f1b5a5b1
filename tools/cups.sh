#!/usr/bin/env bash
# Starts or stops a private CUPS print server for the print test: its own configuration, spool
# and socket in a temporary folder, and one printer "PDF", the server's default, that leaves
# each job's PDF file in a folder of its own, with the number of copies asked for beside it. The
# machine's print server and printers are never asked or changed, nor the user's own printer
# settings read, and the server runs as whoever starts it, root or not.
#   eval "$(bash tools/cups.sh start)"   prints the variables that point clients at it
#   bash tools/cups.sh stop
# By default the server listens on its socket alone. For a print server reached over the network:
#   TENFRAME_CUPS_LISTEN=10.213.0.1:8631   listens there as well (an address of this machine)
#   TENFRAME_CUPS_ENCRYPTION=Required      asks for encryption (cupsd asks no client on loopback
#                                          or the socket, so lpadmin and lpstat here still work)
# The server makes its own certificate at the first encrypted connection, and keeps it in the
# folder's ssl/, never in the machine's.
set -euo pipefail

printer=PDF

# Ends the server of the folder, if it runs, and removes the folder.
stop_server() {
  local dir=$1 pid
  if [[ -f "$dir/cupsd.pid" ]]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    # gone, or a zombie that its new parent has yet to collect
    for _ in $(seq 100); do
      [[ $(ps -o stat= -p "$pid" 2>/dev/null) == [^Z]* ]] || break
      sleep 0.1
    done
  fi
  rm -rf "$dir"
}

case "${1:-}" in
start)
  dir=$(mktemp -d /tmp/tenframe-cups.XXXXXX)
  # an ordinary user may reach the socket, as a test that prints as one does, but list nothing
  chmod 711 "$dir"
  mkdir -p "$dir"/{ssl,conf,spool/tmp,cache,state,log,printed,bin/backend,home}
  # the server's private key among them
  chmod 700 "$dir/ssl"
  # The machine's helper programs and filters, but backends of our own.
  for sub in cgi-bin daemon driver filter monitor notifier; do
    ln -s "/usr/lib/cups/$sub" "$dir/bin/$sub"
  done
  # Copies each job as it comes, the PDF the program hands over, into the folder of its
  # device URI, the number of copies and the options asked for first. Kept to its owner (mode
  # 700): a server run by root then runs it as root too, so that it may write into this run's
  # folder, which only its owner may write.
  cat >"$dir/bin/backend/tenframe" <<'EOF'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct tenframe "Unknown" "Folder of the test run"'; exit 0; }
folder=${DEVICE_URI#tenframe:}
part="$folder/.job-$1.part"
echo "$4" >"$part" && chmod 644 "$part" && mv "$part" "$folder/job-$1.copies" || exit 1
printf '%s\n' "$5" >"$part" && chmod 644 "$part" && mv "$part" "$folder/job-$1.options" || exit 1
if [ -n "${6:-}" ]; then cat "$6"; else cat; fi >"$part" || exit 1
chmod 644 "$part" && mv "$part" "$folder/job-$1.pdf"
EOF
  chmod 700 "$dir/bin/backend/tenframe"

  cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
ServerBin $dir/bin
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/state/printcap
ServerKeychain $dir/ssl
EOF
  # Only the socket unless told otherwise, nothing announced, and every client may do everything.
  cat >"$dir/conf/cupsd.conf" <<EOF
Listen $dir/cups.sock
${TENFRAME_CUPS_LISTEN:+Listen $TENFRAME_CUPS_LISTEN}
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel warn
DefaultAuthType None
<Location />
  ${TENFRAME_CUPS_ENCRYPTION:+Encryption $TENFRAME_CUPS_ENCRYPTION}
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
# for a printer that lets only those it knows print: over the socket, the system tells who asks
<Policy signin>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    AuthType Basic
    Require valid-user
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF

  cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"
  export CUPS_SERVER="$dir/cups.sock"
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
  # A queue without a driver: the job's PDF reaches the backend as it is.
  if ! lpstat -r 2>/dev/null | grep -q "is running" \
     || ! lpadmin -p "$printer" -v "tenframe:$dir/printed" -E >&2 || ! lpadmin -d "$printer" >&2; then
    echo "cups.sh: the print server did not start, or took no printer:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    stop_server "$dir"
    exit 1
  fi
  # CUPS_SERVERROOT keeps the machine's client settings (a default printer of its own) away,
  # and a HOME of the server's own the user's (~/.cups/lpoptions); PRINTER and LPDEST would name
  # another default.
  echo "export TENFRAME_CUPS_DIR='$dir' CUPS_SERVER='$dir/cups.sock' CUPS_SERVERROOT='$dir/conf'" \
       "TENFRAME_PDF_DIR='$dir/printed' HOME='$dir/home'; unset PRINTER LPDEST"
  ;;
stop)
  dir="${TENFRAME_CUPS_DIR:-}"
  [[ -n "$dir" && -d "$dir" ]] || exit 0
  stop_server "$dir"
  ;;
*)
  echo "usage: cups.sh start|stop" >&2
  exit 2
  ;;
esac
