# What the program says in German (its catalogues' words), for steps.sh: each
# a regular expression for the start of what Orca speaks. Sourced by walk.sh.
program_locale=(LANG=de_DE.UTF-8 LANGUAGE=de)
main_frame='Setup'
help_frame='Hilfe'
help_title='Einrichtungsprogramm der Serie ORVEX TX-7Q'
circle=', Port [AB] push button'
settings_key=alt+e help_key=alt+h file_key=alt+d
settings=('Kommunikationsprotokoll' 'Auto-RTS' 'Echo' 'Bias' 'Leitungsabschluss'
    'Interrupt-Leitung \(IRQ\)' 'Basisadresse')
explanations=('Mit diesen Steckbrücken wählen Sie das Protokoll RS-232'
    'Auto EIN – RTS wird von der Hardware gesteuert'
    'Mit dieser Steckbrücke schalten Sie das lokale Echo ein'
    'Die BIAS-Brücken schalten' 'Die gesteckte TERM-Brücke'
    'Mit diesen Steckbrücken legen Sie fest, auf welcher IRQ-Leitung'
    'Geben Sie links die Basisadresse ein')
lists=('Kommunikationsprotokoll' 'Automatisches RTS' 'Lokales Echo'
    'Bias der Empfangsleitungen' 'Leitungsabschluss')
protocol_jumper='Protokoll-Steckbrücke'
protocol_pins='Pins 1-2 wählen RS-232, Pins 2-3 RS-422/485'
irq_pins='Pins 1-2 geben die Leitung an COM-B, Pins 2-3 an COM-A'
cap_12='Brücke auf Pins 1-2' cap_23='Brücke auf Pins 2-3' open='offen'
terminate='Leitungsabschluss (ein|aus)'
switch='Adressschalter'
# A lever's number and its state are joined by a no-break space.
switch_words='Adressschalter: 1.ein, 2.ein, 3.ein, 4.ein, 5.ein, 6.ein, 7.aus = 200'
base_edit='Basisadresse \(hexadezimal\)'
irq12_in_use='IRQ12 ist auf diesem Rechner durch i8042 belegt'
in_use_by_serial='ist auf diesem Rechner durch serial belegt'
irq_note='ist (auf diesem Rechner|die klassische)'
previous='Zurück' next='Weiter' done='Fertig' start='Starten' close='Schließen'
help_item='Anleitung zu diesem Programm' support_item='Technischer Support'
support_frame='Technischer Support' support_text='Es gibt mehrere Wege zu technischer Unterstützung'
file_first='Einstellungen öffnen'
sheet_item='Einstellungsblatt speichern' sheet_dialog='Einstellungsblatt speichern'
exit_item='Beenden'
