# Follows Orca's debug log and writes each utterance ("SPEECH OUTPUT" entries,
# which may span lines) to a file, one a line, as it is complete.
# Usage: python3 speech.py ORCA_LOG SPEECH_FILE
import re
import sys
import time

log, out = sys.argv[1], sys.argv[2]
entry = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\[?\{'established", re.S)
pending = ""
while True:
    try:
        source = open(log, "rb")
        break
    except FileNotFoundError:
        time.sleep(0.1)
with source, open(out, "a", encoding="utf-8") as sink:
    while True:
        chunk = source.read()
        if not chunk:
            time.sleep(0.05)
            continue
        pending += chunk.decode("utf-8", "replace")
        end = 0
        for m in entry.finditer(pending):
            sink.write(" ".join(m.group(1).split()) + "\n")
            end = m.end()
        sink.flush()
        # Keep an entry not yet complete, or what could begin one.
        start = pending.find("SPEECH OUTPUT: ", end)
        pending = pending[start:] if start >= 0 else pending[-32:]
