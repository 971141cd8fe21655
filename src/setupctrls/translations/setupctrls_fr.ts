<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>SetupAccessibility</name>
    <message>
        <location filename="../Accessibility.cpp" line="+22"/>
        <source>cap on pins 1-2</source>
        <extracomment>Spoken by a screen reader: a jumper&apos;s cap joins pins 1 and 2.</extracomment>
        <translation>cavalier sur les broches 1-2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cap on pins 2-3</source>
        <extracomment>Spoken by a screen reader: a jumper&apos;s cap joins pins 2 and 3.</extracomment>
        <translation>cavalier sur les broches 2-3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open</source>
        <extracomment>Spoken by a screen reader: a jumper with no cap fitted.</extracomment>
        <translation>ouvert</translation>
    </message>
    <message>
        <location filename="../AccessibleInterfaces.cpp" line="+84"/>
        <source>Jumper</source>
        <extracomment>Spoken by a screen reader for a jumper (pin header) the program left unnamed.</extracomment>
        <translation>Cavalier</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>DIP switch</source>
        <extracomment>Spoken by a screen reader for a DIP switch the program left unnamed.</extracomment>
        <translation>Commutateur DIP</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2</source>
        <extracomment>Spoken by a screen reader: %1 is the switch&apos;s name, %2 its levers and the address they make (&quot;1 on, 2 off, ... = 3F8&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../CoreTypes.h" line="+42"/>
        <source>%1 on</source>
        <extracomment>A DIP switch&apos;s lever %1 (numbered from 1) in its ON position.</extracomment>
        <translation>%1&#xa0;sur&#xa0;ON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 off</source>
        <extracomment>A DIP switch&apos;s lever %1 (numbered from 1) in its OFF position.</extracomment>
        <translation>%1&#xa0;sur&#xa0;OFF</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <location filename="../../platform/SysUtils.cpp" line="+14"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that was to be read as a number.</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas une valeur entière valide</translation>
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
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+11"/>
        <source>Error: %1</source>
        <extracomment>The standard error report on the terminal; %1 is the error&apos;s message.</extracomment>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <location filename="../BoardHighlight.cpp" line="+143"/>
        <source>%1 has already been assigned to %2.</source>
        <extracomment>Form designer: %1 is an option panel&apos;s name, %2 a circle&apos;s name.</extracomment>
        <translation>%1 est déjà affecté à %2.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1&apos;s RadioPanel property changed. Synchronize linked component %2?</source>
        <extracomment>Form designer: %1 and %2 are circles&apos; names; RadioPanel is a property&apos;s name and stays as it is.</extracomment>
        <translation>La propriété RadioPanel de %1 a changé. Synchroniser le composant lié %2&#x202f;?</translation>
    </message>
    <message>
        <location filename="../BoardHighlightMenu.cpp" line="+46"/>
        <source>&amp;Options</source>
        <extracomment>Main menu: the entry listing the circles that only inform.</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Calibration</source>
        <extracomment>Main menu: the entry listing the circles for calibration.</extracomment>
        <translation>É&amp;talonnage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <extracomment>Main menu: the entry listing the circles for jumpers and switches to set.</extracomment>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <extracomment>Main menu: the program&apos;s Help menu, before which the circles&apos; entries go.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TComboBox</name>
    <message>
        <location filename="../../platform/StdCtrls.cpp" line="+97"/>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the index asked for, outside the list.</extracomment>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../HelpForms.cpp" line="+95"/>
        <source>How to use this program</source>
        <extracomment>Title above the help text.</extracomment>
        <translation>Utilisation de ce programme</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Close</source>
        <extracomment>Button: hides the help window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <extracomment>Button: starts the guided tour of the circles.</extracomment>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>TMemoForm</name>
    <message>
        <location line="+43"/>
        <source>Close</source>
        <extracomment>Button: hides the window.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <location filename="../PopupForm.cpp" line="+193"/>
        <source>Previous</source>
        <extracomment>Button of an option&apos;s small popup: the option before this one in the menu. The button is 58 pixels wide: a short word.</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next</source>
        <extracomment>Button of an option&apos;s small popup: the option after this one in the menu. The button is 58 pixels wide: a short word.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Done</source>
        <extracomment>Button of an option&apos;s small popup: closes it. The button is 58 pixels wide: a short word.</extracomment>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <location filename="../../platform/Registry.cpp" line="+28"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a registry value.</extracomment>
        <translation>Type de données non valide pour «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of a registry value.</extracomment>
        <translation>Impossible de lire les données de «&#x202f;%1&#x202f;»</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <location filename="../Calibration.cpp" line="+48"/>
        <source>Stop</source>
        <extracomment>Button: ends the calibration run (a short word; the button is small).</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Too many calibration popups: at most %n can be registered</source>
        <translation>
            <numerusform>Trop de fenêtres d’étalonnage&#xa0;: %n au plus peut être déclarée</numerusform>
            <numerusform>Trop de fenêtres d’étalonnage&#xa0;: %n au plus peuvent être déclarées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <extracomment>Message to the program&apos;s author: OnGetCalibString is the name of an event in the code and stays as it is.</extracomment>
        <translation>Erreur&#xa0;: étalonnage commencé, mais OnGetCalibString n’est pas affecté.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OnGetCalibString Not Assigned</source>
        <extracomment>Caption of a message box; OnGetCalibString stays as it is.</extracomment>
        <translation>OnGetCalibString non affecté</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <extracomment>A/D: the card&apos;s analogue-to-digital converter; no channel answered.</extracomment>
        <translation>Défaillance totale du convertisseur A/N. La carte n’est peut-être pas installée, ou elle l’est à une autre adresse de base.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total A/D failure</source>
        <extracomment>Caption of the message box above.</extracomment>
        <translation>Défaillance totale A/N</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Channel %1</source>
        <extracomment>A line of the calibration list: the channel&apos;s number, then (after a tab) its result.</extracomment>
        <translation>Canal %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Start</source>
        <extracomment>Button: starts a calibration run (a short word; the button is small).</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../InstalledCards.cpp" line="+27"/>
        <source>&amp;File</source>
        <extracomment>Main menu: the program&apos;s File menu, which takes the entry below. Must match the program&apos;s own translation of its File menu.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../SupporterHelpText.cpp" line="+139"/>
        <location filename="../InstalledCards.cpp" line="+5"/>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry opening the list of installed cards; %1 is the card&apos;s name.</extracomment>
        <translation>Afficher les cartes %1 installées</translation>
    </message>
    <message>
        <location filename="../InstalledCards.cpp" line="+12"/>
        <source>%1 Cards installed</source>
        <extracomment>Caption of the window listing the installed cards; %1 is the card&apos;s name.</extracomment>
        <translation>Cartes %1 installées</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>No Card Found In Registry</source>
        <extracomment>The PCI driver recorded none of the maker&apos;s cards in its registry key.</extracomment>
        <translation>Aucune carte trouvée dans le registre</translation>
    </message>
    <message>
        <location filename="../SetupSupporter.cpp" line="+106"/>
        <source>%1 Series Setup Program</source>
        <extracomment>The bold header above the card; %1 is the card&apos;s name.</extracomment>
        <translation>Programme de configuration de la série %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Setup Program</source>
        <extracomment>The bold header above the card; %1 is the card&apos;s name.</extracomment>
        <translation>Programme de configuration pour %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No %1 Series Card Found</source>
        <extracomment>The bold header above the card when the driver lists none of them; %1 is the card&apos;s name.</extracomment>
        <translation>Aucune carte de la série %1 trouvée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No %1 Found</source>
        <extracomment>The bold header above the card when the driver lists none of them; %1 is the card&apos;s name.</extracomment>
        <translation>Aucune %1 trouvée</translation>
    </message>
    <message>
        <location filename="../SupporterHelpText.cpp" line="-100"/>
        <source>%1 %2 Series Setup Program</source>
        <extracomment>Help window, first line: %1 is the maker&apos;s name, %2 the card&apos;s name.</extracomment>
        <translation>Programme de configuration de la série %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 Setup Program</source>
        <extracomment>Help window, first line: %1 is the maker&apos;s name, %2 the card&apos;s name.</extracomment>
        <translation>Programme de configuration pour %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Ce programme vous aide à configurer les cavaliers et les réglages de ce produit. Ayez le produit en main lors de la première utilisation de ce programme.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>Help window: %1 is &quot;Yellow circles&quot;.</extracomment>
        <translation>%1 renseignent sur le réglage des cavaliers et des commutateurs.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Yellow circles</source>
        <extracomment>Help window, in large yellow letters: the circles over jumpers and switches that the user sets.</extracomment>
        <translation>Les cercles jaunes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>Help window: %1 is &quot;Blue circles&quot;.</extracomment>
        <translation>%1 sont purement informatifs. Ils renseignent sur les fonctions standard et optionnelles de la famille de produits.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Blue circles</source>
        <extracomment>Help window, in large blue letters: the circles that only inform.</extracomment>
        <translation>Les cercles bleus</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this setup program again once the card is installed.</source>
        <extracomment>Help window: %1 is &quot;Red circles&quot;.</extracomment>
        <translation>%1 servent à l’étalonnage et aux réglages qui exigent de piloter réellement le matériel. Relancez ce programme de configuration une fois la carte installée.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Red circles</source>
        <extracomment>Help window, in large red letters: the circles for calibration.</extracomment>
        <translation>Les cercles rouges</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Repeat the %1 (using the same settings) to configure this program, then perform the %2.</source>
        <extracomment>Help window: %1 is &quot;setup circles&quot;, %2 &quot;calibration circles&quot;.</extracomment>
        <translation>Reprenez les %1 (avec les mêmes réglages) pour configurer ce programme, puis effectuez les %2.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>setup circles</source>
        <extracomment>Help window, in yellow: the yellow circles, by what they are for.</extracomment>
        <translation>cercles de configuration</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calibration circles</source>
        <extracomment>Help window, in red: the red circles, by what they are for.</extracomment>
        <translation>cercles d’étalonnage</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 Recommended monitor resolution for this setup program is 1280x960 or larger. On a lower resolution the screen will get crowded quickly. On a higher resolution you will probably want to resize these screens larger.</source>
        <extracomment>Help window: %1 is &quot;General Tips:&quot;.</extracomment>
        <translation>%1 La résolution d’écran recommandée pour ce programme de configuration est de 1280&#xa0;×&#xa0;960 ou plus. Avec une résolution inférieure, l’écran est vite encombré. Avec une résolution supérieure, vous voudrez sans doute agrandir ces fenêtres.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>General Tips:</source>
        <extracomment>Help window, in large bold letters: a heading for the hints after it.</extracomment>
        <translation>Conseils généraux&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen.</source>
        <extracomment>Help window: %1 is &quot;setup&quot;, %2 &quot;features&quot;, %3 &quot;calibration&quot;.</extracomment>
        <translation>Survolez les cercles de repérage avec la souris pour afficher les fenêtres de configuration ou d’information sur %1, %2 et %3. Cliquez sur un cercle pour que sa fenêtre reste affichée.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>setup</source>
        <extracomment>Help window, in yellow: what the yellow circles are for (the noun).</extracomment>
        <translation>la configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>features</source>
        <extracomment>Help window, in blue: what the blue circles show, the product&apos;s features.</extracomment>
        <translation>les fonctions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>calibration</source>
        <extracomment>Help window, in red: what the red circles are for.</extracomment>
        <translation>l’étalonnage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Vous pouvez afficher en même temps autant de ces fenêtres que vous le souhaitez.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>Help window: %1 is &quot;Note:&quot;.</extracomment>
        <translation>%1 Veillez à placer les cavaliers de chaque groupe d’options – les options de configuration sont les mêmes pour chaque port&#x202f;; ce programme ne montre la configuration qu’une fois, mais vous devez l’effectuer pour chaque groupe d’options de votre appareil.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Note:</source>
        <extracomment>Help window, in large bold letters.</extracomment>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <extracomment>Help window: %1 is the card&apos;s name; %2 the File menu&apos;s entry &quot;Display %1 Cards Installed&quot;.</extracomment>
        <translation>Pour voir la liste des cartes %1 installées, cliquez sur «&#x202f;%2&#x202f;» dans le menu Fichier.</translation>
    </message>
    <message>
        <location filename="../SetupSupporter.cpp" line="+25"/>
        <source>Help</source>
        <extracomment>Caption of the help window.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Technical Support</source>
        <extracomment>Caption of the technical-support window.</extracomment>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not enough timers available</source>
        <translation>Pas assez de minuteries disponibles</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unknown error</source>
        <extracomment>An exception that carried no message of its own.</extracomment>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <location filename="../HelpForms.cpp" line="+15"/>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the maker&apos;s name; %2 how to reach it, as the program gives it (such as &quot;at 1-800-555-0100 between 9 and 5&quot;).</extracomment>
        <translation>Il existe plusieurs façons d’obtenir une assistance technique. La première et la plus rapide consiste à parcourir les sections concernées du manuel. Certaines questions demandent cependant une aide personnelle, et %1 est prêt à vous l’apporter. Vous pouvez nous appeler %2 pour toute question sur vos produits.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Toolbox CD at hand.</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Pour vous offrir l’assistance la meilleure et la plus rapide possible, nous vous demandons d’être devant votre ordinateur lorsque vous appelez et d’avoir à portée de main le manuel du produit %1 et le CD Software Toolbox.</translation>
    </message>
</context>
</TS>
