# What the program says in English, for steps.sh: each a regular expression
# for the start of what Orca speaks. Sourced by walk.sh.
program_locale=(LANG=C.UTF-8 LANGUAGE=)
main_frame='Setup'
help_frame='Help'
help_title='ORVEX TX-7Q Series Setup Program'
circle=', port [AB] push button'
settings_key=alt+s help_key=alt+h file_key=alt+f
# The Settings menu's items, which are the popups' titles, in menu order.
settings=('Communication Protocol' 'Auto RTS' 'Echo' 'Bias' 'Port Termination' 'IRQ Level'
    'Base Address')
explanations=('Set these jumpers to select RS-232' 'Auto ON--RTS is hardware controlled'
    'Set this jumper to enable local echoing' 'Set the BIAS jumpers' 'Installing the TERM jumper'
    'Set these jumpers to specify what IRQ' 'Enter the base address')
# The lists of the first five popups.
lists=('Communication protocol' 'Automatic RTS' 'Local echo' 'Receive-line bias'
    'Line termination')
protocol_jumper='Protocol jumper'
protocol_pins='pins 1-2 select RS-232, pins 2-3 RS-422/485'
irq_pins='pins 1-2 give the line to COM-B, pins 2-3 to COM-A'
cap_12='cap on pins 1-2' cap_23='cap on pins 2-3' open='open'
terminate='Terminate (on|off)'
switch='Address switch'
switch_words='Address switch: 1 on, 2 on, 3 on, 4 on, 5 on, 6 on, 7 off = 200'
base_edit='Base address \(hexadecimal\)'
irq12_in_use='IRQ12 is in use on this machine by i8042'
in_use_by_serial='is in use on this machine by serial'
irq_note='is (in use on this machine|the classic)'
previous='Previous' next='Next' done='Done' start='Start' close='Close'
help_item='How to use this program' support_item='Technical Support'
support_frame='Technical Support' support_text='There are several ways to get technical support'
file_first='Open Settings'
sheet_item='Save Settings Sheet' sheet_dialog='Save Settings Sheet' exit_item='Exit'
