<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BasePanel</name>
    <message>
        <location filename="../form/BasePanel.ui" line="+14"/>
        <source>Enter the base address(in hex, from 100 to 3F0) on the left, then set the card&apos;s address switch to match the one on the right.</source>
        <translation>Saisissez à gauche l’adresse de base (en hexadécimal, de 100 à 3F0), puis réglez le commutateur d’adresse de la carte comme celui de droite.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Address switch</source>
        <translation>Commutateur d’adresse</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Base address (hexadecimal)</source>
        <translation>Adresse de base (hexadécimale)</translation>
    </message>
</context>
<context>
    <name>BiasPanel</name>
    <message>
        <location filename="../form/BiasPanel.ui" line="+14"/>
        <source>Set the BIAS jumpers to allow a greater pull up and pull down.</source>
        <translation>Les cavaliers BIAS ajoutent des résistances de rappel (pull-up et pull-down) plus fortes.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>For RS-485 operation, there must be a bias on the RX+ and RX- lines. If this board is to provide the bias, install these jumpers.</source>
        <translation>En RS-485, les lignes RX+ et RX- doivent être polarisées. Si cette carte doit fournir la polarisation, installez ces cavaliers.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Receive-line bias</source>
        <translation>Polarisation des lignes de réception</translation>
    </message>
</context>
<context>
    <name>CardSettings</name>
    <message>
        <location filename="../../cardmodel/CardSettings.cpp" line="+19"/>
        <source>cap on</source>
        <extracomment>A jumper&apos;s cap fitted or not.</extracomment>
        <translation>cavalier en&#xa0;place</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>open</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>port A</source>
        <translation>port A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>port B</source>
        <translation>port B</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Install jumpers</source>
        <extracomment>The protocol list&apos;s last item: the card has no protocol jumpers yet.</extracomment>
        <translation>Installer les cavaliers</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>none (jumpers not installed)</source>
        <translation>aucun (cavaliers non installés)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto RTS</source>
        <translation>RTS automatique</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Auto ON</source>
        <extracomment>RTS driven by the card&apos;s hardware, or not.</extracomment>
        <translation>Auto ACTIVÉ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto OFF</source>
        <translation>Auto DÉSACTIVÉ</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Echo</source>
        <translation>Écho</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Echo on</source>
        <translation>Écho activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Echo off</source>
        <translation>Écho désactivé</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Bias</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>No BIAS</source>
        <translation>Sans BIAS</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Termination</source>
        <translation>Terminaison</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Terminate on</source>
        <extracomment>Line termination fitted, or not.</extracomment>
        <translation>Terminaison activée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Terminate off</source>
        <translation>Terminaison désactivée</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>IRQ</source>
        <translation>IRQ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base address</source>
        <translation>Adresse de base</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not set by this program</source>
        <translation>non réglée par ce programme</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>all %1 caps on the 422 pair</source>
        <extracomment>%1 is the number of protocol jumpers, always several.</extracomment>
        <translation>les %1 cavaliers sur la paire&#xa0;422</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>all %1 caps on the 232 pair</source>
        <extracomment>%1 is the number of protocol jumpers, always several.</extracomment>
        <translation>les %1 cavaliers sur la paire&#xa0;232</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>open (no caps)</source>
        <translation>ouvert (aucun cavalier)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protocol (J1, J2)</source>
        <translation>Protocole (J1, J2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J1, port A: %1</source>
        <translation>J1, port A&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J2, port B: %1</source>
        <translation>J2, port B&#xa0;: %1</translation>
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
        <translation>Écho et RTS automatique (J5, J6)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J5, port A: %1</source>
        <translation>J5, port A&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J6, port B: %1</source>
        <translation>J6, port B&#xa0;: %1</translation>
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
        <translation>Terminaison (J3, J4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J3, port A: %1</source>
        <translation>J3, port A&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J4, port B: %1</source>
        <translation>J4, port B&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>both BIAS caps on</source>
        <translation>les deux cavaliers BIAS en&#xa0;place</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>both BIAS open</source>
        <translation>les deux BIAS ouverts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bias (J7, J8)</source>
        <translation>Polarisation (J7, J8)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J7, port A: %1</source>
        <translation>J7, port A&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J8, port B: %1</source>
        <translation>J8, port B&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IRQ (J9: 10 to 15, J10: 2 to 7)</source>
        <translation>IRQ (J9&#xa0;: 10&#xa0;à&#xa0;15, J10&#xa0;: 2&#xa0;à&#xa0;7)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2: cap on %3 (lower pair)</source>
        <extracomment>%1 a header printed on the card (J9, J10), %2 a port, %3 an interrupt line.</extracomment>
        <translation>%1, %2&#xa0;: cavalier sur %3 (paire inférieure)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: cap on %3 (upper pair)</source>
        <translation>%1, %2&#xa0;: cavalier sur %3 (paire supérieure)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>J9 and J10, %1: no cap (IRQ %2)</source>
        <translation>J9 et J10, %1&#xa0;: aucun cavalier (IRQ&#xa0;: %2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Base address (SW1)</source>
        <translation>Adresse de base (SW1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SW1: %1</source>
        <translation>SW1&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>address %1, range %2</source>
        <translation>adresse %1, plage %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Base address: %1</source>
        <translation>Adresse de base&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port A: %1</source>
        <translation>Port A&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port B: %1</source>
        <translation>Port B&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none: nothing known uses this address or these interrupts</source>
        <translation>aucune&#xa0;: rien de connu n’utilise cette adresse ni ces interruptions</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Now (as root):</source>
        <translation>Immédiatement (en tant que root)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Across reboots on Debian, in /etc/serial.conf:</source>
        <translation>De façon permanente sous Debian, dans /etc/serial.conf&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ComProtPanel</name>
    <message>
        <location filename="../form/ComProtPanel.ui" line="+14"/>
        <source>Set these jumpers to select RS-232 or RS-422/485 protocol. RS-232 is what is found in most personal computers. It is the type of connection that serial ports in PCs use. However there are limitations to this specification. RS-422 allows for longer distances, but is also limited to a two-node connection. RS-485 allows multiple nodes, and is a two-wire connection, making it very flexible.</source>
        <translation>Ces cavaliers sélectionnent le protocole RS-232 ou RS-422/485. RS-232 est celui de la plupart des ordinateurs personnels&#xa0;: c’est le type de liaison qu’utilisent les ports série des PC. Cette norme a cependant ses limites. RS-422 permet de plus grandes distances, mais se limite elle aussi à une liaison entre deux nœuds. RS-485 permet plusieurs nœuds sur une liaison à deux fils, ce qui la rend très souple.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>These jumpers must be installed in order for the card to work properly.</source>
        <translation>Ces cavaliers doivent être installés pour que la carte fonctionne correctement.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Communication protocol</source>
        <translation>Protocole de communication</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../commandline/CommandLine.cpp" line="+66"/>
        <source>%1: %2</source>
        <extracomment>On standard error: the program&apos;s name, then the message.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>Essayez «&#x202f;%1 --help&#x202f;» pour plus d’informations.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Settings file to open.</source>
        <translation>Fichier de réglages à ouvrir.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the settings sheet as a PDF file to &lt;OUT.pdf&gt; (- for standard output) and exit; needs no display.</source>
        <extracomment>&lt;OUT.pdf&gt; is the option&apos;s value as --help names it: keep it as it is.</extracomment>
        <translation>Écrire la fiche de réglages en PDF dans &lt;OUT.pdf&gt; (- pour la sortie standard) et quitter&#x202f;; sans affichage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print the settings summary to standard output and exit; needs no display.</source>
        <translation>Écrire le résumé des réglages sur la sortie standard et quitter&#x202f;; ne nécessite pas d’affichage graphique.</translation>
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
        <translation>Montre comment régler les cavaliers et les commutateurs de la carte série ORVEX TX-7Q.
FICHIER est un fichier de réglages (.tx7q) avec lequel démarrer, ou dont faire la
fiche ou le résumé&#x202f;; sans lui, les réglages d’origine de la carte s’appliquent.

Code de sortie&#xa0;: 0 terminé, 1 aucun affichage trouvé, 2 erreur d’utilisation,
3 fichier de réglages illisible, 4 fiche ou résumé impossible à écrire.
Un enregistrement interrompu par SIGTERM ou SIGINT laisse intact un fichier
antérieur et ne laisse aucun fichier temporaire.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 what the user gave that the program does not take.</extracomment>
        <translation>argument inattendu «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sheet and --summary cannot be given together</source>
        <translation>--sheet et --summary ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--sheet needs the name of the PDF file to write</source>
        <translation>--sheet demande le nom du fichier PDF à écrire</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it in a desktop session or under xvfb-run</source>
        <extracomment>DISPLAY, WAYLAND_DISPLAY and xvfb-run are names: keep them as they are.</extracomment>
        <translation>aucun affichage trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)&#x202f;; lancez le programme dans une session de bureau ou avec xvfb-run</translation>
    </message>
</context>
<context>
    <name>ConflictNotes</name>
    <message>
        <location filename="../../cardmodel/ConflictNotes.cpp" line="+40"/>
        <source>%1 is in use on this machine</source>
        <comment>interrupt line</comment>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ4&quot;.</extracomment>
        <translation>La ligne %1 est utilisée sur cette machine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is in use on this machine</source>
        <comment>I/O range</comment>
        <extracomment>%1 an I/O range, e.g. &quot;3F8-3FF&quot;.</extracomment>
        <translation>La plage %1 est utilisée sur cette machine</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is in use on this machine by %2</source>
        <comment>interrupt line</comment>
        <extracomment>%1 an interrupt line, %2 the driver or device using it.</extracomment>
        <translation>La ligne %1 est utilisée sur cette machine par %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is in use on this machine by %2</source>
        <comment>I/O range</comment>
        <extracomment>%1 an I/O range, %2 the driver or device using it.</extracomment>
        <translation>La plage %1 est utilisée sur cette machine par %2</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+3"/>
        <source>%1 is the classic keyboard controller range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique du contrôleur clavier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is the classic real-time clock range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de l’horloge temps réel</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>%1 is the classic secondary IDE range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de l’IDE secondaire</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+26"/>
        <source>%1 is the classic primary IDE range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de l’IDE primaire</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>%1 is the classic game port range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique du port de jeu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic sound card range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de la carte son</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic LPT2 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de LPT2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic COM4 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de COM4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic COM2 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de COM2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic MIDI range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de l’interface MIDI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is the classic LPT1 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de LPT1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic FM synthesis range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de la synthèse FM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic LPT (MDA) range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de LPT (MDA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic COM3 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de COM3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic floppy range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique du lecteur de disquettes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is the classic COM1 range</source>
        <extracomment>%1 an I/O range, e.g. &quot;3F0-3F7&quot;.</extracomment>
        <translation>%1 est la plage classique de COM1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is the classic timer line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique du temporisateur système</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic keyboard line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique du clavier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic cascade line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique de la mise en cascade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic COM2/COM4 line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique de COM2/COM4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic COM1/COM3 line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique de COM1/COM3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic LPT2 line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique de LPT2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic floppy line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique du lecteur de disquettes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic LPT1 line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique de LPT1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic real-time clock line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique de l’horloge temps réel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic PS/2 mouse line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique de la souris PS/2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic coprocessor line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique du coprocesseur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic primary IDE line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique de l’IDE primaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is the classic secondary IDE line</source>
        <extracomment>%1 an interrupt line, e.g. &quot;IRQ6&quot;.</extracomment>
        <translation>%1 est la ligne classique de l’IDE secondaire</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>IRQ2, seen as IRQ9, is in use on this machine</source>
        <translation>IRQ2, vue comme IRQ9, est utilisée sur cette machine</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>IRQ2, seen as IRQ9, is in use on this machine by %1</source>
        <extracomment>%1 the driver or device using IRQ9.</extracomment>
        <translation>IRQ2, vue comme IRQ9, est utilisée sur cette machine par %1</translation>
    </message>
</context>
<context>
    <name>EchoPanel</name>
    <message>
        <location filename="../form/EchoPanel.ui" line="+14"/>
        <source>Set this jumper to enable local echoing of transmitted characters back to the receiver. It is used to confirm (locally) that a character was transmitted. This jumper must be installed for full-duplex RS-422 mode.</source>
        <translation>Ce cavalier active l’écho local&#xa0;: les caractères émis sont renvoyés au récepteur. Il sert à confirmer (localement) qu’un caractère a été émis. Ce cavalier doit être installé pour le mode RS-422 en duplex intégral.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Local echo</source>
        <translation>Écho local</translation>
    </message>
</context>
<context>
    <name>IRQPanel</name>
    <message>
        <location filename="../form/IRQPanel.ui" line="+14"/>
        <source>Set these jumpers to specify what IRQ the TX-7Q generates interrupts on. If either port is set to &quot;None&quot;, no interrupts will be generated on that port.</source>
        <translation>Ces cavaliers indiquent sur quelle ligne IRQ la TX-7Q génère ses interruptions. Si un port est réglé sur «&#x202f;Aucune&#x202f;», ce port ne génère aucune interruption.</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>COM-A interrupt</source>
        <translation>Interruption de COM-A</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>COM-B interrupt</source>
        <translation>Interruption de COM-B</translation>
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
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../form/MainForm.ui" line="+50"/>
        <location line="+13"/>
        <source>&amp;Communication Protocol</source>
        <translation>&amp;Protocole de communication</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>Auto &amp;RTS</source>
        <translation>RTS &amp;automatique</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>&amp;Echo</source>
        <extracomment>The option that sends every character sent back to its sender (local echo).</extracomment>
        <translation>&amp;Écho</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>&amp;Bias</source>
        <extracomment>The receive lines&apos; bias resistors (RS-485 fail-safe bias), not a voltage offset.</extracomment>
        <translation>Pola&amp;risation</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>&amp;Port Termination</source>
        <translation>&amp;Terminaison du port</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>&amp;IRQ Level</source>
        <translation>Ligne d’&amp;interruption (IRQ)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>Base &amp;Address</source>
        <translation>Adresse de &amp;base</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../sheet/PrintJob.cpp" line="+42"/>
        <source>%1 was not found</source>
        <extracomment>%1 the file name of the printing module.</extracomment>
        <translation>%1 est introuvable</translation>
    </message>
</context>
<context>
    <name>RTSPanel</name>
    <message>
        <location filename="../form/RTSPanel.ui" line="+14"/>
        <source>Auto ON--RTS is hardware controlled.</source>
        <translation>Auto ACTIVÉ – RTS est piloté par le matériel.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto OFF--RTS is not hardware controlled.</source>
        <translation>Auto DÉSACTIVÉ – RTS n’est pas piloté par le matériel.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set this jumper to select whether the RTS line is controlled through hardware or not. If the Auto jumper is not installed the RTS (Ready to Send) line is controlled through software. RTS specifies whether the software is transmitting data or waiting to receive it. This line will be set and cleared automatically when this jumper is installed.</source>
        <translation>Ce cavalier sélectionne le pilotage de la ligne RTS, par le matériel ou non. Si le cavalier Auto n’est pas installé, la ligne RTS (Ready to Send, demande d’émission) est pilotée par le logiciel. RTS indique si le logiciel émet des données ou attend d’en recevoir. Quand ce cavalier est installé, la ligne est activée et désactivée automatiquement.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Automatic RTS</source>
        <translation>RTS automatique</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <location filename="../commandline/ScriptCommands.cpp" line="+51"/>
        <source>%1: %2: %3</source>
        <extracomment>On standard error: program name, file, then why (may span lines).</extracomment>
        <translation>%1&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: the summary could not be written to standard output</source>
        <translation>%1&#xa0;: le résumé n’a pas pu être écrit sur la sortie standard</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: the settings sheet is not written to a terminal; send standard output to a file or a pipe</source>
        <translation>%1&#xa0;: la fiche de réglages n’est pas écrite sur un terminal&#x202f;; redirigez la sortie standard vers un fichier ou un tube</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: the settings sheet could not be written to standard output</source>
        <translation>%1&#xa0;: la fiche de réglages n’a pas pu être écrite sur la sortie standard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the settings sheet could not be written to %2</source>
        <translation>%1&#xa0;: la fiche de réglages n’a pas pu être écrite dans %2</translation>
    </message>
</context>
<context>
    <name>SerialPortLines</name>
    <message>
        <location filename="../../cardmodel/SerialPortLines.cpp" line="+111"/>
        <source>This program sets one address, port A&apos;s; write port B&apos;s address in place of ___.</source>
        <extracomment>___ stands in the line above for port B&apos;s address: keep it as it is.</extracomment>
        <translation>Ce programme règle une seule adresse, celle du port A&#x202f;; écrivez l’adresse du port B à la place de&#xa0;___.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The kernel stops at ttyS%1; boot it with 8250.nr_uarts=%2 to get ttyS%3.</source>
        <translation>Le noyau s’arrête à ttyS%1&#x202f;; démarrez-le avec 8250.nr_uarts=%2 pour obtenir ttyS%3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ttyS numbers guessed from /dev; as root, setserial -g /dev/ttyS* shows which are free.</source>
        <translation>Numéros ttyS devinés d’après /dev&#x202f;; en tant que root, setserial -g /dev/ttyS* montre lesquels sont libres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ttyS numbers assumed; as root, setserial -g /dev/ttyS* shows which are free.</source>
        <translation>Numéros ttyS supposés&#x202f;; en tant que root, setserial -g /dev/ttyS* montre lesquels sont libres.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../../cardmodel/SettingsFile.cpp" line="+44"/>
        <source>nothing</source>
        <extracomment>Stands for a field missing from the settings file: &quot;It holds nothing.&quot;</extracomment>
        <translation>rien</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>one of %1</source>
        <extracomment>The words allowed in a field of the settings file, e.g. &quot;one of &quot;on&quot;, &quot;off&quot;&quot;.</extracomment>
        <translation>l’une des valeurs %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>one of the numbers %1, or %2</source>
        <extracomment>%1 lists the interrupt lines, %2 is the word for no line.</extracomment>
        <translation>l’un des nombres %1, ou %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hexadecimal text for a multiple of 8 from %1 to %2, such as %3</source>
        <translation>un texte hexadécimal donnant un multiple de 8 de %1 à %2, par exemple %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It holds %1.</source>
        <translation>Il contient %1.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>an object such as %1</source>
        <translation>un objet tel que %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>It holds %1, which is not hexadecimal text.</source>
        <translation>Il contient %1, qui n’est pas un texte hexadécimal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It holds %1, which is not on the address switch&apos;s 8-byte grid.</source>
        <translation>Il contient %1, qui n’est pas un multiple de 8 comme l’exige le commutateur d’adresse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It holds %1, which is outside the card&apos;s range.</source>
        <translation>Il contient %1, hors de la plage de la carte.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Field %1: %2</source>
        <extracomment>%1 is a field name of the settings file, %2 what is wrong with it.</extracomment>
        <translation>Champ %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Allowed: %1.</source>
        <extracomment>%1 is what may stand in the field, e.g. &quot;one of &quot;on&quot;, &quot;off&quot;&quot;.</extracomment>
        <translation>Valeurs admises&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>It is larger than a settings file can be (%1 bytes).</source>
        <translation>Il est plus grand qu’un fichier de réglages ne peut l’être (%1&#xa0;octets).</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>It is not a settings file: %1 at byte %2.</source>
        <extracomment>%1 is the JSON parser&apos;s reason, %2 a byte offset.</extracomment>
        <translation>Ce n’est pas un fichier de réglages&#xa0;: %1 à l’octet %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It is not a settings file: it holds no JSON object.</source>
        <translation>Ce n’est pas un fichier de réglages&#xa0;: il ne contient aucun objet JSON.</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+8"/>
        <source>a whole number from 1 to %1</source>
        <translation>un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>It was saved in format %1 by a newer program.</source>
        <translation>Il a été enregistré au format %1 par un programme plus récent.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It holds %1, the settings of another card.</source>
        <translation>Il contient %1, les réglages d’une autre carte.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>It holds %1, which port A uses already: a line serves one port.</source>
        <translation>Il contient %1, déjà utilisée par le port A&#xa0;: une ligne ne sert qu’un port.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another line than port A&apos;s, or %1</source>
        <translation>une autre ligne que celle du port A, ou %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It cannot be read: %1.</source>
        <translation>Il ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The address switch shows %1, which is outside the card&apos;s range.</source>
        <translation>Le commutateur d’adresse indique %1, hors de la plage de la carte.</translation>
    </message>
</context>
<context>
    <name>SheetContent</name>
    <message>
        <location filename="../../cardmodel/SheetContent.cpp" line="+19"/>
        <source>%1 Settings Sheet</source>
        <extracomment>%1 the card&apos;s name.</extracomment>
        <translation>Fiche de réglages %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 settings, %2</source>
        <extracomment>%1 the card&apos;s name, %2 the date and time.</extracomment>
        <translation>Réglages de la %1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two-port serial card. Set the jumpers and the switch as drawn; a cap shown over two pins is fitted there.</source>
        <translation>Carte série à deux ports. Réglez les cavaliers et le commutateur comme sur les dessins&#x202f;; placez un cavalier partout où il est dessiné sur deux broches.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Options</source>
        <translation>Options</translation>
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
        <translation>Cavaliers et commutateur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1:</source>
        <extracomment>A section&apos;s heading in the text summary, e.g. &quot;Notes:&quot;.</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../form/IrqHandlers.cpp" line="+54"/>
        <source>pins 1-2 give the line to COM-B, pins 2-3 to COM-A</source>
        <translation>les broches 1-2 donnent la ligne à COM-B, les broches 2-3 à COM-A</translation>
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
        <translation>%1, port A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, port B</source>
        <extracomment>A circle as a screen reader names it: its option, then its port.</extracomment>
        <translation>%1, port B</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Utilisation de ce programme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Technical Support</source>
        <translation>Assistance &amp;technique</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>between 8 am and 5 pm Pacific Time at 1-800-555-0142</source>
        <extracomment>Completes the support window&apos;s sentence &quot;call ... &quot;: when and where to call.</extracomment>
        <translation>entre 8&#xa0;h et 17&#xa0;h, heure du Pacifique, au 1-800-555-0142</translation>
    </message>
    <message>
        <location filename="../form/SheetCommands.cpp" line="-79"/>
        <source>Save Settings &amp;Sheet...</source>
        <translation>&amp;Enregistrer la fiche de réglages…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print Settings Sheet...</source>
        <translation>&amp;Imprimer la fiche de réglages…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy Settings Summary</source>
        <translation>&amp;Copier le résumé des réglages</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Save Settings Sheet</source>
        <translation>Enregistrer la fiche de réglages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The settings sheet could not be written to %1.</source>
        <translation>La fiche de réglages n’a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Print Settings Sheet</source>
        <translation>Imprimer la fiche de réglages</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The settings sheet could not be printed.</source>
        <translation>La fiche de réglages n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printing is not available: %1.</source>
        <translation>L’impression n’est pas disponible&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../form/SettingsFileCommands.cpp" line="+38"/>
        <source>TX-7Q settings (*.%1)</source>
        <translation>Réglages TX-7Q (*.%1)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&amp;Open Settings...</source>
        <translation>&amp;Ouvrir des réglages…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Settings &amp;As...</source>
        <translation>Enregistrer les réglages &amp;sous…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Recent Settings</source>
        <translation>Réglages &amp;récents</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The recent settings list cannot be read or kept in %1.</source>
        <translation>La liste des réglages récents ne peut être ni lue ni conservée dans %1.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 is no longer there and has left the recent list.</source>
        <translation>%1 n’existe plus et a été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Open Settings</source>
        <translation>Ouvrir des réglages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The settings file %1 could not be opened; no setting was changed.

%2</source>
        <translation>Le fichier de réglages %1 n’a pas pu être ouvert&#x202f;; aucun réglage n’a été modifié.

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
        <translation>Les réglages ne peuvent pas être enregistrés tels quels.

%1
Appuyez sur Entrée dans le champ de l’adresse de base pour la rendre valide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Settings As</source>
        <translation>Enregistrer les réglages sous</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The settings could not be written to %1.</source>
        <translation>Les réglages n’ont pas pu être écrits dans %1.</translation>
    </message>
    <message>
        <location filename="../form/OptionHandlers.cpp" line="+141"/>
        <source>Protocol jumper %1</source>
        <extracomment>A screen reader&apos;s name for one of the five protocol jumpers; %1 is 1 to 5.</extracomment>
        <translation>Cavalier de protocole %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pins 1-2 select RS-232, pins 2-3 RS-422/485</source>
        <translation>les broches 1-2 sélectionnent RS-232, les broches 2-3 RS-422/485</translation>
    </message>
</context>
<context>
    <name>TermPanel</name>
    <message>
        <location filename="../form/TermPanel.ui" line="+14"/>
        <source>Installing the TERM jumper applies a 120 ohm load across the input for RS-422 mode and across the transmit/receive input/output for RS-485 operation. </source>
        <translation>Le cavalier TERM installé place une charge de 120&#xa0;ohms sur l’entrée en mode RS-422, et sur l’entrée/sortie d’émission/réception en RS-485. </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In RS-485 operations, where there are multiple terminals, only the RS-485 ports at each end of the network should have terminating resistors. </source>
        <translation>En RS-485 avec plusieurs terminaux, seuls les ports RS-485 aux deux extrémités du réseau doivent avoir une résistance de terminaison. </translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Line termination</source>
        <translation>Terminaison de ligne</translation>
    </message>
</context>
</TS>
