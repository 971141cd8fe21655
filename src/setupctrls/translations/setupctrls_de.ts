<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SetupAccessibility</name>
    <message>
        <location filename="../Accessibility.cpp" line="+22"/>
        <source>cap on pins 1-2</source>
        <extracomment>Spoken by a screen reader: a jumper&apos;s cap joins pins 1 and 2.</extracomment>
        <translation>Brücke auf Pins 1-2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cap on pins 2-3</source>
        <extracomment>Spoken by a screen reader: a jumper&apos;s cap joins pins 2 and 3.</extracomment>
        <translation>Brücke auf Pins 2-3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open</source>
        <extracomment>Spoken by a screen reader: a jumper with no cap fitted.</extracomment>
        <translation>offen</translation>
    </message>
    <message>
        <location filename="../AccessibleInterfaces.cpp" line="+84"/>
        <source>Jumper</source>
        <extracomment>Spoken by a screen reader for a jumper (pin header) the program left unnamed.</extracomment>
        <translation>Steckbrücke</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>DIP switch</source>
        <extracomment>Spoken by a screen reader for a DIP switch the program left unnamed.</extracomment>
        <translation>DIP-Schalter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2</source>
        <extracomment>Spoken by a screen reader: %1 is the switch&apos;s name, %2 its levers and the address they make (&quot;1 on, 2 off, ... = 3F8&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../CoreTypes.h" line="+42"/>
        <source>%1 on</source>
        <extracomment>A DIP switch&apos;s lever %1 (numbered from 1) in its ON position.</extracomment>
        <translation>%1&#xa0;ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 off</source>
        <extracomment>A DIP switch&apos;s lever %1 (numbered from 1) in its OFF position.</extracomment>
        <translation>%1&#xa0;aus</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <location filename="../../platform/SysUtils.cpp" line="+14"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that was to be read as a number.</extracomment>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <location filename="../../platform/Application.cpp" line="+79"/>
        <location line="+115"/>
        <location line="+16"/>
        <source>Unknown error</source>
        <extracomment>An exception that carried no message of its own.</extracomment>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+11"/>
        <source>Error: %1</source>
        <extracomment>The standard error report on the terminal; %1 is the error&apos;s message.</extracomment>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <location filename="../BoardHighlight.cpp" line="+143"/>
        <source>%1 has already been assigned to %2.</source>
        <extracomment>Form designer: %1 is an option panel&apos;s name, %2 a circle&apos;s name.</extracomment>
        <translation>%1 ist bereits %2 zugewiesen.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1&apos;s RadioPanel property changed. Synchronize linked component %2?</source>
        <extracomment>Form designer: %1 and %2 are circles&apos; names; RadioPanel is a property&apos;s name and stays as it is.</extracomment>
        <translation>Die Eigenschaft RadioPanel von %1 wurde geändert. Verknüpfte Komponente %2 abgleichen?</translation>
    </message>
    <message>
        <location filename="../BoardHighlightMenu.cpp" line="+46"/>
        <source>&amp;Options</source>
        <extracomment>Main menu: the entry listing the circles that only inform.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Calibration</source>
        <extracomment>Main menu: the entry listing the circles for calibration.</extracomment>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <extracomment>Main menu: the entry listing the circles for jumpers and switches to set.</extracomment>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <extracomment>Main menu: the program&apos;s Help menu, before which the circles&apos; entries go.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TComboBox</name>
    <message>
        <location filename="../../platform/StdCtrls.cpp" line="+97"/>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the index asked for, outside the list.</extracomment>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../HelpForms.cpp" line="+95"/>
        <source>How to use this program</source>
        <extracomment>Title above the help text.</extracomment>
        <translation>Anleitung zu diesem Programm</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Close</source>
        <extracomment>Button: hides the help window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <extracomment>Button: starts the guided tour of the circles.</extracomment>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>TMemoForm</name>
    <message>
        <location line="+43"/>
        <source>Close</source>
        <extracomment>Button: hides the window.</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <location filename="../PopupForm.cpp" line="+193"/>
        <source>Previous</source>
        <extracomment>Button of an option&apos;s small popup: the option before this one in the menu. The button is 58 pixels wide: a short word.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next</source>
        <extracomment>Button of an option&apos;s small popup: the option after this one in the menu. The button is 58 pixels wide: a short word.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Done</source>
        <extracomment>Button of an option&apos;s small popup: closes it. The button is 58 pixels wide: a short word.</extracomment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <location filename="../../platform/Registry.cpp" line="+28"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a registry value.</extracomment>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a registry value.</extracomment>
        <translation>Daten für „%1“ konnten nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <location filename="../Calibration.cpp" line="+48"/>
        <source>Stop</source>
        <extracomment>Button: ends the calibration run (a short word; the button is small).</extracomment>
        <translation>Stopp</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Too many calibration popups: at most %n can be registered</source>
        <translation>
            <numerusform>Zu viele Kalibrierfenster: Es kann höchstens %n registriert werden</numerusform>
            <numerusform>Zu viele Kalibrierfenster: Es können höchstens %n registriert werden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <extracomment>Message to the program&apos;s author: OnGetCalibString is the name of an event in the code and stays as it is.</extracomment>
        <translation>Fehler: Kalibrierung begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OnGetCalibString Not Assigned</source>
        <extracomment>Caption of a message box; OnGetCalibString stays as it is.</extracomment>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <extracomment>A/D: the card&apos;s analogue-to-digital converter; no channel answered.</extracomment>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist möglicherweise nicht eingebaut oder auf eine andere Basisadresse eingestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total A/D failure</source>
        <extracomment>Caption of the message box above.</extracomment>
        <translation>Totalausfall A/D-Wandler</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Channel %1</source>
        <extracomment>A line of the calibration list: the channel&apos;s number, then (after a tab) its result.</extracomment>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Start</source>
        <extracomment>Button: starts a calibration run (a short word; the button is small).</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <location filename="../InstalledCards.cpp" line="+27"/>
        <source>&amp;File</source>
        <extracomment>Main menu: the program&apos;s File menu, which takes the entry below. Must match the program&apos;s own translation of its File menu.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../SupporterHelpText.cpp" line="+139"/>
        <location filename="../InstalledCards.cpp" line="+5"/>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry opening the list of installed cards; %1 is the card&apos;s name.</extracomment>
        <translation>Installierte %1-Karten anzeigen</translation>
    </message>
    <message>
        <location filename="../InstalledCards.cpp" line="+12"/>
        <source>%1 Cards installed</source>
        <extracomment>Caption of the window listing the installed cards; %1 is the card&apos;s name.</extracomment>
        <translation>Installierte %1-Karten</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>No Card Found In Registry</source>
        <extracomment>The PCI driver recorded none of the maker&apos;s cards in its registry key.</extracomment>
        <translation>Keine Karte in der Registry gefunden</translation>
    </message>
    <message>
        <location filename="../SetupSupporter.cpp" line="+106"/>
        <source>%1 Series Setup Program</source>
        <extracomment>The bold header above the card; %1 is the card&apos;s name.</extracomment>
        <translation>Einrichtungsprogramm der Serie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Setup Program</source>
        <extracomment>The bold header above the card; %1 is the card&apos;s name.</extracomment>
        <translation>Einrichtungsprogramm für %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No %1 Series Card Found</source>
        <extracomment>The bold header above the card when the driver lists none of them; %1 is the card&apos;s name.</extracomment>
        <translation>Keine Karte der Serie %1 gefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No %1 Found</source>
        <extracomment>The bold header above the card when the driver lists none of them; %1 is the card&apos;s name.</extracomment>
        <translation>Keine %1 gefunden</translation>
    </message>
    <message>
        <location filename="../SupporterHelpText.cpp" line="-100"/>
        <source>%1 %2 Series Setup Program</source>
        <extracomment>Help window, first line: %1 is the maker&apos;s name, %2 the card&apos;s name.</extracomment>
        <translation>Einrichtungsprogramm der Serie %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 Setup Program</source>
        <extracomment>Help window, first line: %1 is the maker&apos;s name, %2 the card&apos;s name.</extracomment>
        <translation>Einrichtungsprogramm für %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Dieses Programm hilft Ihnen, die Steckbrücken (Jumper) und Einstellungen dieses Produkts zu konfigurieren. Halten Sie das Produkt bereit, wenn Sie dieses Programm zum ersten Mal verwenden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>Help window: %1 is &quot;Yellow circles&quot;.</extracomment>
        <translation>%1 informieren über das Setzen von Steckbrücken und Schaltern.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Yellow circles</source>
        <extracomment>Help window, in large yellow letters: the circles over jumpers and switches that the user sets.</extracomment>
        <translation>Gelbe Kreise</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>Help window: %1 is &quot;Blue circles&quot;.</extracomment>
        <translation>%1 dienen nur der Information. Sie erläutern Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Blue circles</source>
        <extracomment>Help window, in large blue letters: the circles that only inform.</extracomment>
        <translation>Blaue Kreise</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this setup program again once the card is installed.</source>
        <extracomment>Help window: %1 is &quot;Red circles&quot;.</extracomment>
        <translation>%1 dienen der Kalibrierung und Einstellungen, bei denen das Gerät tatsächlich angesteuert werden muss. Starten Sie dieses Einrichtungsprogramm erneut, sobald die Karte eingebaut ist.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Red circles</source>
        <extracomment>Help window, in large red letters: the circles for calibration.</extracomment>
        <translation>Rote Kreise</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Repeat the %1 (using the same settings) to configure this program, then perform the %2.</source>
        <extracomment>Help window: %1 is &quot;setup circles&quot;, %2 &quot;calibration circles&quot;.</extracomment>
        <translation>Gehen Sie die %1 (mit denselben Einstellungen) erneut durch, um dieses Programm einzurichten, und arbeiten Sie dann die %2 ab.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>setup circles</source>
        <extracomment>Help window, in yellow: the yellow circles, by what they are for.</extracomment>
        <translation>Einrichtungskreise</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calibration circles</source>
        <extracomment>Help window, in red: the red circles, by what they are for.</extracomment>
        <translation>Kalibrierkreise</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 Recommended monitor resolution for this setup program is 1280x960 or larger. On a lower resolution the screen will get crowded quickly. On a higher resolution you will probably want to resize these screens larger.</source>
        <extracomment>Help window: %1 is &quot;General Tips:&quot;.</extracomment>
        <translation>%1 Für dieses Einrichtungsprogramm wird eine Bildschirmauflösung von 1280&#xa0;×&#xa0;960 oder mehr empfohlen. Bei geringerer Auflösung wird der Bildschirm schnell unübersichtlich. Bei höherer Auflösung möchten Sie diese Fenster wahrscheinlich größer ziehen.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>General Tips:</source>
        <extracomment>Help window, in large bold letters: a heading for the hints after it.</extracomment>
        <translation>Allgemeine Hinweise:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen.</source>
        <extracomment>Help window: %1 is &quot;setup&quot;, %2 &quot;features&quot;, %3 &quot;calibration&quot;.</extracomment>
        <translation>Fahren Sie mit der Maus über die Markierungskreise, um Einstell- und Infofenster zu %1, %2 und %3 zu sehen. Klicken Sie auf einen Markierungskreis, damit sein Fenster geöffnet bleibt.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>setup</source>
        <extracomment>Help window, in yellow: what the yellow circles are for (the noun).</extracomment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>features</source>
        <extracomment>Help window, in blue: what the blue circles show, the product&apos;s features.</extracomment>
        <translation>Funktionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>calibration</source>
        <extracomment>Help window, in red: what the red circles are for.</extracomment>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Sie können beliebig viele dieser Fenster gleichzeitig geöffnet haben.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>Help window: %1 is &quot;Note:&quot;.</extracomment>
        <translation>%1 Setzen Sie die Steckbrücken für jede Optionsgruppe – die Einstellungen sind für jeden Port gleich; dieses Programm zeigt die Einrichtung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Note:</source>
        <extracomment>Help window, in large bold letters.</extracomment>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <extracomment>Help window: %1 is the card&apos;s name; %2 the File menu&apos;s entry &quot;Display %1 Cards Installed&quot;.</extracomment>
        <translation>Eine Liste der installierten %1-Karten erhalten Sie im Menü „Datei“ mit „%2“.</translation>
    </message>
    <message>
        <location filename="../SetupSupporter.cpp" line="+25"/>
        <source>Help</source>
        <extracomment>Caption of the help window.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Technical Support</source>
        <extracomment>Caption of the technical-support window.</extracomment>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not enough timers available</source>
        <translation>Nicht genügend Timer verfügbar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unknown error</source>
        <extracomment>An exception that carried no message of its own.</extracomment>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <location filename="../HelpForms.cpp" line="+15"/>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the maker&apos;s name; %2 how to reach it, as the program gives it (such as &quot;at 1-800-555-0100 between 9 and 5&quot;).</extracomment>
        <translation>Es gibt mehrere Wege zu technischer Unterstützung. Am schnellsten ist es, die betreffenden Abschnitte des Handbuchs durchzusehen. Manche Fragen erfordern jedoch persönliche Hilfe, und %1 steht bereit, diese zu leisten. Sie erreichen uns %2 für alle Fragen zu Ihrem Produkt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Toolbox CD at hand.</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Damit wir Ihnen so gut und so schnell wie möglich helfen können, bitten wir Sie, bei Ihrem Anruf an Ihrem Computer zu sitzen und das Produkthandbuch von %1 sowie die CD „Software Toolbox“ bereitzuhalten.</translation>
    </message>
</context>
</TS>
