<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Metronome</name>
    <message>
        <source>The device has not been initialized. No sound.</source>
        <translation>Le périphérique n&apos;a pas été initialisé. Pas de son.</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <source>Practised %1 min at %2 BPM.</source>
        <translation>%1 min d&apos;entraînement à %2 BPM.</translation>
    </message>
    <message>
        <source>%1, %2 min, %3 BPM</source>
        <translation>%1, %2 min, %3 BPM</translation>
    </message>
</context>
<context>
    <name>RhythmCommands</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Duple</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>Quadruple</source>
        <translation>Quadruple</translation>
    </message>
    <message>
        <source>Quintuple</source>
        <translation>Quintuple</translation>
    </message>
    <message>
        <source>Sextuple</source>
        <translation>Sextuple</translation>
    </message>
    <message>
        <source>Septuple</source>
        <translation>Septuple</translation>
    </message>
    <message>
        <source>Triple 3th</source>
        <translation>Triple, 3e</translation>
    </message>
    <message>
        <source>Quadruple 4th</source>
        <translation>Quadruple, 4e</translation>
    </message>
    <message>
        <source>Son clave 3-2 </source>
        <translation>Son clave 3-2 </translation>
    </message>
    <message>
        <source>Son clave 2-3</source>
        <translation>Son clave 2-3</translation>
    </message>
    <message>
        <source>Rumba clave 3-2</source>
        <translation>Rumba clave 3-2</translation>
    </message>
    <message>
        <source>Rumba clave 2-3</source>
        <translation>Rumba clave 2-3</translation>
    </message>
    <message>
        <source>6/8 Afro clave</source>
        <translation>Clave afro 6/8</translation>
    </message>
    <message>
        <source>Merengue</source>
        <translation>Merengue</translation>
    </message>
    <message>
        <source>Bossa Nova clave</source>
        <translation>Clave bossa-nova</translation>
    </message>
    <message>
        <source>Samba</source>
        <translation>Samba</translation>
    </message>
    <message>
        <source>Tango</source>
        <translation>Tango</translation>
    </message>
    <message>
        <source>Soleá</source>
        <translation>Soleá</translation>
    </message>
    <message>
        <source>Seguiriya</source>
        <translation>Seguiriya</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>VOL</source>
        <translation>VOL</translation>
    </message>
    <message>
        <source>TEMPO</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>START</source>
        <translation>MARCHE</translation>
    </message>
</context>
<context>
    <name>corvane::ColourBox</name>
    <message>
        <source>Custom...</source>
        <translation>Autre...</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Vert menthe</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Gris moyen</translation>
    </message>
</context>
<context>
    <name>corvane::PracticeOffer</name>
    <message>
        <source>Add to diary</source>
        <translation>Ajouter au journal</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>corvane::PresetTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Diviseur</translation>
    </message>
</context>
<context>
    <name>corvane::TMeterGrid</name>
    <message>
        <source>Rhythm grid</source>
        <translation>Grille du rythme</translation>
    </message>
    <message>
        <source>A column for each cell; the arrow keys move between cells and rows (beat number, accented, normal), choosing what the cell plays</source>
        <translation>Une colonne par case ; les flèches passent d&apos;une case et d&apos;une ligne à l&apos;autre (numéro du temps, accentué, normal) et choisissent ce que joue la case</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmAbout</name>
    <message>
        <source>Made by Corvane Software.</source>
        <translation>Réalisé par Corvane Software.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>version </source>
        <translation>version </translation>
    </message>
    <message>
        <source>About Corvane Metronome</source>
        <translation>À propos de Corvane Metronome</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmAskPresetName</name>
    <message>
        <source>New Preset</source>
        <translation>Nouveau préréglage</translation>
    </message>
    <message>
        <source>Enter new preset name:</source>
        <translation>Nom du nouveau préréglage :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The preset already exists. Replace it?</source>
        <translation>Ce préréglage existe déjà. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmEditPreset</name>
    <message>
        <source>Edit Preset</source>
        <translation>Modifier le préréglage</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>Beat divisor</source>
        <translation>Diviseur du temps</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>2 units</source>
        <translation>2 unités</translation>
    </message>
    <message>
        <source>3 units</source>
        <translation>3 unités</translation>
    </message>
    <message>
        <source>4 units</source>
        <translation>4 unités</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a meter. Write it with X (accent), x (beat) and _ (rest), or as a formula such as 3+2 or 5/2.</source>
        <translation>« %1 » n&apos;est pas une mesure. Écrivez-la avec X (accent), x (temps) et _ (silence), ou sous forme de formule comme 3+2 ou 5/2.</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmExport</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Format du fichier</translation>
    </message>
    <message>
        <source>Windows PCM Wave</source>
        <translation>Windows PCM Wave</translation>
    </message>
    <message>
        <source>MP3 (LAME, 128kb/s)</source>
        <translation>MP3 (LAME, 128 kb/s)</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>One bar (loop-enabled)</source>
        <translation>Une mesure (en boucle)</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Durée (mm:ss)</translation>
    </message>
    <message>
        <source>Time in minutes and seconds</source>
        <translation>Durée en minutes et secondes</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Plus long</translation>
    </message>
    <message>
        <source>Shorter</source>
        <translation>Plus court</translation>
    </message>
    <message>
        <source>Audio info: 44100 Hz, 16 bit</source>
        <translation>Audio : 44100 Hz, 16 bits</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;Windows PCM Wave (*.wav)</source>
        <translation>MP3 (*.mp3);;Windows PCM Wave (*.wav)</translation>
    </message>
    <message>
        <source>Windows PCM Wave (*.wav);;MP3 (*.mp3)</source>
        <translation>Windows PCM Wave (*.wav);;MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The export to &quot;%1&quot; failed.<byte value="xd"/>%2</source>
        <translation>L&apos;export vers « %1 » a échoué.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Morceau</translation>
    </message>
    <message>
        <source>Song: %1</source>
        <translation>Morceau : %1</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmExportProcess</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmFlash</name>
    <message>
        <source>Beat Flasher</source>
        <translation>Flash du temps</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Beat number</source>
        <translation>Numéro du temps</translation>
    </message>
    <message>
        <source>Reset window</source>
        <translation>Réinitialiser la fenêtre</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>You can re-open this window by using Menu-&gt;Beat Flasher.</source>
        <translation>Vous pouvez rouvrir cette fenêtre par Menu-&gt;Flash du temps.</translation>
    </message>
    <message>
        <source>Don&apos;t show me again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmLogDialog</name>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>Gras (Ctrl+B)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Italique (Ctrl+I)</translation>
    </message>
    <message>
        <source>Add today&apos;s date</source>
        <translation>Ajouter la date du jour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; could not be read as rich text. It is shown as plain text; when it is saved, the file as it was is kept beside it, with the date in its name and &quot;.bad&quot; at the end.</source>
        <translation>Le journal « %1 » n&apos;a pas pu être lu comme texte mis en forme. Il est affiché en texte brut ; à l&apos;enregistrement, le fichier tel qu&apos;il était est gardé à côté, avec la date dans son nom et « .bad » à la fin.</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; %2.<byte value="xd"/><byte value="xd"/>It is left as it is, and nothing is written to it.</source>
        <translation>Le journal « %1 » : %2.<byte value="xd"/><byte value="xd"/>Il est laissé tel quel, et rien n&apos;y est écrit.</translation>
    </message>
    <message>
        <source>The diary was changed by another program while it was open here. Both are kept: yours in &quot;%1&quot;, the other one in &quot;%2&quot;, which the diary shows now.</source>
        <translation>Le journal a été modifié par un autre programme pendant qu&apos;il était ouvert ici. Les deux sont gardés : le vôtre dans « %1 », l&apos;autre dans « %2 », que le journal affiche maintenant.</translation>
    </message>
    <message>
        <source>The diary could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Your text is still in the diary window.</source>
        <translation>Le journal n&apos;a pas pu être enregistré :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Votre texte est toujours dans la fenêtre du journal.</translation>
    </message>
    <message>
        <source>The diary&apos;s changes were saved in &quot;%1&quot; instead.</source>
        <translation>Les modifications du journal ont été enregistrées dans « %1 » à la place.</translation>
    </message>
    <message>
        <source>The diary&apos;s changes could not be saved anywhere: not in the data folder, and not as &quot;%1&quot; (%2).<byte value="xd"/><byte value="xd"/>Close the program all the same, and lose them?</source>
        <translation>Les modifications du journal n&apos;ont pu être enregistrées nulle part : ni dans le dossier des données, ni sous « %1 » (%2).<byte value="xd"/><byte value="xd"/>Fermer quand même le programme et les perdre ?</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmMain</name>
    <message>
        <source>Your settings could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The metronome starts with its defaults.</source>
        <translation>Vos réglages n&apos;ont pas pu être lus :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Le métronome démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved in %1 (%2).<byte value="xd"/>The metronome works as usual, but changes made now will be lost when it closes.</source>
        <translation>Vos réglages ne peuvent pas être enregistrés dans %1 (%2).<byte value="xd"/>Le métronome fonctionne comme d&apos;habitude, mais les changements faits maintenant seront perdus à sa fermeture.</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>PRESET</source>
        <translation>PRESET</translation>
    </message>
    <message>
        <source>RHYTHM</source>
        <translation>RYTHME</translation>
    </message>
    <message>
        <source>TAP</source>
        <translation>TAP</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Decibels</source>
        <translation>Décibels</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Tap the tempo</source>
        <translation>Taper le tempo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Subbeats</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>Edit the rhythm</source>
        <translation>Modifier le rythme</translation>
    </message>
    <message>
        <source>Tempo in BPM</source>
        <translation>Tempo en BPM</translation>
    </message>
    <message>
        <source>The required font is missed.<byte value="xd"/>Please, reinstall the application.</source>
        <translation>La police nécessaire est absente.<byte value="xd"/>Veuillez réinstaller l&apos;application.</translation>
    </message>
    <message>
        <source>Sorry, but the DirectSound driver is inaccessible.<byte value="xd"/>Error code: %1<byte value="xd"/><byte value="xd"/>No sound can be produced.<byte value="xd"/><byte value="xd"/>Hint: the Tap and Export features are available.</source>
        <translation>Désolé, le pilote DirectSound est inaccessible.<byte value="xd"/>Code d&apos;erreur : %1<byte value="xd"/><byte value="xd"/>Aucun son ne peut être produit.<byte value="xd"/><byte value="xd"/>Astuce : le Tap et l&apos;export restent disponibles.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>You will be prompted to choose one.</source>
        <translation><byte value="xd"/><byte value="xd"/>Vous serez invité à en choisir un.</translation>
    </message>
    <message>
        <source>The audio file<byte value="xd"/>&quot;%1&quot;<byte value="xd"/>was not found.<byte value="xd"/><byte value="xd"/></source>
        <translation>Le fichier audio<byte value="xd"/>« %1 »<byte value="xd"/>est introuvable.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>You will be prompted to choose one.</source>
        <translation>Vous serez invité à en choisir un.</translation>
    </message>
    <message>
        <source>Would you like to use the default one?</source>
        <translation>Voulez-vous utiliser le son par défaut ?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>TRAINER</source>
        <translation>ENTRAÎN.</translation>
    </message>
    <message>
        <source>GAP</source>
        <translation>COUPURE</translation>
    </message>
    <message>
        <source>METER</source>
        <translation>MESURE</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>DUR.</translation>
    </message>
    <message>
        <source>BEAT</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>FRAMES PER BEAT</source>
        <translation>IMAGES PAR TPS</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>Latin styles</source>
        <translation>Styles latins</translation>
    </message>
    <message>
        <source>Flamenco styles</source>
        <translation>Styles flamencos</translation>
    </message>
    <message>
        <source>Sound Options...</source>
        <translation>Options du son...</translation>
    </message>
    <message>
        <source>Volume Options...</source>
        <translation>Options du volume...</translation>
    </message>
    <message>
        <source>Interface Options...</source>
        <translation>Options de l&apos;interface...</translation>
    </message>
    <message>
        <source>Beat Flasher window</source>
        <translation>Fenêtre du flash</translation>
    </message>
    <message>
        <source>Diary...</source>
        <translation>Journal...</translation>
    </message>
    <message>
        <source>Practice...</source>
        <translation>Entraînement...</translation>
    </message>
    <message>
        <source>Export into WAV/MP3...</source>
        <translation>Exporter en WAV/MP3...</translation>
    </message>
    <message>
        <source>User Manual (PDF)</source>
        <translation>Manuel (PDF)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>The manual could not be opened: no program on this computer opens PDF files.<byte value="xd"/><byte value="xd"/>It is here:<byte value="xd"/>%1</source>
        <translation>Le manuel n&apos;a pas pu être ouvert : aucun programme de cet ordinateur n&apos;ouvre les fichiers PDF.<byte value="xd"/><byte value="xd"/>Il se trouve ici :<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Meter %1</source>
        <translation>Mesure %1</translation>
    </message>
    <message>
        <source>Enter types an exact tempo</source>
        <translation>Entrée : taper un tempo exact</translation>
    </message>
    <message>
        <source>LINK %1</source>
        <translation>LINK %1</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Tempo and beat shared with the Ableton Link programs on the local network</source>
        <translation>Tempo et temps partagés avec les programmes Ableton Link du réseau local</translation>
    </message>
    <message>
        <source>Link Start/Stop Sync</source>
        <translation>Link : départ/arrêt partagés</translation>
    </message>
    <message>
        <source>The Link session plays at %1 BPM, beyond your tempo limits: the metronome plays at %2 BPM in its own time until the session comes back within them.</source>
        <translation>La session Link joue à %1 BPM, hors de vos limites de tempo : le métronome joue à %2 BPM à son propre rythme jusqu&apos;à ce que la session revienne dans ces limites.</translation>
    </message>
    <message>
        <source>MIDI CLOCK</source>
        <translation>HORLOGE MIDI</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>Section %1</translation>
    </message>
    <message>
        <source>%1 · count-in</source>
        <translation>%1 · décompte</translation>
    </message>
    <message>
        <source>%1 · %2/%3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>COUNT-IN</source>
        <translation>DÉCOMPTE</translation>
    </message>
    <message>
        <source>BAR %1</source>
        <translation>MESURE %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Songs...</source>
        <translation>Morceaux...</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmMeter</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Duple</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>Quadruple</source>
        <translation>Quadruple</translation>
    </message>
    <message>
        <source>Triple 3th</source>
        <translation>Triple, 3e</translation>
    </message>
    <message>
        <source>Quadruple 4th</source>
        <translation>Quadruple, 4e</translation>
    </message>
    <message>
        <source>Meter Constructor</source>
        <translation>Constructeur de mesure</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Grouping formula:</source>
        <translation>Groupement :</translation>
    </message>
    <message>
        <source>Beat No.</source>
        <translation>Temps n°</translation>
    </message>
    <message>
        <source>Accented</source>
        <translation>Accentué</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>− beat</source>
        <translation>− temps</translation>
    </message>
    <message>
        <source>+ beat</source>
        <translation>+ temps</translation>
    </message>
    <message>
        <source>Subunits:</source>
        <translation>Sous-unités :</translation>
    </message>
    <message>
        <source>Subunits</source>
        <translation>Sous-unités</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Pages d&apos;options</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Mix with the beat sound</source>
        <translation>Mêler au son du temps</translation>
    </message>
    <message>
        <source>Accented (and subbeat)</source>
        <translation>Accentué (et subdivision)</translation>
    </message>
    <message>
        <source>Normal (and tap)</source>
        <translation>Normal (et tap)</translation>
    </message>
    <message>
        <source>Accented</source>
        <translation>Accent.</translation>
    </message>
    <message>
        <source>Accented volume</source>
        <translation>Volume accentué</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal volume</source>
        <translation>Volume normal</translation>
    </message>
    <message>
        <source>Subbeat</source>
        <translation>Subdiv.</translation>
    </message>
    <message>
        <source>Subbeat volume</source>
        <translation>Volume des subdivisions</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <source>Bell volume</source>
        <translation>Volume de la cloche</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>Bell in complex meters</source>
        <translation>Cloche (mesures composées)</translation>
    </message>
    <message>
        <source>Fadeout after start</source>
        <translation>Fondu après le départ</translation>
    </message>
    <message>
        <source>+6dB boost</source>
        <translation>+6 dB</translation>
    </message>
    <message>
        <source>(requires restart)</source>
        <translation>(au redémarrage)</translation>
    </message>
    <message>
        <source>Flasher fade out</source>
        <translation>Fondu du flash</translation>
    </message>
    <message>
        <source>Flash speed</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>off</source>
        <translation>non</translation>
    </message>
    <message>
        <source>on</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>court</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Downbeat</source>
        <translation>Temps 1</translation>
    </message>
    <message>
        <source>Beat</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Downbeat color</source>
        <translation>Couleur du premier temps</translation>
    </message>
    <message>
        <source>Beat color</source>
        <translation>Couleur des temps</translation>
    </message>
    <message>
        <source>Tap color</source>
        <translation>Couleur du tap</translation>
    </message>
    <message>
        <source>Beat Flasher</source>
        <translation>Flash du temps</translation>
    </message>
    <message>
        <source>Crtl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>+  Space</source>
        <translation>+  Espace</translation>
    </message>
    <message>
        <source>Global start key</source>
        <translation>Touche de départ globale</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tempo range</source>
        <translation>Plage de tempo</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Fractional</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Tap Precision</source>
        <translation>Précision du tap</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Frames per second (FPS)</source>
        <translation>Images par seconde (FPS)</translation>
    </message>
    <message>
        <source>Animator&apos;s mode</source>
        <translation>Mode animation</translation>
    </message>
    <message>
        <source>When this mode is on, the metronome shows Frames Per Beat value in the main window.</source>
        <translation>Quand ce mode est actif, le métronome affiche le nombre d&apos;images par temps dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Output Sound Card</source>
        <translation>Carte son de sortie</translation>
    </message>
    <message>
        <source>Buffer size</source>
        <translation>Taille du tampon</translation>
    </message>
    <message>
        <source>Faster interface response</source>
        <translation>Réponse plus rapide</translation>
    </message>
    <message>
        <source>Less computing power</source>
        <translation>Moins de calcul</translation>
    </message>
    <message>
        <source>Hint: increase the buffer size if you expirience some problems with metronome sound. It may be the case for low-end computers.</source>
        <translation>Astuce : augmentez la taille du tampon si le son du métronome pose problème. Cela peut arriver sur les ordinateurs peu puissants.</translation>
    </message>
    <message>
        <source>Connect JACK to the speakers</source>
        <translation>Relier JACK aux haut-parleurs</translation>
    </message>
    <message>
        <source>The metronome&apos;s port corvane:out goes to the first two playback ports, from the next start.</source>
        <translation>Le port corvane:out du métronome est relié aux deux premiers ports de lecture, au prochain démarrage.</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Suivre</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Diriger</translation>
    </message>
    <message>
        <source>Follow: the metronome starts, stops and keeps its place with JACK&apos;s transport (a recording program&apos;s).
Lead: the same, and the metronome&apos;s start rolls the transport and sets its bars, beats and tempo.</source>
        <translation>Suivre : le métronome démarre, s&apos;arrête et garde sa place avec le transport de JACK (celui d&apos;un programme d&apos;enregistrement).
Diriger : de même, et le départ du métronome lance le transport et en fixe les mesures, les temps et le tempo.</translation>
    </message>
    <message>
        <source>Global start key (unavailable)</source>
        <translation>Touche globale (indisponible)</translation>
    </message>
    <message>
        <source>The desktop does not let the metronome take this key from other programs:
another program holds it, or the session offers no way to.
The key still works in the metronome&apos;s window.</source>
        <translation>Le bureau ne laisse pas le métronome prendre cette touche aux autres programmes :
un autre programme la détient, ou la session n&apos;offre aucun moyen de le faire.
La touche fonctionne toujours dans la fenêtre du métronome.</translation>
    </message>
    <message>
        <source>Please, select sound...</source>
        <translation>Choisissez un son...</translation>
    </message>
    <message>
        <source>Metronome Audio Files (*.wav *.mwav)</source>
        <translation>Fichiers audio du métronome (*.wav *.mwav)</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Sortie par défaut</translation>
    </message>
    <message>
        <source>Start key: %1</source>
        <translation>Touche : %1</translation>
    </message>
    <message>
        <source>The desktop bound this key for the metronome; its own settings change it.</source>
        <translation>Le bureau a attribué cette touche au métronome ; ses propres réglages la changent.</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Start / stop</source>
        <translation>Démarrer / arrêter</translation>
    </message>
    <message>
        <source>Tempo +1</source>
        <translation>Tempo +1</translation>
    </message>
    <message>
        <source>Tempo -1</source>
        <translation>Tempo -1</translation>
    </message>
    <message>
        <source>Tempo +5</source>
        <translation>Tempo +5</translation>
    </message>
    <message>
        <source>Tempo -5</source>
        <translation>Tempo -5</translation>
    </message>
    <message>
        <source>Next preset</source>
        <translation>Préréglage suivant</translation>
    </message>
    <message>
        <source>Previous preset</source>
        <translation>Préréglage précédent</translation>
    </message>
    <message>
        <source>Flasher</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Note %1, channel %2</source>
        <translation>Note %1, canal %2</translation>
    </message>
    <message>
        <source>Controller %1, channel %2</source>
        <translation>Contrôleur %1, canal %2</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Send MIDI clock</source>
        <translation>Envoyer l&apos;horloge MIDI</translation>
    </message>
    <message>
        <source>24 clocks a beat, with Start, Stop and Song Position, on each click&apos;s frame.</source>
        <translation>24 tops par temps, avec Start, Stop et Song Position, sur la trame de chaque clic.</translation>
    </message>
    <message>
        <source>Send the clicks as notes</source>
        <translation>Envoyer les clics en notes</translation>
    </message>
    <message>
        <source>Later than the sound (ms)</source>
        <translation>Après le son (ms)</translation>
    </message>
    <message>
        <source>For a receiver that sounds sooner than the metronome&apos;s own sound.</source>
        <translation>Pour un récepteur qui sonne plus tôt que le son du métronome.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vélocité</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>Note %1</translation>
    </message>
    <message>
        <source>%1 velocity</source>
        <translation>Vélocité %1</translation>
    </message>
    <message>
        <source>Notes (channel 10)</source>
        <translation>Notes (canal 10)</translation>
    </message>
    <message>
        <source>A velocity of 0 sends no note for that click.</source>
        <translation>Une vélocité de 0 n&apos;envoie aucune note pour ce clic.</translation>
    </message>
    <message>
        <source>Follow an incoming MIDI clock</source>
        <translation>Suivre une horloge MIDI entrante</translation>
    </message>
    <message>
        <source>Its tempo, Start, Stop and Song Position; leaves Link.</source>
        <translation>Son tempo, Start, Stop et Song Position ; quitte Link.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Learn %1</source>
        <translation>Apprendre %1</translation>
    </message>
    <message>
        <source>The next note or controller received is bound to this action.</source>
        <translation>La prochaine note ou le prochain contrôleur reçu est lié à cette action.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Effacer %1</translation>
    </message>
    <message>
        <source>Pedals and controllers</source>
        <translation>Pédales et contrôleurs</translation>
    </message>
    <message>
        <source>There is no MIDI here: choose JACK as the output sound card, or load the ALSA sequencer (snd-seq).</source>
        <translation>Pas de MIDI ici : choisissez JACK comme carte son de sortie, ou chargez le séquenceur ALSA (snd-seq).</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>Morceau suivant</translation>
    </message>
    <message>
        <source>Previous song</source>
        <translation>Morceau précédent</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmOrganizePresets</name>
    <message>
        <source>User Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Search name</source>
        <translation>Chercher un nom</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;, and the preset list starts empty.</source>
        <translation>Il a été gardé sous « %1 », et la liste des préréglages repart vide.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it will not be written over.</source>
        <translation>Il n&apos;a pas pu être mis de côté ; il ne sera donc pas écrasé.</translation>
    </message>
    <message>
        <source>The presets file &quot;%1&quot; could not be read:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>Le fichier des préréglages « %1 » n&apos;a pas pu être lu :<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>The presets could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The presets file keeps its previous content.</source>
        <translation>Les préréglages n&apos;ont pas pu être enregistrés :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Le fichier des préréglages garde son contenu précédent.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmPractice</name>
    <message>
        <source> BPM</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source> bar</source>
        <translation> mesure</translation>
    </message>
    <message>
        <source> bars</source>
        <translation> mesures</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Change the tempo by itself, on the first beat of a bar</source>
        <translation>Changer le tempo tout seul, au premier temps d&apos;une mesure</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>mesures</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>then hold the target</source>
        <translation>puis garder la cible</translation>
    </message>
    <message>
        <source>then start over</source>
        <translation>puis recommencer</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>every</source>
        <translation>toutes les</translation>
    </message>
    <message>
        <source>Gap click: play</source>
        <translation>Clic à trous : jouer</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Show muted beats on the display and the flasher</source>
        <translation>Montrer les temps muets à l&apos;écran et sur le flash</translation>
    </message>
    <message>
        <source>then mute</source>
        <translation>puis muet</translation>
    </message>
    <message>
        <source>Mute beats at random:</source>
        <translation>Temps muets au hasard :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>1 bar</source>
        <translation>1 mesure</translation>
    </message>
    <message>
        <source>2 bars</source>
        <translation>2 mesures</translation>
    </message>
    <message>
        <source>Before the rhythm, accents on every beat:</source>
        <translation>Avant le rythme, accent sur chaque temps :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Speed trainer</source>
        <translation>Accélérateur de tempo</translation>
    </message>
    <message>
        <source>Gap and mute</source>
        <translation>Trous et silences</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>Décompte</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmSongs</name>
    <message>
        <source>Songs</source>
        <translation>Morceaux</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>Liste de concert</translation>
    </message>
    <message>
        <source>New song</source>
        <translation>Nouveau morceau</translation>
    </message>
    <message>
        <source>Import tempo map...</source>
        <translation>Importer une carte de tempo...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>New set list...</source>
        <translation>Nouvelle liste...</translation>
    </message>
    <message>
        <source>Delete set list</source>
        <translation>Supprimer la liste</translation>
    </message>
    <message>
        <source>Song to add</source>
        <translation>Morceau à ajouter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Count-in bars</source>
        <translation>Mesures de décompte</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>End tempo</source>
        <translation>Tempo final</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampe</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Beat cells</source>
        <translation>Cellules par temps</translation>
    </message>
    <message>
        <source>Subbeats</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>Volume %</source>
        <translation>Volume %</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Ajouter une section</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Remove section</source>
        <translation>Retirer la section</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Play from section</source>
        <translation>Jouer depuis la section</translation>
    </message>
    <message>
        <source>Go on to the next song</source>
        <translation>Enchaîner le morceau suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Count-in bars:</source>
        <translation>&amp;Mesures de décompte :</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;, and the song list starts empty.</source>
        <translation>Il a été conservé sous « %1 », et la liste des morceaux commence vide.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it will not be written over.</source>
        <translation>Il n&apos;a pas pu être mis de côté ; il ne sera donc pas écrasé.</translation>
    </message>
    <message>
        <source>The songs file &quot;%1&quot; could not be read:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>Le fichier des morceaux « %1 » n’a pas pu être lu :<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>All songs</source>
        <translation>Tous les morceaux</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (manquant)</translation>
    </message>
    <message>
        <source>Remove from set list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Delete song</source>
        <translation>Supprimer le morceau</translation>
    </message>
    <message>
        <source>each beat</source>
        <translation>à chaque temps</translation>
    </message>
    <message>
        <source>each bar</source>
        <translation>à chaque mesure</translation>
    </message>
    <message>
        <source>A song needs a name.</source>
        <translation>Un morceau doit avoir un nom.</translation>
    </message>
    <message>
        <source>Section %1: </source>
        <translation>Section %1 : </translation>
    </message>
    <message>
        <source>the bars, tempos and volume are numbers.</source>
        <translation>les mesures, les tempos et le volume sont des nombres.</translation>
    </message>
    <message>
        <source>the meter &quot;%1&quot; is neither cells (X, x, _) nor a formula such as 3+2.</source>
        <translation>la mesure « %1 » n’est ni des cellules (X, x, _) ni une formule comme 3+2.</translation>
    </message>
    <message>
        <source>There is a song named &quot;%1&quot; already.</source>
        <translation>Un morceau nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>The songs could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The songs file keeps its previous content.</source>
        <translation>Les morceaux n’ont pas pu être enregistrés :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Le fichier des morceaux garde son contenu précédent.</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Couplet</translation>
    </message>
    <message>
        <source>Song %1</source>
        <translation>Morceau %1</translation>
    </message>
    <message>
        <source>Tempo maps (*.txt *.map);;All files (*)</source>
        <translation>Cartes de tempo (*.txt *.map);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import a tempo map</source>
        <translation>Importer une carte de tempo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>« %1 » n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importé</translation>
    </message>
    <message>
        <source>Delete the song &quot;%1&quot;?</source>
        <translation>Supprimer le morceau « %1 » ?</translation>
    </message>
    <message>
        <source>New set list</source>
        <translation>Nouvelle liste de concert</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Gig</source>
        <translation>Concert</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>No song</source>
        <translation>Aucun morceau</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmTipOfTheDay</name>
    <message>
        <source>Corvane Metronome - Tip Of The Day</source>
        <translation>Corvane Metronome - Astuce du jour</translation>
    </message>
    <message>
        <source>Show On Startup</source>
        <translation>Au démarrage</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tip %1</source>
        <translation>Astuce %1</translation>
    </message>
</context>
</TS>
