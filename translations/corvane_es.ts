<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Metronome</name>
    <message>
        <source>The device has not been initialized. No sound.</source>
        <translation>El dispositivo no se ha inicializado. Sin sonido.</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <source>Practised %1 min at %2 BPM.</source>
        <translation>%1 min de práctica a %2 BPM.</translation>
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
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Duple</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>Quadruple</source>
        <translation>Cuádruple</translation>
    </message>
    <message>
        <source>Quintuple</source>
        <translation>Quíntuple</translation>
    </message>
    <message>
        <source>Sextuple</source>
        <translation>Séxtuple</translation>
    </message>
    <message>
        <source>Septuple</source>
        <translation>Séptuple</translation>
    </message>
    <message>
        <source>Triple 3th</source>
        <translation>Triple, 3.º</translation>
    </message>
    <message>
        <source>Quadruple 4th</source>
        <translation>Cuádruple, 4.º</translation>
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
        <translation>Clave de bossa nova</translation>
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
        <translation>PARAR</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
</context>
<context>
    <name>corvane::ColourBox</name>
    <message>
        <source>Custom...</source>
        <translation>Otro...</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Verde menta</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crema</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Gris medio</translation>
    </message>
</context>
<context>
    <name>corvane::PracticeOffer</name>
    <message>
        <source>Add to diary</source>
        <translation>Añadir al diario</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>corvane::PresetTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisiones</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
</context>
<context>
    <name>corvane::TMeterGrid</name>
    <message>
        <source>Rhythm grid</source>
        <translation>Cuadrícula del ritmo</translation>
    </message>
    <message>
        <source>A column for each cell; the arrow keys move between cells and rows (beat number, accented, normal), choosing what the cell plays</source>
        <translation>Una columna por celda; las flechas pasan de una celda y una fila a otra (número de pulso, acentuado, normal) y eligen lo que suena en la celda</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmAbout</name>
    <message>
        <source>Made by Corvane Software.</source>
        <translation>Hecho por Corvane Software.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>version </source>
        <translation>versión </translation>
    </message>
    <message>
        <source>About Corvane Metronome</source>
        <translation>Acerca de Corvane Metronome</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmAskPresetName</name>
    <message>
        <source>New Preset</source>
        <translation>Nuevo preajuste</translation>
    </message>
    <message>
        <source>Enter new preset name:</source>
        <translation>Nombre del nuevo preajuste:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The preset already exists. Replace it?</source>
        <translation>El preajuste ya existe. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmEditPreset</name>
    <message>
        <source>Edit Preset</source>
        <translation>Editar preajuste</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisiones</translation>
    </message>
    <message>
        <source>Beat divisor</source>
        <translation>Divisor del pulso</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>2 units</source>
        <translation>2 unidades</translation>
    </message>
    <message>
        <source>3 units</source>
        <translation>3 unidades</translation>
    </message>
    <message>
        <source>4 units</source>
        <translation>4 unidades</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a meter. Write it with X (accent), x (beat) and _ (rest), or as a formula such as 3+2 or 5/2.</source>
        <translation>«%1» no es un compás. Escríbalo con X (acento), x (pulso) y _ (silencio), o como una fórmula como 3+2 o 5/2.</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmExport</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato de archivo</translation>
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
        <translation>Duración</translation>
    </message>
    <message>
        <source>One bar (loop-enabled)</source>
        <translation>Un compás (en bucle)</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Compases</translation>
    </message>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Tiempo (mm:ss)</translation>
    </message>
    <message>
        <source>Time in minutes and seconds</source>
        <translation>Tiempo en minutos y segundos</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Más largo</translation>
    </message>
    <message>
        <source>Shorter</source>
        <translation>Más corto</translation>
    </message>
    <message>
        <source>Audio info: 44100 Hz, 16 bit</source>
        <translation>Audio: 44100 Hz, 16 bits</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>%1 ya existe.<byte value="xd"/>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The export to &quot;%1&quot; failed.<byte value="xd"/>%2</source>
        <translation>La exportación a «%1» ha fallado.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Canción</translation>
    </message>
    <message>
        <source>Song: %1</source>
        <translation>Canción: %1</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmExportProcess</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmFlash</name>
    <message>
        <source>Beat Flasher</source>
        <translation>Destello del pulso</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Beat number</source>
        <translation>Número de pulso</translation>
    </message>
    <message>
        <source>Reset window</source>
        <translation>Restablecer la ventana</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>You can re-open this window by using Menu-&gt;Beat Flasher.</source>
        <translation>Puede volver a abrir esta ventana con Menú-&gt;Destello del pulso.</translation>
    </message>
    <message>
        <source>Don&apos;t show me again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmLogDialog</name>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>Negrita (Ctrl+B)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Cursiva (Ctrl+I)</translation>
    </message>
    <message>
        <source>Add today&apos;s date</source>
        <translation>Añadir la fecha de hoy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; could not be read as rich text. It is shown as plain text; when it is saved, the file as it was is kept beside it, with the date in its name and &quot;.bad&quot; at the end.</source>
        <translation>El diario «%1» no se pudo leer como texto con formato. Se muestra como texto sin formato; al guardarlo, el archivo tal como estaba se conserva a su lado, con la fecha en el nombre y «.bad» al final.</translation>
    </message>
    <message>
        <source>The diary &quot;%1&quot; %2.<byte value="xd"/><byte value="xd"/>It is left as it is, and nothing is written to it.</source>
        <translation>El diario «%1»: %2.<byte value="xd"/><byte value="xd"/>Se deja como está y no se escribe nada en él.</translation>
    </message>
    <message>
        <source>The diary was changed by another program while it was open here. Both are kept: yours in &quot;%1&quot;, the other one in &quot;%2&quot;, which the diary shows now.</source>
        <translation>Otro programa cambió el diario mientras estaba abierto aquí. Se conservan los dos: el suyo en «%1» y el otro en «%2», que es el que muestra ahora el diario.</translation>
    </message>
    <message>
        <source>The diary could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Your text is still in the diary window.</source>
        <translation>No se pudo guardar el diario:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Su texto sigue en la ventana del diario.</translation>
    </message>
    <message>
        <source>The diary&apos;s changes were saved in &quot;%1&quot; instead.</source>
        <translation>Los cambios del diario se guardaron en «%1» en su lugar.</translation>
    </message>
    <message>
        <source>The diary&apos;s changes could not be saved anywhere: not in the data folder, and not as &quot;%1&quot; (%2).<byte value="xd"/><byte value="xd"/>Close the program all the same, and lose them?</source>
        <translation>Los cambios del diario no se pudieron guardar en ningún sitio: ni en la carpeta de datos ni como «%1» (%2).<byte value="xd"/><byte value="xd"/>¿Cerrar el programa de todos modos y perderlos?</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmMain</name>
    <message>
        <source>Your settings could not be read:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The metronome starts with its defaults.</source>
        <translation>No se pudo leer su configuración:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>El metrónomo arranca con sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved in %1 (%2).<byte value="xd"/>The metronome works as usual, but changes made now will be lost when it closes.</source>
        <translation>Su configuración no se puede guardar en %1 (%2).<byte value="xd"/>El metrónomo funciona como siempre, pero los cambios que haga ahora se perderán al cerrarlo.</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÚ</translation>
    </message>
    <message>
        <source>PRESET</source>
        <translation>PRESET</translation>
    </message>
    <message>
        <source>RHYTHM</source>
        <translation>RITMO</translation>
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
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Decibels</source>
        <translation>Decibelios</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Tap the tempo</source>
        <translation>Marcar el tempo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Subbeats</source>
        <translation>Subdivisiones</translation>
    </message>
    <message>
        <source>Edit the rhythm</source>
        <translation>Editar el ritmo</translation>
    </message>
    <message>
        <source>Tempo in BPM</source>
        <translation>Tempo en BPM</translation>
    </message>
    <message>
        <source>The required font is missed.<byte value="xd"/>Please, reinstall the application.</source>
        <translation>Falta la fuente necesaria.<byte value="xd"/>Vuelva a instalar la aplicación.</translation>
    </message>
    <message>
        <source>Sorry, but the DirectSound driver is inaccessible.<byte value="xd"/>Error code: %1<byte value="xd"/><byte value="xd"/>No sound can be produced.<byte value="xd"/><byte value="xd"/>Hint: the Tap and Export features are available.</source>
        <translation>Lo sentimos, el controlador DirectSound no está accesible.<byte value="xd"/>Código de error: %1<byte value="xd"/><byte value="xd"/>No se puede producir sonido.<byte value="xd"/><byte value="xd"/>Consejo: el Tap y la exportación siguen disponibles.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>You will be prompted to choose one.</source>
        <translation><byte value="xd"/><byte value="xd"/>Se le pedirá que elija uno.</translation>
    </message>
    <message>
        <source>The audio file<byte value="xd"/>&quot;%1&quot;<byte value="xd"/>was not found.<byte value="xd"/><byte value="xd"/></source>
        <translation>No se encontró el archivo de audio<byte value="xd"/>«%1».<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>You will be prompted to choose one.</source>
        <translation>Se le pedirá que elija uno.</translation>
    </message>
    <message>
        <source>Would you like to use the default one?</source>
        <translation>¿Desea usar el sonido predeterminado?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>TRAINER</source>
        <translation>ENTREN.</translation>
    </message>
    <message>
        <source>GAP</source>
        <translation>HUECO</translation>
    </message>
    <message>
        <source>METER</source>
        <translation>COMPÁS</translation>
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
        <translation>PULS.</translation>
    </message>
    <message>
        <source>FRAMES PER BEAT</source>
        <translation>FOTOGR./PULSO</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Pulsos</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisiones</translation>
    </message>
    <message>
        <source>Latin styles</source>
        <translation>Estilos latinos</translation>
    </message>
    <message>
        <source>Flamenco styles</source>
        <translation>Estilos flamencos</translation>
    </message>
    <message>
        <source>Sound Options...</source>
        <translation>Opciones de sonido...</translation>
    </message>
    <message>
        <source>Volume Options...</source>
        <translation>Opciones de volumen...</translation>
    </message>
    <message>
        <source>Interface Options...</source>
        <translation>Opciones de la interfaz...</translation>
    </message>
    <message>
        <source>Beat Flasher window</source>
        <translation>Ventana del destello</translation>
    </message>
    <message>
        <source>Diary...</source>
        <translation>Diario...</translation>
    </message>
    <message>
        <source>Practice...</source>
        <translation>Práctica...</translation>
    </message>
    <message>
        <source>Export into WAV/MP3...</source>
        <translation>Exportar a WAV/MP3...</translation>
    </message>
    <message>
        <source>User Manual (PDF)</source>
        <translation>Manual (PDF)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>The manual could not be opened: no program on this computer opens PDF files.<byte value="xd"/><byte value="xd"/>It is here:<byte value="xd"/>%1</source>
        <translation>No se pudo abrir el manual: ningún programa de este equipo abre archivos PDF.<byte value="xd"/><byte value="xd"/>Está aquí:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Meter %1</source>
        <translation>Compás %1</translation>
    </message>
    <message>
        <source>Enter types an exact tempo</source>
        <translation>Intro: escribir un tempo exacto</translation>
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
        <translation>Tempo y pulso compartidos con los programas Ableton Link de la red local</translation>
    </message>
    <message>
        <source>Link Start/Stop Sync</source>
        <translation>Link: inicio/parada compartidos</translation>
    </message>
    <message>
        <source>The Link session plays at %1 BPM, beyond your tempo limits: the metronome plays at %2 BPM in its own time until the session comes back within them.</source>
        <translation>La sesión Link toca a %1 BPM, fuera de sus límites de tempo: el metrónomo toca a %2 BPM a su propio ritmo hasta que la sesión vuelva a estar dentro de ellos.</translation>
    </message>
    <message>
        <source>MIDI CLOCK</source>
        <translation>RELOJ MIDI</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>Sección %1</translation>
    </message>
    <message>
        <source>%1 · count-in</source>
        <translation>%1 · cuenta</translation>
    </message>
    <message>
        <source>%1 · %2/%3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>COUNT-IN</source>
        <translation>CUENTA</translation>
    </message>
    <message>
        <source>BAR %1</source>
        <translation>COMPÁS %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Songs...</source>
        <translation>Canciones...</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmMeter</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Duple</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>Quadruple</source>
        <translation>Cuádruple</translation>
    </message>
    <message>
        <source>Triple 3th</source>
        <translation>Triple, 3.º</translation>
    </message>
    <message>
        <source>Quadruple 4th</source>
        <translation>Cuádruple, 4.º</translation>
    </message>
    <message>
        <source>Meter Constructor</source>
        <translation>Constructor de compás</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>Grouping formula:</source>
        <translation>Agrupación:</translation>
    </message>
    <message>
        <source>Beat No.</source>
        <translation>Pulso n.º</translation>
    </message>
    <message>
        <source>Accented</source>
        <translation>Acentuado</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>− beat</source>
        <translation>− pulso</translation>
    </message>
    <message>
        <source>+ beat</source>
        <translation>+ pulso</translation>
    </message>
    <message>
        <source>Subunits:</source>
        <translation>Subunidades:</translation>
    </message>
    <message>
        <source>Subunits</source>
        <translation>Subunidades</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisiones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Páginas de opciones</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Mix with the beat sound</source>
        <translation>Mezclar con el sonido del pulso</translation>
    </message>
    <message>
        <source>Accented (and subbeat)</source>
        <translation>Acentuado (y subdivisión)</translation>
    </message>
    <message>
        <source>Normal (and tap)</source>
        <translation>Normal (y tap)</translation>
    </message>
    <message>
        <source>Accented</source>
        <translation>Acent.</translation>
    </message>
    <message>
        <source>Accented volume</source>
        <translation>Volumen acentuado</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal volume</source>
        <translation>Volumen normal</translation>
    </message>
    <message>
        <source>Subbeat</source>
        <translation>Subdiv.</translation>
    </message>
    <message>
        <source>Subbeat volume</source>
        <translation>Volumen de las subdivisiones</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Bell volume</source>
        <translation>Volumen de la campana</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Bell in complex meters</source>
        <translation>Campana en compuestos</translation>
    </message>
    <message>
        <source>Fadeout after start</source>
        <translation>Desvanecer tras el inicio</translation>
    </message>
    <message>
        <source>+6dB boost</source>
        <translation>+6 dB</translation>
    </message>
    <message>
        <source>(requires restart)</source>
        <translation>(al reiniciar)</translation>
    </message>
    <message>
        <source>Flasher fade out</source>
        <translation>Desvanecer el destello</translation>
    </message>
    <message>
        <source>Flash speed</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>corto</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>largo</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Downbeat</source>
        <translation>Pulso 1</translation>
    </message>
    <message>
        <source>Beat</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Downbeat color</source>
        <translation>Color del primer pulso</translation>
    </message>
    <message>
        <source>Beat color</source>
        <translation>Color de los pulsos</translation>
    </message>
    <message>
        <source>Tap color</source>
        <translation>Color del tap</translation>
    </message>
    <message>
        <source>Beat Flasher</source>
        <translation>Destello del pulso</translation>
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
        <translation>+  Espacio</translation>
    </message>
    <message>
        <source>Global start key</source>
        <translation>Tecla de inicio global</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Tempo range</source>
        <translation>Rango de tempo</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Fractional</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Tap Precision</source>
        <translation>Precisión del tap</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Frames per second (FPS)</source>
        <translation>Fotogramas por segundo (FPS)</translation>
    </message>
    <message>
        <source>Animator&apos;s mode</source>
        <translation>Modo animación</translation>
    </message>
    <message>
        <source>When this mode is on, the metronome shows Frames Per Beat value in the main window.</source>
        <translation>Con este modo activo, el metrónomo muestra los fotogramas por pulso en la ventana principal.</translation>
    </message>
    <message>
        <source>Output Sound Card</source>
        <translation>Tarjeta de sonido de salida</translation>
    </message>
    <message>
        <source>Buffer size</source>
        <translation>Tamaño del búfer</translation>
    </message>
    <message>
        <source>Faster interface response</source>
        <translation>Respuesta más rápida</translation>
    </message>
    <message>
        <source>Less computing power</source>
        <translation>Menos cálculo</translation>
    </message>
    <message>
        <source>Hint: increase the buffer size if you expirience some problems with metronome sound. It may be the case for low-end computers.</source>
        <translation>Consejo: aumente el tamaño del búfer si el sonido del metrónomo da problemas. Puede ocurrir en equipos poco potentes.</translation>
    </message>
    <message>
        <source>Connect JACK to the speakers</source>
        <translation>Conectar JACK a los altavoces</translation>
    </message>
    <message>
        <source>The metronome&apos;s port corvane:out goes to the first two playback ports, from the next start.</source>
        <translation>El puerto corvane:out del metrónomo se conecta a los dos primeros puertos de reproducción, desde el próximo inicio.</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Dirigir</translation>
    </message>
    <message>
        <source>Follow: the metronome starts, stops and keeps its place with JACK&apos;s transport (a recording program&apos;s).
Lead: the same, and the metronome&apos;s start rolls the transport and sets its bars, beats and tempo.</source>
        <translation>Seguir: el metrónomo arranca, se detiene y mantiene su posición con el transporte de JACK (el de un programa de grabación).
Dirigir: lo mismo, y el inicio del metrónomo pone en marcha el transporte y fija sus compases, pulsos y tempo.</translation>
    </message>
    <message>
        <source>Global start key (unavailable)</source>
        <translation>Tecla global (no disponible)</translation>
    </message>
    <message>
        <source>The desktop does not let the metronome take this key from other programs:
another program holds it, or the session offers no way to.
The key still works in the metronome&apos;s window.</source>
        <translation>El escritorio no deja al metrónomo tomar esta tecla de otros programas:
otro programa la ocupa, o la sesión no ofrece forma de hacerlo.
La tecla sigue funcionando en la ventana del metrónomo.</translation>
    </message>
    <message>
        <source>Please, select sound...</source>
        <translation>Elija un sonido...</translation>
    </message>
    <message>
        <source>Metronome Audio Files (*.wav *.mwav)</source>
        <translation>Archivos de audio del metrónomo (*.wav *.mwav)</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Salida predeterminada</translation>
    </message>
    <message>
        <source>Start key: %1</source>
        <translation>Tecla: %1</translation>
    </message>
    <message>
        <source>The desktop bound this key for the metronome; its own settings change it.</source>
        <translation>El escritorio asignó esta tecla al metrónomo; se cambia en su propia configuración.</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Start / stop</source>
        <translation>Iniciar / parar</translation>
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
        <translation>Preajuste siguiente</translation>
    </message>
    <message>
        <source>Previous preset</source>
        <translation>Preajuste anterior</translation>
    </message>
    <message>
        <source>Flasher</source>
        <translation>Destellador</translation>
    </message>
    <message>
        <source>Note %1, channel %2</source>
        <translation>Nota %1, canal %2</translation>
    </message>
    <message>
        <source>Controller %1, channel %2</source>
        <translation>Controlador %1, canal %2</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Send MIDI clock</source>
        <translation>Enviar reloj MIDI</translation>
    </message>
    <message>
        <source>24 clocks a beat, with Start, Stop and Song Position, on each click&apos;s frame.</source>
        <translation>24 pulsos por tiempo, con Start, Stop y Song Position, en la muestra de cada clic.</translation>
    </message>
    <message>
        <source>Send the clicks as notes</source>
        <translation>Enviar los clics como notas</translation>
    </message>
    <message>
        <source>Later than the sound (ms)</source>
        <translation>Después del sonido (ms)</translation>
    </message>
    <message>
        <source>For a receiver that sounds sooner than the metronome&apos;s own sound.</source>
        <translation>Para un receptor que suena antes que el sonido del metrónomo.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>Nota %1</translation>
    </message>
    <message>
        <source>%1 velocity</source>
        <translation>Velocidad %1</translation>
    </message>
    <message>
        <source>Notes (channel 10)</source>
        <translation>Notas (canal 10)</translation>
    </message>
    <message>
        <source>A velocity of 0 sends no note for that click.</source>
        <translation>Una velocidad de 0 no envía nota para ese clic.</translation>
    </message>
    <message>
        <source>Follow an incoming MIDI clock</source>
        <translation>Seguir un reloj MIDI entrante</translation>
    </message>
    <message>
        <source>Its tempo, Start, Stop and Song Position; leaves Link.</source>
        <translation>Su tempo, Start, Stop y Song Position; sale de Link.</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>Learn %1</source>
        <translation>Aprender %1</translation>
    </message>
    <message>
        <source>The next note or controller received is bound to this action.</source>
        <translation>La próxima nota o controlador recibido se asigna a esta acción.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Borrar %1</translation>
    </message>
    <message>
        <source>Pedals and controllers</source>
        <translation>Pedales y controladores</translation>
    </message>
    <message>
        <source>There is no MIDI here: choose JACK as the output sound card, or load the ALSA sequencer (snd-seq).</source>
        <translation>Aquí no hay MIDI: elija JACK como tarjeta de sonido de salida, o cargue el secuenciador ALSA (snd-seq).</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>Canción siguiente</translation>
    </message>
    <message>
        <source>Previous song</source>
        <translation>Canción anterior</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmOrganizePresets</name>
    <message>
        <source>User Presets</source>
        <translation>Preajustes del usuario</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Search name</source>
        <translation>Buscar nombre</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;, and the preset list starts empty.</source>
        <translation>Se conservó como «%1» y la lista de preajustes empieza vacía.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it will not be written over.</source>
        <translation>No se pudo apartar, así que no se sobrescribirá.</translation>
    </message>
    <message>
        <source>The presets file &quot;%1&quot; could not be read:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>No se pudo leer el archivo de preajustes «%1»:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>The presets could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The presets file keeps its previous content.</source>
        <translation>No se pudieron guardar los preajustes:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>El archivo de preajustes conserva su contenido anterior.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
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
        <translation> compás</translation>
    </message>
    <message>
        <source> bars</source>
        <translation> compases</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Change the tempo by itself, on the first beat of a bar</source>
        <translation>Cambiar el tempo solo, en el primer pulso de un compás</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>compases</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>then hold the target</source>
        <translation>luego mantener el objetivo</translation>
    </message>
    <message>
        <source>then start over</source>
        <translation>luego volver a empezar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>every</source>
        <translation>cada</translation>
    </message>
    <message>
        <source>Gap click: play</source>
        <translation>Clic con huecos: tocar</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Show muted beats on the display and the flasher</source>
        <translation>Mostrar los pulsos mudos en la pantalla y el destello</translation>
    </message>
    <message>
        <source>then mute</source>
        <translation>luego en silencio</translation>
    </message>
    <message>
        <source>Mute beats at random:</source>
        <translation>Silenciar pulsos al azar:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>1 bar</source>
        <translation>1 compás</translation>
    </message>
    <message>
        <source>2 bars</source>
        <translation>2 compases</translation>
    </message>
    <message>
        <source>Before the rhythm, accents on every beat:</source>
        <translation>Antes del ritmo, acento en cada pulso:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Speed trainer</source>
        <translation>Entrenador de tempo</translation>
    </message>
    <message>
        <source>Gap and mute</source>
        <translation>Huecos y silencios</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>Cuenta previa</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmSongs</name>
    <message>
        <source>Songs</source>
        <translation>Canciones</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>Repertorio</translation>
    </message>
    <message>
        <source>New song</source>
        <translation>Canción nueva</translation>
    </message>
    <message>
        <source>Import tempo map...</source>
        <translation>Importar mapa de tempo...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>New set list...</source>
        <translation>Repertorio nuevo...</translation>
    </message>
    <message>
        <source>Delete set list</source>
        <translation>Borrar repertorio</translation>
    </message>
    <message>
        <source>Song to add</source>
        <translation>Canción que añadir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Count-in bars</source>
        <translation>Compases de cuenta</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Compases</translation>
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
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>Beat cells</source>
        <translation>Celdas por pulso</translation>
    </message>
    <message>
        <source>Subbeats</source>
        <translation>Subdivisiones</translation>
    </message>
    <message>
        <source>Volume %</source>
        <translation>Volumen %</translation>
    </message>
    <message>
        <source>Add section</source>
        <translation>Añadir sección</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove section</source>
        <translation>Quitar sección</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play from section</source>
        <translation>Reproducir desde la sección</translation>
    </message>
    <message>
        <source>Go on to the next song</source>
        <translation>Seguir con la canción siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Count-in bars:</source>
        <translation>&amp;Compases de cuenta:</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;, and the song list starts empty.</source>
        <translation>Se ha guardado como «%1» y la lista de canciones empieza vacía.</translation>
    </message>
    <message>
        <source>It could not be moved aside, so it will not be written over.</source>
        <translation>No se pudo apartar, así que no se sobrescribirá.</translation>
    </message>
    <message>
        <source>The songs file &quot;%1&quot; could not be read:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>No se ha podido leer el archivo de canciones «%1»:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>All songs</source>
        <translation>Todas las canciones</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (falta)</translation>
    </message>
    <message>
        <source>Remove from set list</source>
        <translation>Quitar del repertorio</translation>
    </message>
    <message>
        <source>Delete song</source>
        <translation>Borrar canción</translation>
    </message>
    <message>
        <source>each beat</source>
        <translation>en cada pulso</translation>
    </message>
    <message>
        <source>each bar</source>
        <translation>en cada compás</translation>
    </message>
    <message>
        <source>A song needs a name.</source>
        <translation>Una canción necesita un nombre.</translation>
    </message>
    <message>
        <source>Section %1: </source>
        <translation>Sección %1: </translation>
    </message>
    <message>
        <source>the bars, tempos and volume are numbers.</source>
        <translation>los compases, los tempos y el volumen son números.</translation>
    </message>
    <message>
        <source>the meter &quot;%1&quot; is neither cells (X, x, _) nor a formula such as 3+2.</source>
        <translation>el compás «%1» no son celdas (X, x, _) ni una fórmula como 3+2.</translation>
    </message>
    <message>
        <source>There is a song named &quot;%1&quot; already.</source>
        <translation>Ya hay una canción llamada «%1».</translation>
    </message>
    <message>
        <source>The songs could not be saved:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The songs file keeps its previous content.</source>
        <translation>No se han podido guardar las canciones:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>El archivo de canciones conserva su contenido anterior.</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Estrofa</translation>
    </message>
    <message>
        <source>Song %1</source>
        <translation>Canción %1</translation>
    </message>
    <message>
        <source>Tempo maps (*.txt *.map);;All files (*)</source>
        <translation>Mapas de tempo (*.txt *.map);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import a tempo map</source>
        <translation>Importar un mapa de tempo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>No se ha podido leer «%1»: %2</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importada</translation>
    </message>
    <message>
        <source>Delete the song &quot;%1&quot;?</source>
        <translation>¿Borrar la canción «%1»?</translation>
    </message>
    <message>
        <source>New set list</source>
        <translation>Repertorio nuevo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Gig</source>
        <translation>Concierto</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>No song</source>
        <translation>Sin canción</translation>
    </message>
</context>
<context>
    <name>corvane::TfrmTipOfTheDay</name>
    <message>
        <source>Corvane Metronome - Tip Of The Day</source>
        <translation>Corvane Metronome - Consejo del día</translation>
    </message>
    <message>
        <source>Show On Startup</source>
        <translation>Al iniciar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tip %1</source>
        <translation>Consejo %1</translation>
    </message>
</context>
</TS>
