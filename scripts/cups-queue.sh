#!/usr/bin/env bash
# Gets the CUPS PDF queue of the print test ready: starts the CUPS daemon
# when none is running and adds the queue ORVA-PDF (cups-pdf), which writes
# its PDF files into /var/spool/cups-pdf-orva. Never fails the run: where
# the daemon cannot be started or the queue added, it says so and the print
# test skips itself.
set -u

queue=ORVA-PDF
out=/var/spool/cups-pdf-orva
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

skip() {
  echo "CUPS: $1; the CUPS print test will be skipped"
  exit 0
}

command -v cupsd >/dev/null 2>&1 && command -v lpadmin >/dev/null 2>&1 || skip "cups is not installed"
[ -f "$ppd" ] || skip "printer-driver-cups-pdf is not installed"

running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }

if ! running; then
  mkdir -p /run/cups 2>/dev/null
  cupsd >/dev/null 2>&1 || skip "the CUPS daemon cannot be started"
  for _ in $(seq 1 30); do
    running && break
    sleep 0.1
  done
  running || skip "the CUPS daemon did not start"
fi

if ! lpstat -p "$queue" >/dev/null 2>&1; then
  mkdir -p "$out" 2>/dev/null && chmod 1777 "$out" 2>/dev/null || skip "$out cannot be made"
  printf 'Out %s\n' "$out" > /etc/cups/cups-pdf-orva.conf 2>/dev/null || skip "the cups-pdf settings cannot be written"
  # Text stays text through the PostScript the queue takes only when cairo
  # renders it: the PDF files it writes can be read back.
  lpadmin -p "$queue" -E -v cups-pdf:/orva -P "$ppd" -o pdftops-renderer-default=pdftocairo >/dev/null 2>&1 ||
    skip "the queue $queue cannot be added"
fi
exit 0
