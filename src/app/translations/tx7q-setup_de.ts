<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BasePanel</name>
    <message>
        <location filename="../form/BasePanel.ui" line="+14"/>
        <source>Enter the base address(in hex, from 100 to 3F0) on the left, then set the card&apos;s address switch to match the one on the right.</source>
        <translation>Geben Sie links die Basisadresse ein (hexadezimal, von 100 bis 3F0) und stellen Sie dann den Adressschalter der Karte wie rechts gezeigt ein.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Address switch</source>
        <translation>Adressschalter</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Base address (hexadecimal)</source>
        <translation>Basisadresse (hexadezimal)</translation>
    </message>
</context>
<context>
    <name>BiasPanel</name>
    <message>
        <location filename="../form/BiasPanel.ui" line="+14"/>
        <source>Set the BIAS jumpers to allow a greater pull up and pull down.</source>
        <translation>Die BIAS-Brücken schalten stärkere Pull-up- und Pull-down-Widerstände zu.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>For RS-485 operation, there must be a bias on the RX+ and RX- lines. If this board is to provide the bias, install these jumpers.</source>
        <translation>Im RS-485-Betrieb brauchen die Leitungen RX+ und RX- einen Bias, der ihren Ruhepegel festlegt. Soll diese Karte ihn liefern, stecken Sie diese Brücken.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Receive-line bias</source>
        <translation>Bias der Empfangsleitungen</translation>
    </message>
</context>
<context>
    <name>CardSettings</name>
    <message>
        <location filename="../../cardmodel/CardSettings.cpp" line="+19"/>
        <source>cap on</source>
        <extracomment>A jumper&apos;s cap fitted or not.</extracomment>
        <translation>Brücke gesteckt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>port A</source>
        <translation>Port A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>port B</source>
        <translation>Port B</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Install jumpers</source>
        <extracomment>The protocol list&apos;s last item: the card has no protocol jumpers yet.</extracomment>
        <translation>Brücken stecken</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>none (jumpers not installed)</source>
        <translation>keins (Steckbrücken nicht gesteckt)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto RTS</source>
        <translation>Auto-RTS</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Auto ON</source>
        <extracomment>RTS driven by the card&apos;s hardware, or not.</extracomment>
        <translation>Auto EIN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto OFF</source>
        <translation>Auto AUS</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Echo on</source>
        <translation>Echo ein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Echo off</source>
        <translation>Echo aus</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Bias</source>
        <translation>Bias</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>No BIAS</source>
        <translation>Kein BIAS</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Termination</source>
        <translation>Leitungsabschluss</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Terminate on</source>
        <extracomment>Line termination fitted, or not.</extracomment>
        <translation>Leitungsabschluss ein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Terminate off</source>
        <translation>Leitungsabschluss aus</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>IRQ</source>
        <translation>IRQ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base address</source>
        <translation>Basisadresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not set by this program</source>
        <translation>nicht von diesem Programm gesetzt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>all %1 caps on the 422 pair</source>
        <extracomment>%1 is the number of protocol jumpers, always several.</extracomment>
        <translation>alle %1 Brücken auf dem 422er-Paar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>all %1 caps on the 232 pair</source>
        <extracomment>%1 is the number of protocol jumpers, always several.</extracomment>
        <translation>alle %1 Brücken auf dem 232er-Paar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>open (no caps)</source>
        <translation>offen (keine Brücken)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protocol (J1, J2)</source>
        <translation>Protokoll (J1, J2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J1, port A: %1</source>
        <translation>J1, Port A: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J2, port B: %1</source>
        <translation>J2, Port B: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ECHO %1, RTS %2, AUTO %3</source>
        <extracomment>ECHO, RTS and AUTO are printed on the card: keep them as they are.</extracomment>
        <translation>ECHO %1, RTS %2, AUTO %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Echo and Auto RTS (J5, J6)</source>
        <translation>Echo und Auto-RTS (J5, J6)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J5, port A: %1</source>
        <translation>J5, Port A: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J6, port B: %1</source>
        <translation>J6, Port B: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TERM %1</source>
        <extracomment>TERM is printed on the card: keep it as it is.</extracomment>
        <translation>TERM %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Termination (J3, J4)</source>
        <translation>Leitungsabschluss (J3, J4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J3, port A: %1</source>
        <translation>J3, Port A: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J4, port B: %1</source>
        <translation>J4, Port B: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>both BIAS caps on</source>
        <translation>beide BIAS-Brücken gesteckt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>both BIAS open</source>
        <translation>beide BIAS offen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bias (J7, J8)</source>
        <translation>Bias (J7, J8)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J7, port A: %1</source>
        <translation>J7, Port A: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J8, port B: %1</source>
        <translation>J8, Port B: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IRQ (J9: 10 to 15, J10: 2 to 7)</source>
        <translation>IRQ (J9: 10&#xa0;bis&#xa0;15, J10: 2&#xa0;bis&#xa0;7)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2: cap on %3 (lower pair)</source>
        <extracomment>%1 a header printed on the card (J9, J10), %2 a port, %3 an interrupt line.</extracomment>
        <translation>%1, %2: Brücke auf %3 (unteres Paar)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: cap on %3 (upper pair)</source>
        <translation>%1, %2: Brücke auf %3 (oberes Paar)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>J9 and J10, %1: no cap (IRQ %2)</source>
        <translation>J9 und J10, %1: keine Brücke (IRQ: %2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Base address (SW1)</source>
        <translation>Basisadresse (SW1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SW1: %1</source>
        <translation>SW1: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>address %1, range %2</source>
        <translation>Adresse %1, Bereich %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Base address: %1</source>
        <translation>Basisadresse: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port A: %1</source>
        <translation>Port A: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port B: %1</source>
        <translation>Port B: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none: nothing known uses this address or these interrupts</source>
        <translation>keine: nichts Bekanntes belegt diese Adresse oder diese Interrupts</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Now (as root):</source>
        <translation>Sofort (als root):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Across reboots on Debian, in /etc/serial.conf:</source>
        <translation>Dauerhaft unter Debian, in /etc/serial.conf:</translation>
    </message>
</context>
<context>
    <name>ComProtPanel</name>
    <message>
        <location filename="../form/ComProtPanel.ui" line="+14"/>
        <source>Set these jumpers to select RS-232 or RS-422/485 protocol. RS-232 is what is found in most personal computers. It is the type of connection that serial ports in PCs use. However there are limitations to this specification. RS-422 allows for longer distances, but is also limited to a two-node connection. RS-485 allows multiple nodes, and is a two-wire connection, making it very flexible.</source>
        <translation>Mit diesen Steckbrücken wählen Sie das Protokoll RS-232 oder RS-422/485. RS-232 findet sich in den meisten PCs; es ist die Verbindungsart der seriellen Schnittstellen von PCs. Diese Norm hat jedoch Grenzen. RS-422 erlaubt größere Entfernungen, ist aber ebenfalls auf eine Verbindung zwischen zwei Teilnehmern beschränkt. RS-485 erlaubt mehrere Teilnehmer und ist eine Zweidrahtverbindung, was es sehr flexibel macht.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>These jumpers must be installed in order for the card to work properly.</source>
        <translation>Diese Steckbrücken müssen gesteckt sein, damit die Karte richtig arbeitet.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Communication protocol</source>
        <translation>Kommunikationsprotokoll</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../commandline/CommandLine.cpp" line="+66"/>
        <source>%1: %2</source>
        <extracomment>On standard error: the program&apos;s name, then the message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>Mit „%1 --help“ erhalten Sie weitere Informationen.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Settings file to open.</source>
        <translation>Zu öffnende Einstellungsdatei.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the settings sheet as a PDF file to &lt;OUT.pdf&gt; (- for standard output) and exit; needs no display.</source>
        <extracomment>&lt;OUT.pdf&gt; is the option&apos;s value as --help names it: keep it as it is.</extracomment>
        <translation>Das Einstellungsblatt als PDF-Datei nach &lt;OUT.pdf&gt; schreiben (- für die Standardausgabe) und beenden; braucht keine Anzeige.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print the settings summary to standard output and exit; needs no display.</source>
        <translation>Die Übersicht der Einstellungen auf die Standardausgabe schreiben und beenden; braucht keine Anzeige.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shows how to set the jumpers and switches of the ORVEX TX-7Q serial card.
FILE is a settings file (.tx7q) to start with, or to make the sheet or the
summary of; without it the card&apos;s first settings are used.

Exit status: 0 done, 1 no display found, 2 usage error, 3 the settings
file could not be opened, 4 the sheet or summary could not be written.
A save stopped by SIGTERM or SIGINT leaves any earlier file as it was
and no temporary file.</source>
        <extracomment>.tx7q is the settings files&apos; extension: keep it as it is.</extracomment>
        <translation>Zeigt, wie die Steckbrücken und Schalter der seriellen Karte ORVEX TX-7Q zu setzen sind.
DATEI ist eine Einstellungsdatei (.tx7q), mit der begonnen oder aus der das
Einstellungsblatt oder die Übersicht erstellt wird; ohne sie gelten die
Anfangseinstellungen der Karte.

Rückgabewert: 0 erledigt, 1 keine Anzeige gefunden, 2 falscher Aufruf,
3 Einstellungsdatei nicht lesbar, 4 Blatt oder Übersicht nicht schreibbar.
Ein durch SIGTERM oder SIGINT abgebrochenes Speichern lässt eine frühere
Datei unverändert und keine temporäre Datei zurück.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 what the user gave that the program does not take.</extracomment>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sheet and --summary cannot be given together</source>
        <translation>--sheet und --summary können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--sheet needs the name of the PDF file to write</source>
        <translation>--sheet braucht den Namen der zu schreibenden PDF-Datei</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it in a desktop session or under xvfb-run</source>
        <extracomment>DISPLAY, WAYLAND_DISPLAY and xvfb-run are names: keep them as they are.</extracomment>
        <translation>keine Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); starten Sie das Programm in einer Desktop-Sitzung oder mit xvfb-run</translation>
    </message>
</context>
<context>
    <name>ConflictNotes</name>
    <message>
        <location filename="../../cardmodel/ConflictNotes.cpp" line="+40"/>
        <source>%1 is in use on this machine</source>
        <comment>interrupt line</comment>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ4&quot;.</extracomment>
        <translation>%1 ist auf diesem Rechner belegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is in use on this machine</source>
        <comment>I/O range</comment>
        <extracomment>%1 an I/O range, e.g. &quot;3F8-3FF&quot;.</extracomment>
        <translation>%1 ist auf diesem Rechner belegt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is in use on this machine by %2</source>
        <comment>interrupt line</comment>
        <extracomment>%1 an interrupt line, %2 the driver or device using it.</extracomment>
        <translation>%1 ist auf diesem Rechner durch %2 belegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is in use on this machine by %2</source>
        <comment>I/O range</comment>
        <extracomment>%1 an I/O range, %2 the driver or device using it.</extracomment>
        <translation>%1 ist auf diesem Rechner durch %2 belegt</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+3"/>
        <source>%1 is the classic keyboard controller range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich des Tastatur-Controllers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is the classic real-time clock range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich der Echtzeituhr</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>%1 is the classic secondary IDE range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich des sekundären IDE-Kanals</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+26"/>
        <source>%1 is the classic primary IDE range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich des primären IDE-Kanals</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>%1 is the classic game port range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich des Gameports</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic sound card range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich der Soundkarte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic LPT2 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich von LPT2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic COM4 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich von COM4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic COM2 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich von COM2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic MIDI range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich der MIDI-Schnittstelle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is the classic LPT1 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich von LPT1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic FM synthesis range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich der FM-Synthese</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic LPT (MDA) range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich von LPT (MDA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic COM3 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich von COM3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic floppy range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich des Diskettenlaufwerks</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is the classic COM1 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 ist der klassische Bereich von COM1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is the classic timer line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung des Zeitgebers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic keyboard line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung der Tastatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic cascade line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Kaskadenleitung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic COM2/COM4 line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung von COM2/COM4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic COM1/COM3 line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung von COM1/COM3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic LPT2 line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung von LPT2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic floppy line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung des Diskettenlaufwerks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic LPT1 line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung von LPT1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic real-time clock line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung der Echtzeituhr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic PS/2 mouse line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung der PS/2-Maus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic coprocessor line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung des Koprozessors</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic primary IDE line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung des primären IDE-Kanals</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic secondary IDE line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 ist die klassische Leitung des sekundären IDE-Kanals</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>IRQ2, seen as IRQ9, is in use on this machine</source>
        <translation>IRQ2 (als IRQ9) ist auf diesem Rechner belegt</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>IRQ2, seen as IRQ9, is in use on this machine by %1</source>
        <extracomment>%1 the driver or device using IRQ9.</extracomment>
        <translation>IRQ2 (als IRQ9) ist auf diesem Rechner durch %1 belegt</translation>
    </message>
</context>
<context>
    <name>EchoPanel</name>
    <message>
        <location filename="../form/EchoPanel.ui" line="+14"/>
        <source>Set this jumper to enable local echoing of transmitted characters back to the receiver. It is used to confirm (locally) that a character was transmitted. This jumper must be installed for full-duplex RS-422 mode.</source>
        <translation>Mit dieser Steckbrücke schalten Sie das lokale Echo ein: gesendete Zeichen werden an den Empfänger zurückgegeben. So lässt sich (lokal) bestätigen, dass ein Zeichen gesendet wurde. Für den Vollduplexbetrieb mit RS-422 muss diese Brücke gesteckt sein.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Local echo</source>
        <translation>Lokales Echo</translation>
    </message>
</context>
<context>
    <name>IRQPanel</name>
    <message>
        <location filename="../form/IRQPanel.ui" line="+14"/>
        <source>Set these jumpers to specify what IRQ the TX-7Q generates interrupts on. If either port is set to &quot;None&quot;, no interrupts will be generated on that port.</source>
        <translation>Mit diesen Steckbrücken legen Sie fest, auf welcher IRQ-Leitung die TX-7Q Interrupts auslöst. Steht ein Port auf „Keiner“, löst dieser Port keine Interrupts aus.</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>COM-A interrupt</source>
        <translation>Interrupt von COM-A</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>COM-B interrupt</source>
        <translation>Interrupt von COM-B</translation>
    </message>
</context>
<context>
    <name>IrqRules</name>
    <message>
        <location filename="../../cardmodel/IrqRules.cpp" line="+33"/>
        <source>IRQ%1</source>
        <extracomment>An interrupt line in a list; most languages keep it as it is.</extracomment>
        <translation>IRQ%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None</source>
        <extracomment>No interrupt line chosen for a port.</extracomment>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../form/MainForm.ui" line="+50"/>
        <location line="+13"/>
        <source>&amp;Communication Protocol</source>
        <translation>Kommunikations&amp;protokoll</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>Auto &amp;RTS</source>
        <translation>Auto-&amp;RTS</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>&amp;Echo</source>
        <extracomment>The option that sends every character sent back to its sender (local echo).</extracomment>
        <translation>&amp;Echo</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>&amp;Bias</source>
        <extracomment>The receive lines&apos; bias resistors (RS-485 fail-safe bias), not a voltage offset.</extracomment>
        <translation>&amp;Bias</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>&amp;Port Termination</source>
        <translation>&amp;Leitungsabschluss</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>&amp;IRQ Level</source>
        <translation>&amp;Interrupt-Leitung (IRQ)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>Base &amp;Address</source>
        <translation>Basis&amp;adresse</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../sheet/PrintJob.cpp" line="+42"/>
        <source>%1 was not found</source>
        <extracomment>%1 the file name of the printing module.</extracomment>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>RTSPanel</name>
    <message>
        <location filename="../form/RTSPanel.ui" line="+14"/>
        <source>Auto ON--RTS is hardware controlled.</source>
        <translation>Auto EIN – RTS wird von der Hardware gesteuert.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto OFF--RTS is not hardware controlled.</source>
        <translation>Auto AUS – RTS wird nicht von der Hardware gesteuert.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set this jumper to select whether the RTS line is controlled through hardware or not. If the Auto jumper is not installed the RTS (Ready to Send) line is controlled through software. RTS specifies whether the software is transmitting data or waiting to receive it. This line will be set and cleared automatically when this jumper is installed.</source>
        <translation>Mit dieser Steckbrücke wählen Sie, ob die RTS-Leitung von der Hardware gesteuert wird. Ist die Auto-Brücke nicht gesteckt, wird die RTS-Leitung (Ready to Send, Sendeanforderung) von der Software gesteuert. RTS zeigt an, ob die Software Daten sendet oder auf den Empfang wartet. Ist diese Brücke gesteckt, wird die Leitung automatisch gesetzt und zurückgesetzt.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Automatic RTS</source>
        <translation>Automatisches RTS</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <location filename="../commandline/ScriptCommands.cpp" line="+51"/>
        <source>%1: %2: %3</source>
        <extracomment>On standard error: program name, file, then why (may span lines).</extracomment>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: the summary could not be written to standard output</source>
        <translation>%1: die Übersicht konnte nicht auf die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: the settings sheet is not written to a terminal; send standard output to a file or a pipe</source>
        <translation>%1: das Einstellungsblatt wird nicht auf ein Terminal geschrieben; leiten Sie die Standardausgabe in eine Datei oder eine Pipe um</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: the settings sheet could not be written to standard output</source>
        <translation>%1: das Einstellungsblatt konnte nicht auf die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the settings sheet could not be written to %2</source>
        <translation>%1: das Einstellungsblatt konnte nicht in %2 geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SerialPortLines</name>
    <message>
        <location filename="../../cardmodel/SerialPortLines.cpp" line="+111"/>
        <source>This program sets one address, port A&apos;s; write port B&apos;s address in place of ___.</source>
        <extracomment>___ stands in the line above for port B&apos;s address: keep it as it is.</extracomment>
        <translation>Dieses Programm setzt nur eine Adresse, die von Port A; tragen Sie die Adresse von Port B anstelle von&#xa0;___ ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The kernel stops at ttyS%1; boot it with 8250.nr_uarts=%2 to get ttyS%3.</source>
        <translation>Der Kernel endet bei ttyS%1; starten Sie ihn mit 8250.nr_uarts=%2, um ttyS%3 zu erhalten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ttyS numbers guessed from /dev; as root, setserial -g /dev/ttyS* shows which are free.</source>
        <translation>ttyS-Nummern aus /dev geschätzt; als root zeigt setserial -g /dev/ttyS*, welche frei sind.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ttyS numbers assumed; as root, setserial -g /dev/ttyS* shows which are free.</source>
        <translation>ttyS-Nummern angenommen; als root zeigt setserial -g /dev/ttyS*, welche frei sind.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../../cardmodel/SettingsFile.cpp" line="+44"/>
        <source>nothing</source>
        <extracomment>Stands for a field missing from the settings file: &quot;It holds nothing.&quot;</extracomment>
        <translation>nichts</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>one of %1</source>
        <extracomment>The words allowed in a field of the settings file, e.g. &quot;one of &quot;on&quot;, &quot;off&quot;&quot;.</extracomment>
        <translation>einer der Werte %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>one of the numbers %1, or %2</source>
        <extracomment>%1 lists the interrupt lines, %2 is the word for no line.</extracomment>
        <translation>eine der Zahlen %1 oder %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hexadecimal text for a multiple of 8 from %1 to %2, such as %3</source>
        <translation>hexadezimaler Text für ein Vielfaches von 8 von %1 bis %2, etwa %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It holds %1.</source>
        <translation>Es enthält %1.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>an object such as %1</source>
        <translation>ein Objekt wie %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>It holds %1, which is not hexadecimal text.</source>
        <translation>Es enthält %1, das ist kein hexadezimaler Text.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It holds %1, which is not on the address switch&apos;s 8-byte grid.</source>
        <translation>Es enthält %1, das nicht im 8-Byte-Raster des Adressschalters liegt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It holds %1, which is outside the card&apos;s range.</source>
        <translation>Es enthält %1, das außerhalb des Bereichs der Karte liegt.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Field %1: %2</source>
        <extracomment>%1 is a field name of the settings file, %2 what is wrong with it.</extracomment>
        <translation>Feld %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Allowed: %1.</source>
        <extracomment>%1 is what may stand in the field, e.g. &quot;one of &quot;on&quot;, &quot;off&quot;&quot;.</extracomment>
        <translation>Erlaubt: %1.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>It is larger than a settings file can be (%1 bytes).</source>
        <translation>Sie ist größer, als eine Einstellungsdatei sein kann (%1&#xa0;Byte).</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>It is not a settings file: %1 at byte %2.</source>
        <extracomment>%1 is the JSON parser&apos;s reason, %2 a byte offset.</extracomment>
        <translation>Es ist keine Einstellungsdatei: %1 bei Byte %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It is not a settings file: it holds no JSON object.</source>
        <translation>Es ist keine Einstellungsdatei: sie enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+8"/>
        <source>a whole number from 1 to %1</source>
        <translation>eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>It was saved in format %1 by a newer program.</source>
        <translation>Sie wurde von einem neueren Programm im Format %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It holds %1, the settings of another card.</source>
        <translation>Sie enthält %1, die Einstellungen einer anderen Karte.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>It holds %1, which port A uses already: a line serves one port.</source>
        <translation>Es enthält %1, die Leitung von Port A: Eine Leitung dient nur einem Port.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another line than port A&apos;s, or %1</source>
        <translation>eine andere Leitung als die von Port A, oder %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It cannot be read: %1.</source>
        <translation>Sie kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The address switch shows %1, which is outside the card&apos;s range.</source>
        <translation>Der Adressschalter zeigt %1, das außerhalb des Bereichs der Karte liegt.</translation>
    </message>
</context>
<context>
    <name>SheetContent</name>
    <message>
        <location filename="../../cardmodel/SheetContent.cpp" line="+19"/>
        <source>%1 Settings Sheet</source>
        <extracomment>%1 the card&apos;s name.</extracomment>
        <translation>Einstellungsblatt %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 settings, %2</source>
        <extracomment>%1 the card&apos;s name, %2 the date and time.</extracomment>
        <translation>%1 – Einstellungen, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two-port serial card. Set the jumpers and the switch as drawn; a cap shown over two pins is fitted there.</source>
        <translation>Serielle Karte mit zwei Ports. Setzen Sie Steckbrücken und Schalter wie gezeichnet; stecken Sie eine Brücke überall dort, wo sie über zwei Pins gezeichnet ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port A</source>
        <translation>Port A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port B</source>
        <translation>Port B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jumpers and switch</source>
        <translation>Steckbrücken und Schalter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1:</source>
        <extracomment>A section&apos;s heading in the text summary, e.g. &quot;Notes:&quot;.</extracomment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../form/IrqHandlers.cpp" line="+54"/>
        <source>pins 1-2 give the line to COM-B, pins 2-3 to COM-A</source>
        <translation>Pins 1-2 geben die Leitung an COM-B, Pins 2-3 an COM-A</translation>
    </message>
    <message>
        <location filename="../form/MainFormLayout.cpp" line="+68"/>
        <location filename="../form/SheetCommands.cpp" line="+49"/>
        <location line="+51"/>
        <location line="+7"/>
        <source>Setup</source>
        <extracomment>The main window&apos;s title: the program&apos;s name.</extracomment>
        <translation>Setup</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1, port A</source>
        <extracomment>A circle as a screen reader names it: its option, then its port.</extracomment>
        <translation>%1, Port A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, port B</source>
        <extracomment>A circle as a screen reader names it: its option, then its port.</extracomment>
        <translation>%1, Port B</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Anleitung zu diesem Programm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>between 8 am and 5 pm Pacific Time at 1-800-555-0142</source>
        <extracomment>Completes the support window&apos;s sentence &quot;call ... &quot;: when and where to call.</extracomment>
        <translation>zwischen 8 und 17&#xa0;Uhr pazifischer Zeit unter 1-800-555-0142</translation>
    </message>
    <message>
        <location filename="../form/SheetCommands.cpp" line="-79"/>
        <source>Save Settings &amp;Sheet...</source>
        <translation>Einstellungsblatt &amp;speichern …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print Settings Sheet...</source>
        <translation>Einstellungsblatt &amp;drucken …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy Settings Summary</source>
        <translation>Übersicht der Einstellungen &amp;kopieren</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Save Settings Sheet</source>
        <translation>Einstellungsblatt speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The settings sheet could not be written to %1.</source>
        <translation>Das Einstellungsblatt konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Print Settings Sheet</source>
        <translation>Einstellungsblatt drucken</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The settings sheet could not be printed.</source>
        <translation>Das Einstellungsblatt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printing is not available: %1.</source>
        <translation>Drucken ist nicht möglich: %1.</translation>
    </message>
    <message>
        <location filename="../form/SettingsFileCommands.cpp" line="+38"/>
        <source>TX-7Q settings (*.%1)</source>
        <translation>TX-7Q-Einstellungen (*.%1)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&amp;Open Settings...</source>
        <translation>Einstellungen ö&amp;ffnen …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Settings &amp;As...</source>
        <translation>Einstellungen speichern &amp;unter …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Recent Settings</source>
        <translation>&amp;Zuletzt geöffnete Einstellungen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The recent settings list cannot be read or kept in %1.</source>
        <translation>Die Liste der zuletzt geöffneten Einstellungen kann in %1 weder gelesen noch gespeichert werden.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 is no longer there and has left the recent list.</source>
        <translation>%1 ist nicht mehr vorhanden und wurde aus der Liste entfernt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The settings file %1 could not be opened; no setting was changed.

%2</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geöffnet werden; keine Einstellung wurde geändert.

%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+64"/>
        <source>%1 - Setup</source>
        <translation>%1 – Setup</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>The settings cannot be saved as they are.

%1
Press Enter in the base address field to make it one.</source>
        <translation>Die Einstellungen können so nicht gespeichert werden.

%1
Drücken Sie im Feld der Basisadresse die Eingabetaste, um daraus eine gültige zu machen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Settings As</source>
        <translation>Einstellungen speichern unter</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The settings could not be written to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../form/OptionHandlers.cpp" line="+141"/>
        <source>Protocol jumper %1</source>
        <extracomment>A screen reader&apos;s name for one of the five protocol jumpers; %1 is 1 to 5.</extracomment>
        <translation>Protokoll-Steckbrücke %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pins 1-2 select RS-232, pins 2-3 RS-422/485</source>
        <translation>Pins 1-2 wählen RS-232, Pins 2-3 RS-422/485</translation>
    </message>
</context>
<context>
    <name>TermPanel</name>
    <message>
        <location filename="../form/TermPanel.ui" line="+14"/>
        <source>Installing the TERM jumper applies a 120 ohm load across the input for RS-422 mode and across the transmit/receive input/output for RS-485 operation. </source>
        <translation>Die gesteckte TERM-Brücke legt im RS-422-Betrieb einen Abschlusswiderstand von 120&#xa0;Ohm über den Eingang, im RS-485-Betrieb über den Sende-/Empfangsanschluss. </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In RS-485 operations, where there are multiple terminals, only the RS-485 ports at each end of the network should have terminating resistors. </source>
        <translation>Bei RS-485 mit mehreren Teilnehmern sollten nur die RS-485-Ports an beiden Enden des Netzes Abschlusswiderstände haben. </translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Line termination</source>
        <translation>Leitungsabschluss</translation>
    </message>
</context>
</TS>
