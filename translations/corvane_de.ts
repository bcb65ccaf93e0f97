<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Metronome</name>
    <message>
        <source>The device has not been initialized. No sound.</source>
        <translation>Das Gerät wurde nicht eingerichtet. Kein Ton.</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <source>Practised %1 min at %2 BPM.</source>
        <translation>%1 Min. geübt bei %2 BPM.</translation>
    </message>
    <message>
        <source>%1, %2 min, %3 BPM</source>
        <translation>%1, %2 Min., %3 BPM</translation>
    </message>
</context>
<context>
    <name>RhythmCommands</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Duple</source>
        <translation>Zweifach</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Dreifach</translation>
    </message>
    <message>
        <source>Quadruple</source>
        <translation>Vierfach</translation>
    </message>
    <message>
        <source>Quintuple</source>
        <translation>Fünffach</translation>
    </message>
    <message>
        <source>Sextuple</source>
        <translation>Sechsfach</translation>
    </message>
    <message>
        <source>Septuple</source>
        <translation>Siebenfach</translation>
    </message>
    <message>
        <source>Triple 3th</source>
        <translation>Dreifach, 3.</translation>
    </message>
    <message>
        <source>Quadruple 4th</source>
        <translation>Vierfach, 4.</translation>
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
        <translation>6/8 Afro-Clave</translation>
    </message>
    <message>
        <source>Merengue</source>
        <translation>Merengue</translation>
    </message>
    <message>
        <source>Bossa Nova clave</source>
        <translation>Bossa-Nova-Clave</translation>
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
        <translation>STOPP</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
</context>
<context>
    <name>corvane::ColourBox</name>
    <message>
        <source>Custom...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Weinrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Mintgrün</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Mittelgrau</translation>
    </message>
</context>
<context>
    <name>corvane::PracticeOffer</name>
    <message>
        <source>Add to diary</source>
        <translation>Ins Tagebuch</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>corvane::PresetTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Unterteilungen</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Teiler</translation>
    </message>
</context>
<context>
    <name>corvane::TMeterGrid</name>
    <message>
        <source>Rhythm grid</source>
        <translation>Rhythmusraster</translation>
    </message>
    <message>
        <source>A column for each cell; the arrow keys move between cells and rows (beat number, accented, normal), choosing what the cell plays</source>
        <translation>Eine Spalte je Zelle; die Pfeiltasten wechseln zwischen Zellen und Zeilen (Schlagnummer, betont, normal) und wählen, was die Zelle spielt</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmAbout</name>
    <message>
        <source>Made by Corvane Software.</source>
        <translation>Von Corvane Software.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>About Corvane Metronome</source>
        <translation>Über Corvane Metronome</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmAskPresetName</name>
    <message>
        <source>New Preset</source>
        <translation>Neues Preset</translation>
    </message>
    <message>
        <source>Enter new preset name:</source>
        <translation>Name des neuen Presets:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The preset already exists. Replace it?</source>
        <translation>Das Preset gibt es schon. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmEditPreset</name>
    <message>
        <source>Edit Preset</source>
        <translation>Preset bearbeiten</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Unterteilungen</translation>
    </message>
    <message>
        <source>Beat divisor</source>
        <translation>Schlagteiler</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>2 units</source>
        <translation>2 Einheiten</translation>
    </message>
    <message>
        <source>3 units</source>
        <translation>3 Einheiten</translation>
    </message>
    <message>
        <source>4 units</source>
        <translation>4 Einheiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a meter. Write it with X (accent), x (beat) and _ (rest), or as a formula such as 3+2 or 5/2.</source>
        <translation>„%1“ ist kein Takt. Schreiben Sie ihn mit X (betont), x (Schlag) und _ (Pause) oder als Formel wie 3+2 oder 5/2.</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmExport</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Dateiformat</translation>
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
        <translation>Dauer</translation>
    </message>
    <message>
        <source>One bar (loop-enabled)</source>
        <translation>Ein Takt (als Schleife)</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Takte</translation>
    </message>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Zeit (mm:ss)</translation>
    </message>
    <message>
        <source>Time in minutes and seconds</source>
        <translation>Zeit in Minuten und Sekunden</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Länger</translation>
    </message>
    <message>
        <source>Shorter</source>
        <translation>Kürzer</translation>
    </message>
    <message>
        <source>Audio info: 44100 Hz, 16 bit</source>
        <translation>Audio: 44100 Hz, 16 Bit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>%1 gibt es schon.<byte value="xd"/>Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>The export to &quot;%1&quot; failed.<byte value="xd"/>%2</source>
        <translation>Der Export nach „%1“ ist fehlgeschlagen.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Song</translation>
    </message>
    <message>
        <source>Song: %1</source>
        <translation>Song: %1</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmExportProcess</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmFlash</name>
    <message>
        <source>Beat Flasher</source>
        <translation>Blinklicht</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Beat number</source>
        <translation>Schlagnummer</translation>
    </message>
    <message>
        <source>Reset window</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>You can re-open this window by using Menu-&gt;Beat Flasher.</source>
        <translation>Sie können dieses Fenster über Menü-&gt;Blinklicht wieder öffnen.</translation>
    </message>
    <message>
        <source>Don&apos;t show me again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmLogDialog</name>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>Fett (Strg+B)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Kursiv (Strg+I)</translation>
    </message>
    <message>
        <source>Add today&apos;s date</source>
        <translation>Heutiges Datum einfügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; could not be read as rich text. It is shown as plain text; when it is saved, the file as it was is kept beside it, with the date in its name and &quot;.bad&quot; at the end.</source>
        <translation>Das Tagebuch „%1“ konnte nicht als formatierter Text gelesen werden. Es wird als reiner Text gezeigt; beim Speichern bleibt die bisherige Datei daneben erhalten, mit dem Datum im Namen und „.bad“ am Ende.</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; %2.<byte value="xd"/><byte value="xd"/>It is left as it is, and nothing is written to it.</source>
        <translation>Das Tagebuch „%1“: %2.<byte value="xd"/><byte value="xd"/>Es bleibt, wie es ist; nichts wird hineingeschrieben.</translation>
    </message>
    <message>
        <source>The diary was changed by another program while it was open here. Both are kept: yours in &quot;%1&quot;, the other one in &quot;%2&quot;, which the diary shows now.</source>
        <translation>Das Tagebuch wurde von einem anderen Programm geändert, während es hier offen war. Beide Fassungen bleiben erhalten: Ihre in „%1“, die andere in „%2“, die das Tagebuch jetzt zeigt.</translation>
    </message>
    <message>
        <source>The diary could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Your text is still in the diary window.</source>
        <translation>Das Tagebuch konnte nicht gespeichert werden:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Ihr Text steht noch im Tagebuchfenster.</translation>
    </message>
    <message>
        <source>The diary&apos;s changes were saved in &quot;%1&quot; instead.</source>
        <translation>Die Änderungen am Tagebuch wurden stattdessen in „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The diary&apos;s changes could not be saved anywhere: not in the data folder, and not as &quot;%1&quot; (%2).<byte value="xd"/><byte value="xd"/>Close the program all the same, and lose them?</source>
        <translation>Die Änderungen am Tagebuch konnten nirgends gespeichert werden: nicht im Datenordner und nicht als „%1“ (%2).<byte value="xd"/><byte value="xd"/>Das Programm trotzdem schließen und sie verlieren?</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmMain</name>
    <message>
        <source>Your settings could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The metronome starts with its defaults.</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Das Metronom startet mit seinen Grundeinstellungen.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved in %1 (%2).<byte value="xd"/>The metronome works as usual, but changes made now will be lost when it closes.</source>
        <translation>Ihre Einstellungen können nicht in %1 gespeichert werden (%2).<byte value="xd"/>Das Metronom arbeitet wie gewohnt, aber Änderungen gehen beim Schließen verloren.</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>PRESET</source>
        <translation>PRESET</translation>
    </message>
    <message>
        <source>RHYTHM</source>
        <translation>RHYTHM.</translation>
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
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Decibels</source>
        <translation>Dezibel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Tap the tempo</source>
        <translation>Tempo tippen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rhythmus</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Subbeats</source>
        <translation>Unterschläge</translation>
    </message>
    <message>
        <source>Edit the rhythm</source>
        <translation>Rhythmus bearbeiten</translation>
    </message>
    <message>
        <source>Tempo in BPM</source>
        <translation>Tempo in BPM</translation>
    </message>
    <message>
        <source>The required font is missed.<byte value="xd"/>Please, reinstall the application.</source>
        <translation>Die benötigte Schrift fehlt.<byte value="xd"/>Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Sorry, but the DirectSound driver is inaccessible.<byte value="xd"/>Error code: %1<byte value="xd"/><byte value="xd"/>No sound can be produced.<byte value="xd"/><byte value="xd"/>Hint: the Tap and Export features are available.</source>
        <translation>Leider ist der DirectSound-Treiber nicht erreichbar.<byte value="xd"/>Fehlercode: %1<byte value="xd"/><byte value="xd"/>Es kann kein Ton erzeugt werden.<byte value="xd"/><byte value="xd"/>Tipp: Tap und Export stehen zur Verfügung.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>You will be prompted to choose one.</source>
        <translation><byte value="xd"/><byte value="xd"/>Sie werden gebeten, einen auszuwählen.</translation>
    </message>
    <message>
        <source>The audio file<byte value="xd"/>&quot;%1&quot;<byte value="xd"/>was not found.<byte value="xd"/><byte value="xd"/></source>
        <translation>Die Audiodatei<byte value="xd"/>„%1“<byte value="xd"/>wurde nicht gefunden.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>You will be prompted to choose one.</source>
        <translation>Sie werden gebeten, eine auszuwählen.</translation>
    </message>
    <message>
        <source>Would you like to use the default one?</source>
        <translation>Möchten Sie den Standardklang verwenden?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>TRAINER</source>
        <translation>TRAINER</translation>
    </message>
    <message>
        <source>GAP</source>
        <translation>LÜCKE</translation>
    </message>
    <message>
        <source>METER</source>
        <translation>TAKT</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>BEAT</source>
        <translation>BEAT</translation>
    </message>
    <message>
        <source>FRAMES PER BEAT</source>
        <translation>BILDER PRO BEAT</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Schläge</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Unterteilungen</translation>
    </message>
    <message>
        <source>Latin styles</source>
        <translation>Lateinamerikanisch</translation>
    </message>
    <message>
        <source>Flamenco styles</source>
        <translation>Flamenco</translation>
    </message>
    <message>
        <source>Sound Options...</source>
        <translation>Klang-Optionen...</translation>
    </message>
    <message>
        <source>Volume Options...</source>
        <translation>Lautstärke-Optionen...</translation>
    </message>
    <message>
        <source>Interface Options...</source>
        <translation>Oberflächen-Optionen...</translation>
    </message>
    <message>
        <source>Beat Flasher window</source>
        <translation>Blinklicht-Fenster</translation>
    </message>
    <message>
        <source>Diary...</source>
        <translation>Tagebuch...</translation>
    </message>
    <message>
        <source>Practice...</source>
        <translation>Üben...</translation>
    </message>
    <message>
        <source>Export into WAV/MP3...</source>
        <translation>Als WAV/MP3 exportieren...</translation>
    </message>
    <message>
        <source>User Manual (PDF)</source>
        <translation>Handbuch (PDF)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>The manual could not be opened: no program on this computer opens PDF files.<byte value="xd"/><byte value="xd"/>It is here:<byte value="xd"/>%1</source>
        <translation>Das Handbuch konnte nicht geöffnet werden: Kein Programm auf diesem Computer öffnet PDF-Dateien.<byte value="xd"/><byte value="xd"/>Es liegt hier:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Meter %1</source>
        <translation>Takt %1</translation>
    </message>
    <message>
        <source>Enter types an exact tempo</source>
        <translation>Eingabe: ein genaues Tempo eintippen</translation>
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
        <translation>Tempo und Schlag mit den Ableton-Link-Programmen im lokalen Netz geteilt</translation>
    </message>
    <message>
        <source>Link Start/Stop Sync</source>
        <translation>Link: Start/Stopp gemeinsam</translation>
    </message>
    <message>
        <source>The Link session plays at %1 BPM, beyond your tempo limits: the metronome plays at %2 BPM in its own time until the session comes back within them.</source>
        <translation>Die Link-Sitzung spielt mit %1 BPM, außerhalb Ihrer Tempogrenzen: Das Metronom spielt mit %2 BPM in eigenem Takt, bis die Sitzung wieder innerhalb der Grenzen liegt.</translation>
    </message>
    <message>
        <source>MIDI CLOCK</source>
        <translation>MIDI-TAKT</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>Abschnitt %1</translation>
    </message>
    <message>
        <source>%1 · count-in</source>
        <translation>%1 · Einzähler</translation>
    </message>
    <message>
        <source>%1 · %2/%3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>COUNT-IN</source>
        <translation>EINZÄHLER</translation>
    </message>
    <message>
        <source>BAR %1</source>
        <translation>TAKT %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Songs...</source>
        <translation>Songs...</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmMeter</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Duple</source>
        <translation>Zweifach</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Dreifach</translation>
    </message>
    <message>
        <source>Quadruple</source>
        <translation>Vierfach</translation>
    </message>
    <message>
        <source>Triple 3th</source>
        <translation>Dreifach, 3.</translation>
    </message>
    <message>
        <source>Quadruple 4th</source>
        <translation>Vierfach, 4.</translation>
    </message>
    <message>
        <source>Meter Constructor</source>
        <translation>Takt-Baukasten</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Grouping formula:</source>
        <translation>Gruppierung:</translation>
    </message>
    <message>
        <source>Beat No.</source>
        <translation>Schlag Nr.</translation>
    </message>
    <message>
        <source>Accented</source>
        <translation>Betont</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>− beat</source>
        <translation>− Schlag</translation>
    </message>
    <message>
        <source>+ beat</source>
        <translation>+ Schlag</translation>
    </message>
    <message>
        <source>Subunits:</source>
        <translation>Untereinheiten:</translation>
    </message>
    <message>
        <source>Subunits</source>
        <translation>Untereinheiten</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Unterteilungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Optionsseiten</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Mix with the beat sound</source>
        <translation>Mit dem Schlagklang mischen</translation>
    </message>
    <message>
        <source>Accented (and subbeat)</source>
        <translation>Betont (und Unterschlag)</translation>
    </message>
    <message>
        <source>Normal (and tap)</source>
        <translation>Normal (und Tap)</translation>
    </message>
    <message>
        <source>Accented</source>
        <translation>Betont</translation>
    </message>
    <message>
        <source>Accented volume</source>
        <translation>Lautstärke betont</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal volume</source>
        <translation>Lautstärke normal</translation>
    </message>
    <message>
        <source>Subbeat</source>
        <translation>Subbeat</translation>
    </message>
    <message>
        <source>Subbeat volume</source>
        <translation>Lautstärke Unterschlag</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Bell volume</source>
        <translation>Lautstärke Glocke</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Bell in complex meters</source>
        <translation>Glocke in Mischtakten</translation>
    </message>
    <message>
        <source>Fadeout after start</source>
        <translation>Ausblenden nach dem Start</translation>
    </message>
    <message>
        <source>+6dB boost</source>
        <translation>+6 dB lauter</translation>
    </message>
    <message>
        <source>(requires restart)</source>
        <translation>(nach Neustart)</translation>
    </message>
    <message>
        <source>Flasher fade out</source>
        <translation>Blinklicht ausblenden</translation>
    </message>
    <message>
        <source>Flash speed</source>
        <translation>Blinkdauer</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Ausklang</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Downbeat</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Beat</source>
        <translation>Schlag</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Downbeat color</source>
        <translation>Farbe der Eins</translation>
    </message>
    <message>
        <source>Beat color</source>
        <translation>Farbe der Schläge</translation>
    </message>
    <message>
        <source>Tap color</source>
        <translation>Farbe beim Tap</translation>
    </message>
    <message>
        <source>Beat Flasher</source>
        <translation>Blinklicht</translation>
    </message>
    <message>
        <source>Crtl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>+  Space</source>
        <translation>+  Leertaste</translation>
    </message>
    <message>
        <source>Global start key</source>
        <translation>Globale Starttaste</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tempo range</source>
        <translation>Tempobereich</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganzzahlig</translation>
    </message>
    <message>
        <source>Fractional</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Tap Precision</source>
        <translation>Tap-Genauigkeit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Frames per second (FPS)</source>
        <translation>Bilder pro Sekunde (FPS)</translation>
    </message>
    <message>
        <source>Animator&apos;s mode</source>
        <translation>Animationsmodus</translation>
    </message>
    <message>
        <source>When this mode is on, the metronome shows Frames Per Beat value in the main window.</source>
        <translation>Ist dieser Modus an, zeigt das Metronom im Hauptfenster die Bilder pro Schlag.</translation>
    </message>
    <message>
        <source>Output Sound Card</source>
        <translation>Ausgabe-Soundkarte</translation>
    </message>
    <message>
        <source>Buffer size</source>
        <translation>Puffergröße</translation>
    </message>
    <message>
        <source>Faster interface response</source>
        <translation>Schnellere Reaktion</translation>
    </message>
    <message>
        <source>Less computing power</source>
        <translation>Weniger Rechenlast</translation>
    </message>
    <message>
        <source>Hint: increase the buffer size if you expirience some problems with metronome sound. It may be the case for low-end computers.</source>
        <translation>Tipp: Vergrößern Sie den Puffer, wenn der Klang des Metronoms Aussetzer hat. Das kann auf schwachen Computern vorkommen.</translation>
    </message>
    <message>
        <source>Connect JACK to the speakers</source>
        <translation>JACK mit den Lautsprechern verbinden</translation>
    </message>
    <message>
        <source>The metronome&apos;s port corvane:out goes to the first two playback ports, from the next start.</source>
        <translation>Der Port corvane:out des Metronoms wird ab dem nächsten Start mit den ersten beiden Wiedergabe-Ports verbunden.</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Führen</translation>
    </message>
    <message>
        <source>Follow: the metronome starts, stops and keeps its place with JACK&apos;s transport (a recording program&apos;s).
Lead: the same, and the metronome&apos;s start rolls the transport and sets its bars, beats and tempo.</source>
        <translation>Folgen: Das Metronom startet, stoppt und hält seine Stelle mit dem JACK-Transport (dem eines Aufnahmeprogramms).
Führen: ebenso, und der Start des Metronoms startet den Transport und gibt Takte, Schläge und Tempo vor.</translation>
    </message>
    <message>
        <source>Global start key (unavailable)</source>
        <translation>Starttaste (nicht verfügbar)</translation>
    </message>
    <message>
        <source>The desktop does not let the metronome take this key from other programs:
another program holds it, or the session offers no way to.
The key still works in the metronome&apos;s window.</source>
        <translation>Die Arbeitsumgebung überlässt dem Metronom diese Taste nicht für andere Programme:
ein anderes Programm belegt sie, oder die Sitzung bietet keinen Weg dazu.
Im Fenster des Metronoms wirkt die Taste weiterhin.</translation>
    </message>
    <message>
        <source>Please, select sound...</source>
        <translation>Bitte Klang wählen...</translation>
    </message>
    <message>
        <source>Metronome Audio Files (*.wav *.mwav)</source>
        <translation>Metronom-Audiodateien (*.wav *.mwav)</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Start key: %1</source>
        <translation>Starttaste: %1</translation>
    </message>
    <message>
        <source>The desktop bound this key for the metronome; its own settings change it.</source>
        <translation>Die Arbeitsumgebung hat diese Taste für das Metronom belegt; in ihren Einstellungen lässt sie sich ändern.</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Start / stop</source>
        <translation>Start / Stopp</translation>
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
        <translation>Nächste Vorgabe</translation>
    </message>
    <message>
        <source>Previous preset</source>
        <translation>Vorige Vorgabe</translation>
    </message>
    <message>
        <source>Flasher</source>
        <translation>Blinker</translation>
    </message>
    <message>
        <source>Note %1, channel %2</source>
        <translation>Note %1, Kanal %2</translation>
    </message>
    <message>
        <source>Controller %1, channel %2</source>
        <translation>Controller %1, Kanal %2</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Send MIDI clock</source>
        <translation>MIDI-Takt senden</translation>
    </message>
    <message>
        <source>24 clocks a beat, with Start, Stop and Song Position, on each click&apos;s frame.</source>
        <translation>24 Takte je Schlag, mit Start, Stop und Song Position, auf dem Frame jedes Klicks.</translation>
    </message>
    <message>
        <source>Send the clicks as notes</source>
        <translation>Klicks als Noten senden</translation>
    </message>
    <message>
        <source>Later than the sound (ms)</source>
        <translation>Später als der Klang (ms)</translation>
    </message>
    <message>
        <source>For a receiver that sounds sooner than the metronome&apos;s own sound.</source>
        <translation>Für ein Gerät, das früher klingt als das Metronom selbst.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Anschlag</translation>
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
        <translation>Anschlag %1</translation>
    </message>
    <message>
        <source>Notes (channel 10)</source>
        <translation>Noten (Kanal 10)</translation>
    </message>
    <message>
        <source>A velocity of 0 sends no note for that click.</source>
        <translation>Anschlag 0 sendet für diesen Klick keine Note.</translation>
    </message>
    <message>
        <source>Follow an incoming MIDI clock</source>
        <translation>Eingehendem MIDI-Takt folgen</translation>
    </message>
    <message>
        <source>Its tempo, Start, Stop and Song Position; leaves Link.</source>
        <translation>Sein Tempo, Start, Stop und Song Position; verlässt Link.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Learn %1</source>
        <translation>%1 lernen</translation>
    </message>
    <message>
        <source>The next note or controller received is bound to this action.</source>
        <translation>Die nächste empfangene Note oder der nächste Controller wird dieser Aktion zugeordnet.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Pedals and controllers</source>
        <translation>Pedale und Controller</translation>
    </message>
    <message>
        <source>There is no MIDI here: choose JACK as the output sound card, or load the ALSA sequencer (snd-seq).</source>
        <translation>Hier gibt es kein MIDI: JACK als Ausgabe-Soundkarte wählen oder den ALSA-Sequencer (snd-seq) laden.</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>Nächster Song</translation>
    </message>
    <message>
        <source>Previous song</source>
        <translation>Voriger Song</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmOrganizePresets</name>
    <message>
        <source>User Presets</source>
        <translation>Eigene Presets</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Search name</source>
        <translation>Name suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;, and the preset list starts empty.</source>
        <translation>Sie wurde als „%1“ aufbewahrt, und die Presetliste beginnt leer.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it will not be written over.</source>
        <translation>Sie konnte nicht beiseitegelegt werden und wird deshalb nicht überschrieben.</translation>
    </message>
    <message>
        <source>The presets file &quot;%1&quot; could not be read:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>Die Presetdatei „%1“ konnte nicht gelesen werden:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>The presets could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The presets file keeps its previous content.</source>
        <translation>Die Presets konnten nicht gespeichert werden:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Die Presetdatei behält ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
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
        <translation> Takt</translation>
    </message>
    <message>
        <source> bars</source>
        <translation> Takte</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Change the tempo by itself, on the first beat of a bar</source>
        <translation>Tempo selbst ändern, auf der Eins eines Takts</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>Takte</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>then hold the target</source>
        <translation>dann das Ziel halten</translation>
    </message>
    <message>
        <source>then start over</source>
        <translation>dann von vorn</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>every</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Gap click: play</source>
        <translation>Lückenklick: spielen</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Show muted beats on the display and the flasher</source>
        <translation>Stumme Schläge auf Anzeige und Blinklicht zeigen</translation>
    </message>
    <message>
        <source>then mute</source>
        <translation>dann stumm</translation>
    </message>
    <message>
        <source>Mute beats at random:</source>
        <translation>Schläge zufällig stumm:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>1 bar</source>
        <translation>1 Takt</translation>
    </message>
    <message>
        <source>2 bars</source>
        <translation>2 Takte</translation>
    </message>
    <message>
        <source>Before the rhythm, accents on every beat:</source>
        <translation>Vor dem Rhythmus, Akzent auf jedem Schlag:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Speed trainer</source>
        <translation>Tempotrainer</translation>
    </message>
    <message>
        <source>Gap and mute</source>
        <translation>Lücken und Stummschalten</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>Vorzähler</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmSongs</name>
    <message>
        <source>Songs</source>
        <translation>Songs</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>Setlist</translation>
    </message>
    <message>
        <source>New song</source>
        <translation>Neuer Song</translation>
    </message>
    <message>
        <source>Import tempo map...</source>
        <translation>Tempo-Map importieren...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>New set list...</source>
        <translation>Neue Setlist...</translation>
    </message>
    <message>
        <source>Delete set list</source>
        <translation>Setlist löschen</translation>
    </message>
    <message>
        <source>Song to add</source>
        <translation>Hinzuzufügender Song</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Count-in bars</source>
        <translation>Einzähltakte</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Takte</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>End tempo</source>
        <translation>Endtempo</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Beat cells</source>
        <translation>Zellen je Schlag</translation>
    </message>
    <message>
        <source>Subbeats</source>
        <translation>Unterschläge</translation>
    </message>
    <message>
        <source>Volume %</source>
        <translation>Lautstärke %</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Abschnitt hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Remove section</source>
        <translation>Abschnitt entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play from section</source>
        <translation>Ab Abschnitt abspielen</translation>
    </message>
    <message>
        <source>Go on to the next song</source>
        <translation>Danach den nächsten Song</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Count-in bars:</source>
        <translation>&amp;Einzähltakte:</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;, and the song list starts empty.</source>
        <translation>Sie wurde als „%1“ aufbewahrt, und die Songliste beginnt leer.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it will not be written over.</source>
        <translation>Sie konnte nicht beiseitegelegt werden und wird deshalb nicht überschrieben.</translation>
    </message>
    <message>
        <source>The songs file &quot;%1&quot; could not be read:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>Die Songdatei „%1“ konnte nicht gelesen werden:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>All songs</source>
        <translation>Alle Songs</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>Remove from set list</source>
        <translation>Aus der Setlist entfernen</translation>
    </message>
    <message>
        <source>Delete song</source>
        <translation>Song löschen</translation>
    </message>
    <message>
        <source>each beat</source>
        <translation>je Schlag</translation>
    </message>
    <message>
        <source>each bar</source>
        <translation>je Takt</translation>
    </message>
    <message>
        <source>A song needs a name.</source>
        <translation>Ein Song braucht einen Namen.</translation>
    </message>
    <message>
        <source>Section %1: </source>
        <translation>Abschnitt %1: </translation>
    </message>
    <message>
        <source>the bars, tempos and volume are numbers.</source>
        <translation>Takte, Tempi und Lautstärke sind Zahlen.</translation>
    </message>
    <message>
        <source>the meter &quot;%1&quot; is neither cells (X, x, _) nor a formula such as 3+2.</source>
        <translation>der Takt „%1“ ist weder Zellen (X, x, _) noch eine Formel wie 3+2.</translation>
    </message>
    <message>
        <source>There is a song named &quot;%1&quot; already.</source>
        <translation>Es gibt schon einen Song namens „%1“.</translation>
    </message>
    <message>
        <source>The songs could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The songs file keeps its previous content.</source>
        <translation>Die Songs konnten nicht gespeichert werden:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Die Songdatei behält ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Strophe</translation>
    </message>
    <message>
        <source>Song %1</source>
        <translation>Song %1</translation>
    </message>
    <message>
        <source>Tempo maps (*.txt *.map);;All files (*)</source>
        <translation>Tempo-Maps (*.txt *.map);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import a tempo map</source>
        <translation>Tempo-Map importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>Delete the song &quot;%1&quot;?</source>
        <translation>Den Song „%1“ löschen?</translation>
    </message>
    <message>
        <source>New set list</source>
        <translation>Neue Setlist</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gig</source>
        <translation>Auftritt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>No song</source>
        <translation>Kein Song</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmTipOfTheDay</name>
    <message>
        <source>Corvane Metronome - Tip Of The Day</source>
        <translation>Corvane Metronome - Tipp des Tages</translation>
    </message>
    <message>
        <source>Show On Startup</source>
        <translation>Beim Start</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tip %1</source>
        <translation>Tipp %1</translation>
    </message>
</context>
</TS>
