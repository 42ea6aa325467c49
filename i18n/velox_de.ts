<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>SaveDiagram</name>
    <message>
        <source>Cannot save the diagram as &quot;%1&quot;: the name must end in .svg or .png.</source>
        <translation>Das Diagramm kann nicht als „%1“ gespeichert werden: Der Name muss auf .svg oder .png enden.</translation>
    </message>
</context>
<context>
    <name>velox::ClassroomView</name>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;%1×</source>
        <extracomment>A zoom factor: each scene pixel shown as N x N pixels.</extracomment>
        <translation>&amp;%1×</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>&amp;Light theme</source>
        <translation>Helles &amp;Farbschema</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
<context>
    <name>velox::ClockFaceLabels</name>
    <message>
        <source>t = %1 ns</source>
        <extracomment>Under a parked clock in the scene: its time in nanoseconds.</extracomment>
        <translation>t = %1 ns</translation>
    </message>
    <message>
        <source>t′ = %1 ns</source>
        <extracomment>Under a moving clock in the scene: its proper time in nanoseconds.</extracomment>
        <translation>t′ = %1 ns</translation>
    </message>
</context>
<context>
    <name>velox::ClockReadings</name>
    <message>
        <source>&amp;Clock readings</source>
        <translation>Uhrzei&amp;ten</translation>
    </message>
    <message>
        <source>Lag of the front clock</source>
        <translation>Rückstand der vorderen Uhr</translation>
    </message>
    <message>
        <source>Lag %1 ns = %2 turns</source>
        <extracomment>In the status bar: the front moving clock&apos;s lag behind the rear one, in ns and in turns of the clock&apos;s hand (one turn is 200 ns).</extracomment>
        <translation>Rückstand %1 ns = %2 Umdrehungen</translation>
    </message>
</context>
<context>
    <name>velox::CommandLine</name>
    <message>
        <source>a number from 0.01 to 0.999</source>
        <translation>eine Zahl von 0.01 bis 0.999</translation>
    </message>
    <message>
        <source>25 to 6400 frames per second, or max</source>
        <translation>25 bis 6400 Bilder pro Sekunde oder max</translation>
    </message>
    <message>
        <source>a whole number from 1 to 8</source>
        <translation>eine ganze Zahl von 1 bis 8</translation>
    </message>
    <message>
        <source>dark or light</source>
        <translation>dark oder light</translation>
    </message>
    <message>
        <source>Colours: dark (as designed) or light (projectors).</source>
        <translation>Farben: dark (wie entworfen) oder light (für Projektoren).</translation>
    </message>
    <message>
        <source>a whole number from 0 to 1000000</source>
        <translation>eine ganze Zahl von 0 bis 1000000</translation>
    </message>
    <message>
        <source>Without a window: run N steps from the start, then write the files asked for.</source>
        <translation>Ohne Fenster: N Schritte ab dem Start ausführen, dann die verlangten Dateien schreiben.</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>einen Dateinamen</translation>
    </message>
    <message>
        <source>Write the scene after the steps as PNG.</source>
        <translation>Die Szene nach den Schritten als PNG schreiben.</translation>
    </message>
    <message>
        <source>Write the steps as a looping GIF animation.</source>
        <translation>Die Schritte als GIF-Animation in Endlosschleife schreiben.</translation>
    </message>
    <message>
        <source>a whole number from 1 to the number of --frames</source>
        <translation>eine ganze Zahl von 1 bis zur Zahl bei --frames</translation>
    </message>
    <message>
        <source>Write the clocks&apos; readings, one row per step.</source>
        <translation>Die Anzeigen der Uhren schreiben, eine Zeile pro Schritt.</translation>
    </message>
    <message>
        <source>a file name ending in .svg or .png</source>
        <translation>einen Dateinamen mit der Endung .svg oder .png</translation>
    </message>
    <message>
        <source>Write the spacetime diagram of the crossing after the steps, as SVG or PNG.</source>
        <translation>Das Raumzeitdiagramm des Vorbeiflugs nach den Schritten als SVG oder PNG schreiben.</translation>
    </message>
    <message>
        <source>parked or ship</source>
        <translation>parked oder ship</translation>
    </message>
    <message>
        <source>a size from 1x1 to 4096x4096, such as 541x279</source>
        <translation>eine Größe von 1x1 bis 4096x4096, etwa 541x279</translation>
    </message>
    <message>
        <source>velox: --%1 accepts %2</source>
        <translation>velox: --%1 erwartet %2</translation>
    </message>
    <message>
        <source> (see velox --help)</source>
        <translation> (siehe velox --help)</translation>
    </message>
    <message>
        <source>Usage: velox [options]
Special relativity demonstration: a ship&apos;s two clocks pass two parked clocks.
With --frames and a file to write, Velox runs without a window or display.
</source>
        <translation>Aufruf: velox [Optionen]
Demonstration der speziellen Relativitätstheorie: Die zwei Uhren eines Schiffs fliegen an zwei ruhenden Uhren vorbei.
Mit --frames und einer zu schreibenden Datei läuft Velox ohne Fenster und ohne Bildschirm.
</translation>
    </message>
    <message>
        <source>
Examples:
  velox --fullscreen --theme light --speed 0.8
  velox --frames 3000 --speed 0.9 --zoom 2 --save-picture ship.png
  velox --frames 3000 --every 20 --record crossing.gif --save-readings t.csv

Exit status: 0 done, 1 a file could not be written, 2 a bad command line.
</source>
        <translation>
Beispiele:
  velox --fullscreen --theme light --speed 0.8
  velox --frames 3000 --speed 0.9 --zoom 2 --save-picture schiff.png
  velox --frames 3000 --every 20 --record vorbeiflug.gif --save-readings t.csv

Rückgabewert: 0 fertig, 1 eine Datei ließ sich nicht schreiben, 2 ein fehlerhafter Aufruf.
</translation>
    </message>
    <message>
        <source>velox: unknown option &apos;%1&apos;</source>
        <translation>velox: unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>velox: --%1 is given more than once</source>
        <translation>velox: --%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>velox: --%1 needs a value: %2</source>
        <translation>velox: --%1 braucht einen Wert: %2</translation>
    </message>
    <message>
        <source>velox: %1 takes no value</source>
        <translation>velox: %1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Start with the animation paused.</source>
        <translation>Mit angehaltener Animation starten.</translation>
    </message>
    <message>
        <source>Add what an eye at the left parked clock sees to the saved and copied readings.</source>
        <translation>Den Messwerten (gespeichert und kopiert) hinzufügen, was ein Auge an der linken ruhenden Uhr sieht.</translation>
    </message>
    <message>
        <source>Start full screen, zoomed to fit.</source>
        <translation>Im Vollbild starten, passend vergrößert.</translation>
    </message>
    <message>
        <source>Show the readings panel at start.</source>
        <translation>Beim Start die Messwerte zeigen.</translation>
    </message>
    <message>
        <source>velox: unexpected argument &apos;%1&apos;</source>
        <translation>velox: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>velox: --diagram-frame applies to --save-diagram FILE</source>
        <translation>velox: --diagram-frame gilt für --save-diagram DATEI</translation>
    </message>
    <message>
        <source>velox: --frames needs a file to write: --save-picture, --record, --save-readings or --save-diagram</source>
        <translation>velox: --frames braucht eine Datei zum Schreiben: --save-picture, --record, --save-readings oder --save-diagram</translation>
    </message>
    <message>
        <source>velox: files are written after --frames N steps; add --frames</source>
        <translation>velox: Dateien werden nach --frames N Schritten geschrieben; --frames angeben</translation>
    </message>
    <message>
        <source>velox: --every applies to --record FILE.gif</source>
        <translation>velox: --every gilt für --record DATEI.gif</translation>
    </message>
    <message>
        <source>velox: --record needs --frames of at least --every (%1)</source>
        <translation>velox: --record braucht --frames von mindestens --every (%1)</translation>
    </message>
    <message>
        <source>velox: --zoom accepts 1 to %1 at --size %2x%3</source>
        <translation>velox: --zoom erwartet 1 bis %1 bei --size %2x%3</translation>
    </message>
    <message>
        <source>The ship&apos;s speed as a fraction of c.</source>
        <translation>Die Geschwindigkeit des Schiffs als Bruchteil von c.</translation>
    </message>
    <message>
        <source>Animation steps per second, or max for as fast as possible.</source>
        <translation>Animationsschritte pro Sekunde oder max für so schnell wie möglich.</translation>
    </message>
    <message>
        <source>Show each scene pixel as N x N pixels.</source>
        <translation>Jedes Pixel der Szene als N x N Pixel zeigen.</translation>
    </message>
    <message>
        <source>Put every K-th step into the animation.</source>
        <translation>Jeden K-ten Schritt in die Animation aufnehmen.</translation>
    </message>
    <message>
        <source>The frame the saved diagram is drawn in.</source>
        <translation>Das Bezugssystem, in dem das gespeicherte Diagramm gezeichnet wird.</translation>
    </message>
    <message>
        <source>Scene size in scene pixels.</source>
        <translation>Größe der Szene in Pixeln der Szene.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The placeholder for a file name in --help (&quot;--record &lt;FILE.gif&gt;&quot;); capitals, one word.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>(default: %1)</source>
        <extracomment>After an option&apos;s description in --help; %1 is the value used when it is not given.</extracomment>
        <translation>(Vorgabe: %1)</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Optionen:
</translation>
    </message>
    <message>
        <source>
Keys in the window:
</source>
        <translation>
Tasten im Fenster:
</translation>
    </message>
    <message>
        <source>velox: %1 and %2 name the same file &apos;%3&apos;</source>
        <translation>velox: %1 und %2 nennen dieselbe Datei &apos;%3&apos;</translation>
    </message>
    <message>
        <source>velox: the files could take up to %1 GiB, more than 4 GiB; write fewer pictures (--frames, --every) or smaller ones (--size, --zoom)</source>
        <translation>velox: die Dateien könnten bis zu %1 GiB belegen, mehr als 4 GiB; weniger Bilder (--frames, --every) oder kleinere (--size, --zoom) schreiben</translation>
    </message>
    <message>
        <source>none (a transparent background)</source>
        <translation>none (ein durchsichtiger Hintergrund)</translation>
    </message>
    <message>
        <source>none: the saved diagram without its white background.</source>
        <translation>none: das gespeicherte Diagramm ohne seinen weißen Hintergrund.</translation>
    </message>
    <message>
        <source>Save the diagram as a worksheet: axes, ticks and worldlines without the numbers.</source>
        <translation>Das Diagramm als Arbeitsblatt speichern: Achsen, Markierungen und Weltlinien ohne die Zahlen.</translation>
    </message>
    <message>
        <source>velox: --%1 applies to --save-diagram FILE</source>
        <translation>velox: --%1 gilt für --save-diagram DATEI</translation>
    </message>
    <message>
        <source>The frame the scene is drawn in and its readings measured by.</source>
        <translation>Das Bezugssystem, in dem die Szene gezeichnet und ihre Messwerte gemessen werden.</translation>
    </message>
    <message>
        <source>a built-in lesson&apos;s name or a lesson file</source>
        <translation>den Namen einer eingebauten Lektion oder eine Lektionsdatei</translation>
    </message>
    <message>
        <source>Start with a lesson: a built-in one (Help &gt; Lessons) or a file.</source>
        <translation>Mit einer Lektion beginnen: einer eingebauten (Hilfe &gt; Lektionen) oder einer Datei.</translation>
    </message>
    <message>
        <source>Without a window: check a lesson, print each problem with its line, and exit.</source>
        <translation>Ohne Fenster: eine Lektion prüfen, jedes Problem mit seiner Zeile ausgeben und beenden.</translation>
    </message>
    <message>
        <source>velox: --check-lesson takes no other option</source>
        <translation>velox: --check-lesson nimmt keine weitere Option</translation>
    </message>
    <message>
        <source>velox: --lesson runs in the window; it does not go with --frames</source>
        <translation>velox: --lesson läuft im Fenster und passt nicht zu --frames</translation>
    </message>
    <message>
        <source>%1: no problem found; every answer agrees with the scene</source>
        <translation>%1: kein Problem gefunden; jede Antwort stimmt mit der Szene überein</translation>
    </message>
    <message>
        <source>a diagram setup file</source>
        <translation>eine Diagramm-Einstellungsdatei</translation>
    </message>
    <message>
        <source>Without a window: the saved diagram&apos;s frame, events, speed and frame number from a setup file, in place of --speed, --frames and --diagram-frame.</source>
        <translation>Ohne Fenster: Bezugssystem, Ereignisse, Geschwindigkeit und Bildnummer des gespeicherten Diagramms aus einer Einstellungsdatei, anstelle von --speed, --frames und --diagram-frame.</translation>
    </message>
    <message>
        <source>velox: --%1 does not go with --diagram-setup, which gives it</source>
        <translation>velox: --%1 passt nicht zu --diagram-setup, das den Wert schon angibt</translation>
    </message>
    <message>
        <source>Save the diagram with the other frame&apos;s grid, ticks on its axes and the hyperbolae of equal proper time, labelled.</source>
        <translation>Das Diagramm mit dem Gitter des anderen Bezugssystems, Strichen auf seinen Achsen und den beschrifteten Hyperbeln gleicher Eigenzeit speichern.</translation>
    </message>
</context>
<context>
    <name>velox::DiagramSetupCommands</name>
    <message>
        <source>&amp;Open diagram setup…</source>
        <translation>Diagramm-Einstellung ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open the diagram&apos;s frame, your events, the speed and the frame number from a setup file</source>
        <translation>Bezugssystem des Diagramms, Ihre Ereignisse, Geschwindigkeit und Bildnummer aus einer Einstellungsdatei öffnen</translation>
    </message>
    <message>
        <source>Sa&amp;ve diagram setup…</source>
        <translation>Diagramm-&amp;Einstellung speichern…</translation>
    </message>
    <message>
        <source>Save the diagram&apos;s frame, your events, the speed and the frame number to a setup file</source>
        <translation>Bezugssystem des Diagramms, Ihre Ereignisse, Geschwindigkeit und Bildnummer in einer Einstellungsdatei speichern</translation>
    </message>
    <message>
        <source>The setup&apos;s events cannot be placed.</source>
        <translation>Die Ereignisse der Einstellung lassen sich nicht setzen.</translation>
    </message>
    <message>
        <source>Save diagram setup</source>
        <translation>Diagramm-Einstellung speichern</translation>
    </message>
    <message>
        <source>diagram-setup.json</source>
        <extracomment>The file name first offered.</extracomment>
        <translation>diagramm-einstellung.json</translation>
    </message>
    <message>
        <source>Diagram setup (*.json)</source>
        <translation>Diagramm-Einstellung (*.json)</translation>
    </message>
    <message>
        <source>Open diagram setup</source>
        <translation>Diagramm-Einstellung öffnen</translation>
    </message>
</context>
<context>
    <name>velox::FigureCommands</name>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Record…</source>
        <translation>&amp;Aufnehmen…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Seconds to record (0 for the next crossing of the ship):</source>
        <translation>Sekunden Aufnahme (0 für den nächsten Vorbeiflug des Schiffs):</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-Animationen (*.gif)</translation>
    </message>
    <message>
        <source>Waiting for the ship to start its crossing…</source>
        <translation>Warten, bis das Schiff seinen Vorbeiflug beginnt…</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Aufnahme läuft…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recording the crossing…</source>
        <translation>Der Vorbeiflug wird aufgenommen…</translation>
    </message>
</context>
<context>
    <name>velox::FrameBoostControl</name>
    <message>
        <source>Fra&amp;me β:</source>
        <extracomment>The diagram&apos;s frame as a velocity, beside its slider and its typed value.</extracomment>
        <translation>Bezugss&amp;ystem β:</translation>
    </message>
    <message>
        <source>Velocity of the diagram&apos;s frame</source>
        <translation>Geschwindigkeit des Bezugssystems des Diagramms</translation>
    </message>
    <message>
        <source>Velocity of the diagram&apos;s frame, in c</source>
        <translation>Geschwindigkeit des Bezugssystems des Diagramms, in c</translation>
    </message>
</context>
<context>
    <name>velox::FrameControls</name>
    <message>
        <source>&amp;Readings</source>
        <translation>Mess&amp;werte</translation>
    </message>
    <message>
        <source>&amp;Copy readings</source>
        <translation>Messwerte &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>velox::GifRecorder</name>
    <message>
        <source>the GIF encoder failed</source>
        <translation>der GIF-Kodierer ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>a GIF picture is 1 to 65535 pixels on a side</source>
        <translation>ein GIF-Bild hat 1 bis 65535 Pixel je Seite</translation>
    </message>
    <message>
        <source>no animation is being written</source>
        <translation>es wird keine Animation geschrieben</translation>
    </message>
    <message>
        <source>a picture has more than 256 colours</source>
        <translation>ein Bild hat mehr als 256 Farben</translation>
    </message>
</context>
<context>
    <name>velox::IntervalText</name>
    <message>
        <source>timelike</source>
        <translation>zeitartig</translation>
    </message>
    <message>
        <source>lightlike</source>
        <translation>lichtartig</translation>
    </message>
    <message>
        <source>spacelike</source>
        <translation>raumartig</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The interval of two events, then its kind (timelike, lightlike, spacelike).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A first</source>
        <translation>A zuerst</translation>
    </message>
    <message>
        <source>B first</source>
        <translation>B zuerst</translation>
    </message>
    <message>
        <source>A and B at once</source>
        <translation>A und B gleichzeitig</translation>
    </message>
    <message>
        <source>%1 (%2, unlike the parked frame)</source>
        <extracomment>The two events&apos; separation in the ship frame, then which of them happens first there.</extracomment>
        <translation>%1 (%2, anders als im Ruhesystem)</translation>
    </message>
</context>
<context>
    <name>velox::KeyList</name>
    <message>
        <source>Faster: 3 % of the remaining gap closer to the speed of light</source>
        <translation>Schneller: 3 % der verbleibenden Lücke näher an die Lichtgeschwindigkeit</translation>
    </message>
    <message>
        <source>Slower: 3 % of that gap away from it</source>
        <translation>Langsamer: 3 % dieser Lücke weiter weg</translation>
    </message>
    <message>
        <source>Much faster, much slower: the same with 30 %</source>
        <translation>Viel schneller, viel langsamer: dasselbe mit 30 %</translation>
    </message>
    <message>
        <source>The fastest (0.999 c) and the slowest (0.01 c) speed</source>
        <translation>Die höchste (0,999 c) und die niedrigste (0,01 c) Geschwindigkeit</translation>
    </message>
    <message>
        <source>End the program (File &gt; Exit)</source>
        <translation>Das Programm beenden (Datei &gt; Beenden)</translation>
    </message>
    <message>
        <source>Pause or resume the animation</source>
        <translation>Die Animation anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>Pause or resume the animation (View &gt; Pause)</source>
        <translation>Die Animation anhalten oder fortsetzen (Ansicht &gt; Pause)</translation>
    </message>
    <message>
        <source>One frame forward, pausing first (with Shift: 100 frames)</source>
        <translation>Ein Bild vor, vorher anhalten (mit Umschalt: 100 Bilder)</translation>
    </message>
    <message>
        <source>One frame back, pausing first (with Shift: 100 frames)</source>
        <translation>Ein Bild zurück, vorher anhalten (mit Umschalt: 100 Bilder)</translation>
    </message>
    <message>
        <source>Halve the pace of the animation</source>
        <translation>Das Tempo der Animation halbieren</translation>
    </message>
    <message>
        <source>Double the pace of the animation</source>
        <translation>Das Tempo der Animation verdoppeln</translation>
    </message>
    <message>
        <source>Show or hide the Readings panel</source>
        <translation>Den Bereich Messwerte zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide the spacetime diagram</source>
        <translation>Das Raumzeitdiagramm zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Move the keyboard focus to the next open panel, then back to the scene</source>
        <translation>Den Tastaturfokus in den nächsten offenen Bereich setzen, zuletzt zurück in die Szene</translation>
    </message>
    <message>
        <source>Move the keyboard focus the other way round</source>
        <translation>Den Tastaturfokus in der umgekehrten Reihenfolge bewegen</translation>
    </message>
    <message>
        <source>Type a speed: the v/c field of the Readings panel, which opens</source>
        <translation>Eine Geschwindigkeit eingeben: das Feld v/c im Bereich Messwerte, der sich dazu öffnet</translation>
    </message>
    <message>
        <source>Copy the readings of the frame on screen</source>
        <translation>Die Messwerte des gezeigten Bilds kopieren</translation>
    </message>
    <message>
        <source>Save a picture of the scene as shown</source>
        <translation>Ein Bild der Szene speichern, wie sie zu sehen ist</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Vollbild ein oder aus</translation>
    </message>
    <message>
        <source>On the frame slider: pause, then one or 100 frames back or forward, or the first or the latest frame of the crossing</source>
        <translation>Auf dem Bildregler: anhalten, dann ein oder 100 Bilder zurück oder vor, oder das erste oder das letzte Bild des Vorbeiflugs</translation>
    </message>
    <message>
        <source>In the v/c or γ field: apply the speed typed</source>
        <translation>Im Feld v/c oder γ: die eingegebene Geschwindigkeit übernehmen</translation>
    </message>
    <message>
        <source>In a panel: the next or the previous control</source>
        <translation>In einem Bereich: das nächste oder das vorige Bedienelement</translation>
    </message>
    <message>
        <source>In the spacetime diagram: the Event A or the Event B list</source>
        <translation>Im Raumzeitdiagramm: die Liste Ereignis A oder Ereignis B</translation>
    </message>
    <message>
        <source>In the Readings panel: the frame slider</source>
        <translation>Im Bereich Messwerte: der Bildregler (auf Deutsch Alt+L)</translation>
    </message>
    <message>
        <source>In the Readings panel: the v/c or the γ field</source>
        <translation>Im Bereich Messwerte: das Feld v/c oder γ</translation>
    </message>
    <message>
        <source>The list of keys and menu commands (Help &gt; Keys and panels)</source>
        <translation>Die Liste der Tasten und Menübefehle (Hilfe &gt; Tasten und Bereiche)</translation>
    </message>
    <message>
        <source>End the program (Esc in full screen leaves full screen; Esc in a panel returns to the scene)</source>
        <translation>Das Programm beenden (Esc im Vollbild verlässt das Vollbild; Esc in einem Bereich kehrt zur Szene zurück)</translation>
    </message>
    <message>
        <source>Larger text in the panels, the status bar and the diagram</source>
        <translation>Größere Schrift in den Bereichen, der Statusleiste und dem Diagramm</translation>
    </message>
    <message>
        <source>Smaller text in the panels, the status bar and the diagram</source>
        <translation>Kleinere Schrift in den Bereichen, der Statusleiste und dem Diagramm</translation>
    </message>
    <message>
        <source>The scene, its readings and the diagram in the ship&apos;s frame, or back in the parked frame</source>
        <translation>Die Szene, ihre Messwerte und das Diagramm im Bezugssystem des Schiffs, oder zurück im Ruhesystem</translation>
    </message>
    <message>
        <source>The spacetime diagram large, in a window of its own (View &gt; Large diagram; F11 there: full screen, Esc: back)</source>
        <translation>Das Raumzeitdiagramm groß, in einem eigenen Fenster (Ansicht &gt; Großes Diagramm; dort F11: Vollbild, Esc: zurück)</translation>
    </message>
    <message>
        <source>Show or hide the Lesson panel</source>
        <translation>Den Lektionsbereich zeigen oder verbergen</translation>
    </message>
</context>
<context>
    <name>velox::KeyboardFocus</name>
    <message>
        <source>&amp;Next panel</source>
        <translation>&amp;Nächster Bereich</translation>
    </message>
    <message>
        <source>Pre&amp;vious panel</source>
        <translation>&amp;Voriger Bereich</translation>
    </message>
    <message>
        <source>&amp;Type a speed</source>
        <translation>Geschwindigkeit &amp;eingeben</translation>
    </message>
</context>
<context>
    <name>velox::KeysForm</name>
    <message>
        <source>Keys and panels</source>
        <translation>Tasten und Bereiche</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Menu commands</source>
        <translation>Menübefehle</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;Menu commands</source>
        <translation>&amp;Menübefehle</translation>
    </message>
    <message>
        <source>Keys and menu commands</source>
        <translation>Tasten und Menübefehle</translation>
    </message>
</context>
<context>
    <name>velox::LargeDiagramWindow</name>
    <message>
        <source>Spacetime diagram</source>
        <translation>Raumzeitdiagramm</translation>
    </message>
</context>
<context>
    <name>velox::LessonCommands</name>
    <message>
        <source>Less&amp;on</source>
        <translation>Le&amp;ktion</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>Le&amp;ktionen</translation>
    </message>
    <message>
        <source>Save a&amp;nswers…</source>
        <translation>A&amp;ntworten speichern…</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>The lesson cannot be started:</source>
        <translation>Die Lektion kann nicht gestartet werden:</translation>
    </message>
    <message>
        <source>This window&apos;s crossing does not reach the step&apos;s moment; the scene shows where the crossing ended.</source>
        <translation>Der Vorbeiflug in diesem Fenster erreicht den Moment des Schritts nicht; die Szene zeigt, wo der Vorbeiflug endete.</translation>
    </message>
    <message>
        <source>No lesson has been taken.</source>
        <translation>Es wurde keine Lektion bearbeitet.</translation>
    </message>
    <message>
        <source>Save answers</source>
        <translation>Antworten speichern</translation>
    </message>
    <message>
        <source>Answers (*.csv)</source>
        <translation>Antworten (*.csv)</translation>
    </message>
</context>
<context>
    <name>velox::LessonPanel</name>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Your ans&amp;wer:</source>
        <translation>&amp;Ihre Antwort:</translation>
    </message>
    <message>
        <source>How s&amp;ure are you?</source>
        <translation>&amp;Wie sicher sind Sie?</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <source>Guessing</source>
        <translation>Geraten</translation>
    </message>
    <message>
        <source>Fairly sure</source>
        <translation>Ziemlich sicher</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>A&amp;nswer</source>
        <translation>Antw&amp;orten</translation>
    </message>
    <message>
        <source>Revea&amp;l</source>
        <translation>Au&amp;flösen</translation>
    </message>
    <message>
        <source>Ne&amp;xt step</source>
        <translation>Nächster Schri&amp;tt</translation>
    </message>
    <message>
        <source>&amp;Class mode: the question large, no answer asked</source>
        <translation>&amp;Klassenmodus: die Frage groß, keine Antwort verlangt</translation>
    </message>
    <message>
        <source>%1 — step %2 of %3</source>
        <translation>%1 — Schritt %2 von %3</translation>
    </message>
    <message>
        <source>No lesson. Help &gt; Lessons lists the built-in ones.</source>
        <translation>Keine Lektion. Hilfe &gt; Lektionen nennt die eingebauten.</translation>
    </message>
    <message>
        <source>&amp;%1. %2</source>
        <extracomment>A choice of a lesson&apos;s question, with its number: &quot;1. The ship&apos;s clocks&apos;&quot;.</extracomment>
        <translation>&amp;%1. %2</translation>
    </message>
    <message>
        <source>Type a number, then press Enter.</source>
        <translation>Geben Sie eine Zahl ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Choose an answer first (the arrow keys move between them).</source>
        <translation>Wählen Sie zuerst eine Antwort (die Pfeiltasten wechseln zwischen ihnen).</translation>
    </message>
    <message>
        <source>The answer:</source>
        <translation>Die Antwort:</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Not quite.</source>
        <translation>Nicht ganz.</translation>
    </message>
    <message>
        <source>Running the scene to the moment that decides…</source>
        <translation>Die Szene läuft bis zu dem Moment, der entscheidet…</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>velox::OutputFile</name>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild ließ sich nicht kodieren</translation>
    </message>
    <message>
        <source>velox: cannot write &apos;%1&apos;: %2</source>
        <translation>velox: &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>not a regular file (name - writes to standard output)</source>
        <translation>keine gewöhnliche Datei (der Name - schreibt auf die Standardausgabe)</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>die Standardausgabe ist geschlossen</translation>
    </message>
    <message>
        <source>standard output is not a regular file here (name - writes to it)</source>
        <translation>die Standardausgabe ist hier keine gewöhnliche Datei (der Name - schreibt auf sie)</translation>
    </message>
    <message>
        <source>the program reading standard output has closed it</source>
        <translation>das Programm, das die Standardausgabe liest, hat sie geschlossen</translation>
    </message>
</context>
<context>
    <name>velox::OwnEventText</name>
    <message>
        <source>%1: c·t = %2 m, x = %3 m</source>
        <translation>%1: c·t = %2 m, x = %3 m</translation>
    </message>
    <message>
        <source>%1: c·t′ = %2 m, x′ = %3 m</source>
        <translation>%1: c·t′ = %2 m, x′ = %3 m</translation>
    </message>
    <message>
        <source>%1: c·t″ = %2 m, x″ = %3 m</source>
        <translation>%1: c·t″ = %2 m, x″ = %3 m</translation>
    </message>
    <message>
        <source>  parked: c·t = %1 m, x = %2 m; ship: c·t′ = %3 m, x′ = %4 m</source>
        <translation>  Ruhesystem: c·t = %1 m, x = %2 m; Schiff: c·t′ = %3 m, x′ = %4 m</translation>
    </message>
    <message>
        <source>Place an event: click, or move the cursor with the arrow keys and press Enter.</source>
        <translation>Ein Ereignis setzen: klicken, oder den Cursor mit den Pfeiltasten bewegen und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>%1: c·Δt = %2 m, Δx = %3 m in this frame</source>
        <translation>%1: c·Δt = %2 m, Δx = %3 m in diesem Bezugssystem</translation>
    </message>
    <message>
        <source>(c·Δt)² − Δx² = %1 m² in every frame: %2</source>
        <translation>(c·Δt)² − Δx² = %1 m² in jedem Bezugssystem: %2</translation>
    </message>
    <message>
        <source>proper time %1 ns</source>
        <translation>Eigenzeit %1 ns</translation>
    </message>
    <message>
        <source>proper length %1 m</source>
        <translation>Eigenlänge %1 m</translation>
    </message>
    <message>
        <source>The parked and the ship frame order them differently in time.</source>
        <translation>Ruhesystem und Bezugssystem des Schiffs ordnen sie zeitlich verschieden.</translation>
    </message>
    <message>
        <source>The parked and the ship frame order them alike in time.</source>
        <translation>Ruhesystem und Bezugssystem des Schiffs ordnen sie zeitlich gleich.</translation>
    </message>
</context>
<context>
    <name>velox::ProgressLine</name>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>noch etwa %1 min %2 s</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>velox: %1 % done, %2</source>
        <translation>velox: %1 % erledigt, %2</translation>
    </message>
</context>
<context>
    <name>velox::ReadMe</name>
    <message>
        <source>Pat Example wrote this program on 14 March 1998, the day of the year on which Albert Einstein was born, back in 1879.</source>
        <translation>Pat Example hat dieses Programm am 14. März 1998 geschrieben, an dem Tag des Jahres, an dem Albert Einstein 1879 geboren wurde.</translation>
    </message>
    <message>
        <source>Albert Einstein, &quot;Relativity&quot;, (date of edition), (publisher).</source>
        <translation>Albert Einstein, „Relativity“, (Datum der Ausgabe), (Verlag).</translation>
    </message>
    <message>
        <source>The following text was updated on 2/20/99.</source>
        <translation>Der folgende Text wurde am 20.2.99 aktualisiert.</translation>
    </message>
    <message>
        <source>What this program shows you:</source>
        <translation>Was dieses Programm zeigt:</translation>
    </message>
    <message>
        <source>This program applies the Lorentz transformations to work out the position, shape and time of clocks that travel relative to a fixed frame of reference. You choose the speed of an imaginary spaceship and watch the clock at each end of that moving ship. A second, identical spaceship stands parked and also carries a clock at each of its ends; from on board this parked ship we watch the other one as it goes by. Our ship has a laser transmitter that fires light pulses in two directions, so we can use it to measure the speed of light.</source>
        <translation>Dieses Programm wendet die Lorentz-Transformationen an, um Ort, Form und Zeit von Uhren zu berechnen, die sich relativ zu einem festen Bezugssystem bewegen. Sie wählen die Geschwindigkeit eines gedachten Raumschiffs und beobachten die Uhr an jedem Ende dieses bewegten Schiffs. Ein zweites, baugleiches Raumschiff ruht und trägt ebenfalls an jedem seiner Enden eine Uhr; von Bord dieses ruhenden Schiffs aus beobachten wir das andere, während es vorbeifliegt. Unser Schiff hat einen Lasersender, der Lichtpulse in zwei Richtungen aussendet, sodass wir damit die Lichtgeschwindigkeit messen können.</translation>
    </message>
    <message>
        <source>The number at the left end of the main window&apos;s status bar is the spaceship&apos;s speed as it passes our parked ship. A value of 1.0 would be the speed of light, which can never be reached; the reason why comes later on.</source>
        <translation>Die Zahl am linken Ende der Statusleiste des Hauptfensters ist die Geschwindigkeit, mit der das Raumschiff an unserem ruhenden Schiff vorbeifliegt. Ein Wert von 1,0 wäre die Lichtgeschwindigkeit, die sich nie erreichen lässt; warum, folgt später.</translation>
    </message>
    <message>
        <source>Two things will be evident from this demonstration.</source>
        <translation>Zwei Dinge wird diese Demonstration deutlich machen.</translation>
    </message>
    <message>
        <source>First: the speed of light measured on board each of the two ships comes out as the very same number. This is lucky, because if the speed of light changed, engineers could not use the equations of electromagnetism to design a radio: the wavelength multiplied by the frequency equals the speed of light, and things would soon get out of control.</source>
        <translation>Erstens: Die an Bord jedes der beiden Schiffe gemessene Lichtgeschwindigkeit ergibt genau dieselbe Zahl. Das ist ein Glück, denn würde sich die Lichtgeschwindigkeit ändern, könnten Ingenieure mit den Gleichungen des Elektromagnetismus kein Radio konstruieren: Wellenlänge mal Frequenz ergibt die Lichtgeschwindigkeit, und die Dinge würden bald außer Kontrolle geraten.</translation>
    </message>
    <message>
        <source>Second: think of the clocks as momentum clocks, an almost frictionless mechanism in which masses keep circling around, and picture the clock faces turned at right angles to the direction of travel, that is, ninety degrees away from the way they are drawn here. The masses then move perpendicular to the ship&apos;s velocity, and special relativity tells us that their momentum in that direction stays constant. Momentum is mass times velocity. Seen from our ship, the masses inside the moving clocks creep around very slowly, and since their momentum has not changed, we have to conclude that those clock masses must be getting huge, and ever larger as the ship goes faster and faster.</source>
        <translation>Zweitens: Stellen Sie sich die Uhren als Impulsuhren vor, ein fast reibungsfreies Werk, in dem Massen unablässig im Kreis laufen, und denken Sie sich die Zifferblätter rechtwinklig zur Flugrichtung gedreht, also um neunzig Grad gegenüber der Darstellung hier. Die Massen bewegen sich dann senkrecht zur Geschwindigkeit des Schiffs, und die spezielle Relativitätstheorie sagt uns, dass ihr Impuls in dieser Richtung konstant bleibt. Impuls ist Masse mal Geschwindigkeit. Von unserem Schiff aus gesehen kriechen die Massen in den bewegten Uhren sehr langsam im Kreis, und da sich ihr Impuls nicht geändert hat, müssen wir schließen, dass diese Uhrenmassen riesig werden, und immer größer, je schneller das Schiff fliegt.</translation>
    </message>
    <message>
        <source>How, then, can the ship be driven forward if it grows so massive? A laser beam pushing the ship along would no longer be able to shove such an enormous mass. And if the ship throws mass or energy out behind it to gain speed, we look at that exhaust, which is slowed down as well in our eyes, and judge that the ship will never get anywhere at all with so tiny an amount of it being pushed out.</source>
        <translation>Wie lässt sich das Schiff dann noch vorantreiben, wenn es so massereich wird? Ein Laserstrahl, der das Schiff anschiebt, könnte eine so gewaltige Masse nicht mehr bewegen. Und wenn das Schiff Masse oder Energie nach hinten ausstößt, um schneller zu werden, sehen wir uns diesen Ausstoß an, der in unseren Augen ebenfalls verlangsamt ist, und urteilen, dass das Schiff mit einer so winzigen ausgestoßenen Menge nie irgendwohin gelangen wird.</translation>
    </message>
    <message>
        <source>So the speed of light is a tough obstacle, a speed limit that no ship can cross. On the other hand the limit is rather a nice one, because close to it even a very long-distance trip goes by very fast for the traveller who is on board the ship.</source>
        <translation>Die Lichtgeschwindigkeit ist also ein hartes Hindernis, eine Geschwindigkeitsgrenze, die kein Schiff überschreiten kann. Andererseits ist diese Grenze eine recht angenehme, denn nahe an ihr vergeht selbst eine sehr weite Reise für den Reisenden an Bord des Schiffs sehr schnell.</translation>
    </message>
    <message>
        <source>Special relativity has been put to the test in many experiments; for example, the atomic clocks on board the moving GPS satellites change their rates just as special relativity says they should. Those clocks also change through general relativity, in which mass curves the space-time around it, but such effects are small and this demonstration ignores them.</source>
        <translation>Die spezielle Relativitätstheorie wurde in vielen Experimenten überprüft; so ändern zum Beispiel die Atomuhren an Bord der bewegten GPS-Satelliten ihren Gang genau so, wie es die spezielle Relativitätstheorie verlangt. Diese Uhren ändern sich auch durch die allgemeine Relativitätstheorie, in der Masse die Raumzeit um sich herum krümmt, doch solche Effekte sind klein, und diese Demonstration lässt sie außer Acht.</translation>
    </message>
    <message>
        <source>Keys that do things:</source>
        <translation>Tasten, die etwas bewirken:</translation>
    </message>
    <message>
        <source>The Up arrow key increases the spaceship&apos;s speed and the Down arrow key decreases it. PgUp and PgDn increase or decrease the speed by a larger amount. Home sets the maximum speed and End sets the minimum speed. Leave the program with the Esc key or by closing its window.</source>
        <translation>Die Pfeiltaste nach oben erhöht die Geschwindigkeit des Raumschiffs, die Pfeiltaste nach unten verringert sie. Bild↑ und Bild↓ erhöhen oder verringern die Geschwindigkeit um einen größeren Betrag. Pos1 stellt die höchste Geschwindigkeit ein, Ende die niedrigste. Beenden Sie das Programm mit der Esc-Taste oder indem Sie sein Fenster schließen.</translation>
    </message>
    <message>
        <source>Calculating the speed of light on board each of the spaceships:</source>
        <translation>Die Lichtgeschwindigkeit an Bord jedes der beiden Raumschiffe berechnen:</translation>
    </message>
    <message>
        <source>Our reference frame is the stationary (lower) clocks. Imagine a row of high-speed cameras that snap pictures of the ship&apos;s clocks as they go by.</source>
        <translation>Unser Bezugssystem sind die ruhenden (unteren) Uhren. Stellen Sie sich eine Reihe von Hochgeschwindigkeitskameras vor, die die Uhren des Schiffs im Vorbeiflug fotografieren.</translation>
    </message>
    <message>
        <source>Our left clock sends out a laser pulse every time it completes one full rotation. The pulses reach our second clock after one and a half rotations of our clocks. Since speed is travel distance divided by travel time, the speed of light is the distance between the stationary clocks divided by 1.5 rotations, or, in the units of this demonstration, the distance between clocks per 1.5 clock revolutions.</source>
        <translation>Unsere linke Uhr sendet jedes Mal einen Laserpuls aus, wenn sie eine volle Umdrehung vollendet. Die Pulse erreichen unsere zweite Uhr nach anderthalb Umdrehungen unserer Uhren. Da Geschwindigkeit zurückgelegter Weg geteilt durch Laufzeit ist, ist die Lichtgeschwindigkeit der Abstand zwischen den ruhenden Uhren geteilt durch 1,5 Umdrehungen, in den Einheiten dieser Demonstration also der Uhrenabstand pro 1,5 Uhrumdrehungen.</translation>
    </message>
    <message>
        <source>From our point of view the moving right clock always lags behind the moving left clock, because distance and time are coupled in special relativity. Yet on board the ship that carries them, the two clocks always agree and show exactly the same time.</source>
        <translation>Aus unserer Sicht geht die bewegte rechte Uhr stets gegenüber der bewegten linken Uhr nach, denn in der speziellen Relativitätstheorie sind Entfernung und Zeit miteinander verknüpft. An Bord des Schiffs, das sie trägt, stimmen die beiden Uhren jedoch stets überein und zeigen genau dieselbe Zeit.</translation>
    </message>
    <message>
        <source>Set the speed to about 0.6 times the speed of light. In our frame the moving right clock then falls close to one revolution behind the moving left clock, and the pulses heading right take 2.5 revolutions of the moving clocks to cover the distance between them. Now measure on board the ship: the travel time runs from 0, the reading of the moving left clock when the pulse passes it, to the reading of the moving right clock when the pulse reaches it, which is -1.0 (the lag) plus 2.5 revolutions, that is 1.5. This is the same travel time that we found for the stationary clocks. So the crew of the moving ship also gets the distance between clocks per 1.5 revolutions for the speed of light, which is the very same value that we got ourselves.</source>
        <translation>Stellen Sie die Geschwindigkeit auf etwa das 0,6-Fache der Lichtgeschwindigkeit ein. In unserem Bezugssystem bleibt die bewegte rechte Uhr dann fast eine Umdrehung hinter der bewegten linken Uhr zurück, und die nach rechts laufenden Pulse brauchen 2,5 Umdrehungen der bewegten Uhren, um die Strecke zwischen ihnen zurückzulegen. Messen wir nun an Bord des Schiffs: Die Laufzeit reicht von 0, der Anzeige der bewegten linken Uhr, wenn der Puls sie passiert, bis zur Anzeige der bewegten rechten Uhr, wenn der Puls sie erreicht, und die ist -1,0 (der Rückstand) plus 2,5 Umdrehungen, also 1,5. Das ist dieselbe Laufzeit, die wir für die ruhenden Uhren gefunden haben. Auch die Besatzung des bewegten Schiffs erhält also als Lichtgeschwindigkeit den Uhrenabstand pro 1,5 Umdrehungen, genau denselben Wert, den wir selbst erhalten haben.</translation>
    </message>
    <message>
        <source>It works the other way as well. The pulses heading left reach the moving right clock at time 0 and then reach the moving left clock 0.5 revolutions later. Counting from time 0 at the right clock to the reading of the left clock, which is 1.0 (its lead) plus 0.5 revolutions, the travel time is 1.5, so once again the speed of light comes out as the distance between clocks per 1.5 revolutions.</source>
        <translation>In der Gegenrichtung funktioniert es ebenso. Die nach links laufenden Pulse erreichen die bewegte rechte Uhr zur Zeit 0 und danach die bewegte linke Uhr 0,5 Umdrehungen später. Von der Zeit 0 an der rechten Uhr bis zur Anzeige der linken Uhr, die 1,0 (ihr Vorsprung) plus 0,5 Umdrehungen beträgt, ist die Laufzeit 1,5; die Lichtgeschwindigkeit ergibt sich also wieder als Uhrenabstand pro 1,5 Umdrehungen.</translation>
    </message>
    <message>
        <source>Squished slow-running clocks:</source>
        <translation>Gestauchte, langsamer gehende Uhren:</translation>
    </message>
    <message>
        <source>Watch the clocks get squished and run slower as the speed goes up; this is really what we would see. The passengers do not look squished to one another, but they age very slowly compared with us. They reach nearby stars in weeks and could in principle visit anywhere in the universe within their lifetimes, yet when they return to Earth a long time will have passed.</source>
        <translation>Beobachten Sie, wie die Uhren mit steigender Geschwindigkeit gestaucht werden und langsamer gehen; genau das würden wir wirklich sehen. Die Passagiere erscheinen einander nicht gestaucht, aber sie altern im Vergleich zu uns sehr langsam. Sie erreichen nahe Sterne in Wochen und könnten im Prinzip jeden Ort im Universum zu ihren Lebzeiten besuchen, doch wenn sie zur Erde zurückkehren, wird viel Zeit vergangen sein.</translation>
    </message>
    <message>
        <source>Better ships will pick passengers up along the way:</source>
        <translation>Bessere Schiffe nehmen unterwegs Passagiere auf:</translation>
    </message>
    <message>
        <source>Suppose a first ship is sent off at high speed on a mission to the stars. More advanced ships may reach it in perhaps weeks of ship time, which is decades of Earth time, and pick up its passengers, who will then be younger than their own great-great-grandchildren riding on the faster ships. The process repeats itself with ever more advanced ships, and the passengers get to see Earth&apos;s future in extreme fast forward as they visit the stars.</source>
        <translation>Angenommen, ein erstes Schiff wird mit hoher Geschwindigkeit auf eine Mission zu den Sternen geschickt. Fortschrittlichere Schiffe holen es vielleicht in Wochen ihrer Eigenzeit ein, was Jahrzehnten Erdzeit entspricht, und nehmen seine Passagiere auf, die dann jünger sind als ihre eigenen Ururenkel an Bord der schnelleren Schiffe. Der Vorgang wiederholt sich mit immer fortschrittlicheren Schiffen, und die Passagiere sehen die Zukunft der Erde im extremen Zeitraffer, während sie die Sterne besuchen.</translation>
    </message>
    <message>
        <source>&apos;VELOX.EXE&apos; - SPECIAL RELATIVITY DEMONSTRATION %1</source>
        <extracomment>The ReadMe&apos;s title line; %1 is the copyright notice, which stays in English.</extracomment>
        <translation>&apos;VELOX.EXE&apos; - DEMONSTRATION DER SPEZIELLEN RELATIVITÄTSTHEORIE %1</translation>
    </message>
</context>
<context>
    <name>velox::ReadingsPanel</name>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Frame of this crossing</source>
        <translation>Bild dieses Vorbeiflugs</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Set v/c</source>
        <translation>v/c einstellen</translation>
    </message>
    <message>
        <source>Set gamma</source>
        <translation>Gamma einstellen</translation>
    </message>
    <message>
        <source> m (200 m at rest)</source>
        <translation> m (200 m in Ruhe)</translation>
    </message>
    <message>
        <source>v/c</source>
        <translation>v/c</translation>
    </message>
    <message>
        <source>Lag, v·L/c² (L = 100 m)</source>
        <translation>Rückstand, v·L/c² (L = 100 m)</translation>
    </message>
    <message>
        <source>Ship length</source>
        <translation>Schiffslänge</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A reading&apos;s name before its value in the Readings panel.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Type a value for %1.</source>
        <translation>Geben Sie einen Wert für %1 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3.</source>
        <translation>%1 muss zwischen %2 und %3 liegen.</translation>
    </message>
    <message>
        <source>F&amp;rames of this crossing:</source>
        <translation>Bi&amp;lder dieses Vorbeiflugs:</translation>
    </message>
    <message>
        <source>&amp;Set v/c:</source>
        <translation>v/c ein&amp;stellen:</translation>
    </message>
    <message>
        <source>Set γ (&amp;gamma):</source>
        <translation>γ (&amp;Gamma) einstellen:</translation>
    </message>
    <message>
        <source>Animation frame</source>
        <translation>Animationsbild</translation>
    </message>
    <message>
        <source>The animation&apos;s step since the crossing began, not a frame of reference. Each step is 1 ns of parked time and shows the clocks at its end: step N shows t = N + 1 ns.</source>
        <translation>Der Schritt der Animation seit Beginn des Vorbeiflugs, kein Bezugssystem. Jeder Schritt ist 1 ns Zeit im Ruhesystem und zeigt die Uhren an seinem Ende: Schritt N zeigt t = N + 1 ns.</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>The ship&apos;s speed in the parked frame</source>
        <translation>Die Geschwindigkeit des Schiffs im Ruhesystem</translation>
    </message>
    <message>
        <source>γ</source>
        <translation>γ</translation>
    </message>
    <message>
        <source>The Lorentz factor, 1/√(1 − v²/c²)</source>
        <translation>Der Lorentzfaktor, 1/√(1 − v²/c²)</translation>
    </message>
    <message>
        <source>t, parked clocks</source>
        <translation>t, ruhende Uhren</translation>
    </message>
    <message>
        <source>The time both parked clocks show</source>
        <translation>Die Zeit, die beide ruhenden Uhren zeigen</translation>
    </message>
    <message>
        <source>t′ rear</source>
        <translation>t′ hinten</translation>
    </message>
    <message>
        <source>The proper time the ship&apos;s rear clock shows</source>
        <translation>Die Eigenzeit, die die hintere Uhr des Schiffs zeigt</translation>
    </message>
    <message>
        <source>t′ front</source>
        <translation>t′ vorn</translation>
    </message>
    <message>
        <source>The proper time the ship&apos;s front clock shows</source>
        <translation>Die Eigenzeit, die die vordere Uhr des Schiffs zeigt</translation>
    </message>
    <message>
        <source>Δt′/Δt = 1/γ</source>
        <translation>Δt′/Δt = 1/γ</translation>
    </message>
    <message>
        <source>Time elapsed since the crossing began on the rear clock (Δt′) and on the parked clocks (Δt), and their ratio: time dilation</source>
        <translation>Die seit Beginn des Vorbeiflugs vergangene Zeit auf der hinteren Uhr (Δt′) und auf den ruhenden Uhren (Δt) und ihr Verhältnis: die Zeitdilatation</translation>
    </message>
    <message>
        <source>Lag, t′ rear − t′ front</source>
        <translation>Rückstand, t′ hinten − t′ vorn</translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>Elapsed ship time and parked time since the crossing began, then their ratio.</extracomment>
        <translation>%1 / %2 = %3</translation>
    </message>
    <message>
        <source>Frames of this crossing:</source>
        <translation>Bilder dieses Vorbeiflugs:</translation>
    </message>
    <message>
        <source>Set v/c:</source>
        <translation>v/c einstellen:</translation>
    </message>
    <message>
        <source>Set γ:</source>
        <translation>γ einstellen:</translation>
    </message>
    <message>
        <source>Rear moving face width</source>
        <translation>Breite des hinteren bewegten Zifferblatts</translation>
    </message>
    <message>
        <source>Front moving face width</source>
        <translation>Breite des vorderen bewegten Zifferblatts</translation>
    </message>
    <message>
        <source>Measured in</source>
        <translation>Gemessen in</translation>
    </message>
    <message>
        <source>The frame of reference whose measurements the scene and these readings show</source>
        <translation>Das Bezugssystem, dessen Messungen die Szene und diese Messwerte zeigen</translation>
    </message>
    <message>
        <source>t, left parked clock</source>
        <translation>t, linke ruhende Uhr</translation>
    </message>
    <message>
        <source>t, right parked clock</source>
        <translation>t, rechte ruhende Uhr</translation>
    </message>
    <message>
        <source>the ship&apos;s frame</source>
        <translation>dem Bezugssystem des Schiffs</translation>
    </message>
    <message>
        <source>the parked frame</source>
        <translation>dem Ruhesystem</translation>
    </message>
    <message>
        <source>Δt′/Δt = γ</source>
        <translation>Δt′/Δt = γ</translation>
    </message>
</context>
<context>
    <name>velox::Scene</name>
    <message>
        <source>Relative Velocity: </source>
        <extracomment>Status bar, before the ship&apos;s speed as a fraction of the speed of light (&quot;0.6&quot;).</extracomment>
        <translation>Geschwindigkeit: </translation>
    </message>
</context>
<context>
    <name>velox::ShowTheLag</name>
    <message>
        <source>Sho&amp;w the lag</source>
        <translation>Rückstand &amp;anzeigen</translation>
    </message>
</context>
<context>
    <name>velox::SpacetimeDiagram</name>
    <message>
        <source>parked L</source>
        <translation>ruhend L</translation>
    </message>
    <message>
        <source>parked R</source>
        <translation>ruhend R</translation>
    </message>
    <message>
        <source>rear</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>front</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>lag %1 ns</source>
        <translation>Rückstand %1 ns</translation>
    </message>
    <message>
        <source>x (m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>Parked frame</source>
        <translation>Ruhesystem</translation>
    </message>
    <message>
        <source>Ship frame</source>
        <translation>Bezugssystem des Schiffs</translation>
    </message>
    <message>
        <source>parked clocks</source>
        <translation>ruhende Uhren</translation>
    </message>
    <message>
        <source>ship clocks</source>
        <translation>Uhren des Schiffs</translation>
    </message>
    <message>
        <source>light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>now, parked frame</source>
        <translation>jetzt, Ruhesystem</translation>
    </message>
    <message>
        <source>now, ship frame</source>
        <translation>jetzt, System des Schiffs</translation>
    </message>
    <message>
        <source>axes x, c·t</source>
        <translation>Achsen x, c·t</translation>
    </message>
    <message>
        <source>axes x′, c·t′</source>
        <translation>Achsen x′, c·t′</translation>
    </message>
    <message>
        <source>x′ (m)</source>
        <translation>x′ (m)</translation>
    </message>
    <message>
        <source>c·t (m)</source>
        <translation>c·t (m)</translation>
    </message>
    <message>
        <source>c·t′ (m)</source>
        <translation>c·t′ (m)</translation>
    </message>
    <message>
        <source>x′</source>
        <translation>x′</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>c·t′</source>
        <translation>c·t′</translation>
    </message>
    <message>
        <source>c·t</source>
        <translation>c·t</translation>
    </message>
    <message>
        <source>light leaves parked L</source>
        <translation>Licht verlässt ruhende Uhr L</translation>
    </message>
    <message>
        <source>light reaches parked R</source>
        <translation>Licht erreicht ruhende Uhr R</translation>
    </message>
    <message>
        <source>rear reads %1 ns</source>
        <translation>hinten zeigt %1 ns</translation>
    </message>
    <message>
        <source>front reads %1 ns</source>
        <translation>vorn zeigt %1 ns</translation>
    </message>
    <message>
        <source>rear passes parked L</source>
        <translation>hinten passiert ruhende Uhr L</translation>
    </message>
    <message>
        <source>rear passes parked R</source>
        <translation>hinten passiert ruhende Uhr R</translation>
    </message>
    <message>
        <source>front passes parked L</source>
        <translation>vorn passiert ruhende Uhr L</translation>
    </message>
    <message>
        <source>front passes parked R</source>
        <translation>vorn passiert ruhende Uhr R</translation>
    </message>
    <message>
        <source>Velox spacetime diagram, parked frame</source>
        <translation>Velox-Raumzeitdiagramm, Ruhesystem</translation>
    </message>
    <message>
        <source>Velox spacetime diagram, ship frame</source>
        <translation>Velox-Raumzeitdiagramm, Bezugssystem des Schiffs</translation>
    </message>
    <message>
        <source>x and c·t in metres; later is up. Worldlines of the clocks&apos; centres, the ship between its ends, light from the left parked clock, a tick every 50 ns of each clock&apos;s own time, the lines of simultaneity through the present, both frames&apos; axes through the event where both frames&apos; coordinates are zero.</source>
        <translation>x und c·t in Metern; später ist oben. Weltlinien der Mittelpunkte der Uhren, das Schiff zwischen seinen Enden, Licht von der linken ruhenden Uhr, ein Strich alle 50 ns der Eigenzeit jeder Uhr, die Linien der Gleichzeitigkeit durch die Gegenwart, die Achsen beider Bezugssysteme durch das Ereignis, an dem die Koordinaten beider Systeme null sind.</translation>
    </message>
    <message>
        <source>axes x″, c·t″</source>
        <translation>Achsen x″, c·t″</translation>
    </message>
    <message>
        <source>axes x, c·t and x′, c·t′</source>
        <translation>Achsen x, c·t und x′, c·t′</translation>
    </message>
    <message>
        <source>x″ (m)</source>
        <translation>x″ (m)</translation>
    </message>
    <message>
        <source>c·t″ (m)</source>
        <translation>c·t″ (m)</translation>
    </message>
    <message>
        <source>Frame at %1 c</source>
        <extracomment>The title of a diagram drawn in a frame moving at %1 times the speed of light relative to the parked frame (&quot;0.300&quot;).</extracomment>
        <translation>Bezugssystem bei %1 c</translation>
    </message>
    <message>
        <source>c·τ = %1 m</source>
        <extracomment>A calibration hyperbola&apos;s invariant: c times the proper time from the origin to every event on it, in metres (&quot;15.0&quot;).</extracomment>
        <translation>c·τ = %1 m</translation>
    </message>
    <message>
        <source>grid x′, c·t′</source>
        <translation>Gitter x′, c·t′</translation>
    </message>
    <message>
        <source>(c·t)² − x² = (c·τ)²</source>
        <translation>(c·t)² − x² = (c·τ)²</translation>
    </message>
    <message>
        <source>grid x, c·t</source>
        <translation>Gitter x, c·t</translation>
    </message>
</context>
<context>
    <name>velox::SpacetimeDiagramPanel</name>
    <message>
        <source>Spacetime diagram</source>
        <translation>Raumzeitdiagramm</translation>
    </message>
    <message>
        <source>Spacetime &amp;diagram</source>
        <translation>&amp;Raumzeitdiagramm</translation>
    </message>
    <message>
        <source>Par&amp;ked frame</source>
        <translation>R&amp;uhesystem</translation>
    </message>
    <message>
        <source>S&amp;hip frame</source>
        <translation>Bezugssystem des Sc&amp;hiffs</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Save diagram</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>the ship frame</source>
        <translation>dem Bezugssystem des Schiffs</translation>
    </message>
    <message>
        <source>the parked frame</source>
        <translation>dem Ruhesystem</translation>
    </message>
    <message>
        <source>The crossing so far in %1: position x across, time c·t upward, the worldlines of the parked clocks and of the ship&apos;s clocks passing at %2 c. The front moving clock lags the rear one by %3 ns.</source>
        <extracomment>The spacetime diagram&apos;s description for a screen reader. %1 is &quot;the parked frame&quot; or &quot;the ship frame&quot;, %2 the speed as a fraction of c (&quot;0.6&quot;), %3 the lag in ns (&quot;200.138&quot;).</extracomment>
        <translation>Der bisherige Vorbeiflug in %1: Ort x nach rechts, Zeit c·t nach oben, die Weltlinien der ruhenden Uhren und der Uhren des Schiffs, das mit %2 c vorbeifliegt. Die vordere bewegte Uhr geht gegenüber der hinteren um %3 ns nach.</translation>
    </message>
    <message>
        <source>spacetime.svg</source>
        <extracomment>The file name first offered.</extracomment>
        <translation>raumzeit.svg</translation>
    </message>
    <message>
        <source>t = %1 ns: %2</source>
        <translation>t = %1 ns: %2</translation>
    </message>
    <message>
        <source>Calibration &amp;hyperbolae</source>
        <translation>Eich&amp;hyperbeln</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Event &amp;A:</source>
        <translation>Ereignis &amp;A:</translation>
    </message>
    <message>
        <source>Event &amp;B:</source>
        <translation>Ereignis &amp;B:</translation>
    </message>
    <message>
        <source>%1: c·t = %2 m, x = %3 m, t = %4 ns</source>
        <translation>%1: c·t = %2 m, x = %3 m, t = %4 ns</translation>
    </message>
    <message>
        <source>%1: c·t′ = %2 m, x′ = %3 m, t′ = %4 ns</source>
        <translation>%1: c·t′ = %2 m, x′ = %3 m, t′ = %4 ns</translation>
    </message>
    <message>
        <source>Δt = %1 ns, Δx = %2 m</source>
        <translation>Δt = %1 ns, Δx = %2 m</translation>
    </message>
    <message>
        <source>Δt′ = %1 ns, Δx′ = %2 m</source>
        <translation>Δt′ = %1 ns, Δx′ = %2 m</translation>
    </message>
    <message>
        <source>(c·Δt)² − Δx² = %1 m² in both frames (ship frame: %2 m²)</source>
        <translation>(c·Δt)² − Δx² = %1 m² in beiden Bezugssystemen (Schiff: %2 m²)</translation>
    </message>
    <message>
        <source>Click an event on the diagram, or choose one above.</source>
        <translation>Klicken Sie auf ein Ereignis im Diagramm oder wählen Sie oben eines.</translation>
    </message>
    <message>
        <source>Large d&amp;iagram</source>
        <translation>Gr&amp;oßes Diagramm</translation>
    </message>
    <message>
        <source>a frame moving at %1 c</source>
        <extracomment>The frame of the diagram&apos;s description when it is neither the parked nor the ship frame; %1 is its velocity as a fraction of c (&quot;0.300&quot;).</extracomment>
        <translation>einem Bezugssystem, das sich mit %1 c bewegt</translation>
    </message>
    <message>
        <source>Calibration &amp;grid</source>
        <extracomment>Draws the other frame&apos;s lines of constant time and position, ticks on its axes and the hyperbolae of equal proper time, labelled with their value.</extracomment>
        <translation>Eich&amp;gitter</translation>
    </message>
</context>
<context>
    <name>velox::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Program Name supplied at run-time</source>
        <translation>Programmname, zur Laufzeit eingesetzt</translation>
    </message>
    <message>
        <source>Version supplied at run-time</source>
        <translation>Version, zur Laufzeit eingesetzt</translation>
    </message>
    <message>
        <source>Copyright supplied at run-time</source>
        <translation>Copyright, zur Laufzeit eingesetzt</translation>
    </message>
    <message>
        <source>Description supplied at run-time</source>
        <translation>Beschreibung, zur Laufzeit eingesetzt</translation>
    </message>
    <message>
        <source>Visit the Quillon Home Page</source>
        <translation>Besuchen Sie die Quillon-Homepage</translation>
    </message>
    <message>
        <source>URL supplied at run-time</source>
        <translation>URL, zur Laufzeit eingesetzt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name, &quot;Velox&quot;.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Special Relativity Demonstration.  This program uses the Lorentz transformations to calculate the position, shape and time of clocks that travel relative to a fixed reference frame.</source>
        <translation>Demonstration der speziellen Relativitätstheorie. Dieses Programm berechnet mit den Lorentz-Transformationen Ort, Form und Zeit von Uhren, die sich relativ zu einem festen Bezugssystem bewegen.</translation>
    </message>
    <message>
        <source>Velox icon</source>
        <translation>Velox-Symbol</translation>
    </message>
    <message>
        <source>The program&apos;s home page; opens in the web browser</source>
        <translation>Die Homepage des Programms; öffnet sich im Webbrowser</translation>
    </message>
</context>
<context>
    <name>velox::TMainForm</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Readme</source>
        <translation>&amp;Liesmich</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Schneller</translation>
    </message>
    <message>
        <source>&amp;As fast as possible</source>
        <translation>So schnell wie &amp;möglich</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Relative velocity</source>
        <translation>Relativgeschwindigkeit</translation>
    </message>
    <message>
        <source>The ship&apos;s speed as a fraction of the speed of light</source>
        <translation>Die Geschwindigkeit des Schiffs als Bruchteil der Lichtgeschwindigkeit</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Relativity scene</source>
        <translation>Relativitätsszene</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>So schnell wie möglich</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source> (paused)</source>
        <translation> (angehalten)</translation>
    </message>
    <message>
        <source>Two parked clocks below; above them the two clocks of a ship passing at %1 of the speed of light</source>
        <translation>Unten zwei ruhende Uhren; darüber die zwei Uhren eines Schiffs, das mit dem %1-Fachen der Lichtgeschwindigkeit vorbeifliegt</translation>
    </message>
    <message>
        <source>Use the cursor keys (Home, PgUp, etc.) to change the Relative Velocity.</source>
        <translation>Cursortasten (Pos1, Bild↑ usw.) ändern die Relativgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Save &amp;diagram…</source>
        <translation>&amp;Diagramm speichern…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>&amp;Keys and panels</source>
        <translation>&amp;Tasten und Bereiche</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Fenstergröße ändern</translation>
    </message>
    <message>
        <source>Relative velocity %1 c</source>
        <extracomment>The status bar&apos;s speed for a screen reader; %1 is the speed as a fraction of c (&quot;0.6&quot;).</extracomment>
        <translation>Relativgeschwindigkeit %1 c</translation>
    </message>
    <message>
        <source>Scene in the sh&amp;ip&apos;s frame</source>
        <translation>Szene im Bezugssystem des Sch&amp;iffs</translation>
    </message>
    <message>
        <source>Draw the crossing as the ship measures it: the ship at rest, the parked clocks passing</source>
        <translation>Den Vorbeiflug zeichnen, wie das Schiff ihn misst: das Schiff in Ruhe, die ruhenden Uhren ziehen vorbei</translation>
    </message>
</context>
<context>
    <name>velox::TReadMeForm</name>
    <message>
        <source>ReadMe</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>ReadMe text</source>
        <translation>Liesmich-Text</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Fenstergröße ändern</translation>
    </message>
</context>
<context>
    <name>velox::TextScale</name>
    <message>
        <source>Lar&amp;ger text</source>
        <translation>&amp;Größere Schrift</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Kl&amp;einere Schrift</translation>
    </message>
</context>
<context>
    <name>velox::WebPage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Slower ship</source>
        <translation>Schiff langsamer</translation>
    </message>
    <message>
        <source>Faster ship</source>
        <translation>Schiff schneller</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Save readings (CSV)</source>
        <translation>Messwerte speichern (CSV)</translation>
    </message>
    <message>
        <source>Frame of reference</source>
        <translation>Bezugssystem</translation>
    </message>
    <message>
        <source>Save diagram (SVG)</source>
        <translation>Diagramm speichern (SVG)</translation>
    </message>
    <message>
        <source>Save picture (PNG)</source>
        <translation>Bild speichern (PNG)</translation>
    </message>
    <message>
        <source>Arrow keys, PgUp, PgDn, Home and End change the speed; space pauses; comma and period step.</source>
        <translation>Pfeiltasten, Bild↑, Bild↓, Pos1 und Ende ändern die Geschwindigkeit; die Leertaste hält an; Komma und Punkt gehen Bild für Bild.</translation>
    </message>
    <message>
        <source>F1 shows these keys; F2 and F3 show or hide the Readings and the diagram; Esc in a field returns to the scene.</source>
        <translation>F1 zeigt diese Tasten; F2 und F3 blenden die Messwerte und das Raumzeitdiagramm ein und aus; Esc in einem Feld kehrt zur Szene zurück.</translation>
    </message>
    <message>
        <source>Velox cannot start from a file: put its folder on a web server, or run ./run.sh web.</source>
        <translation>Velox kann nicht aus einer Datei starten: Legen Sie den Ordner auf einen Webserver oder starten Sie ./run.sh web.</translation>
    </message>
    <message>
        <source>Velox cannot start in this browser.</source>
        <translation>Velox kann in diesem Browser nicht starten.</translation>
    </message>
    <message>
        <source>%1× does not fit this window; the scene is shown at %2×.</source>
        <translation>%1× passt nicht in dieses Fenster; die Szene wird mit %2× gezeigt.</translation>
    </message>
    <message>
        <source>Link values not understood, taken instead: %1.</source>
        <translation>Nicht verstandene Werte im Link, stattdessen genommen: %1.</translation>
    </message>
    <message>
        <source>A link runs at most %1 frames.</source>
        <translation>Ein Link führt höchstens %1 Bilder aus.</translation>
    </message>
    <message>
        <source>Running %1 of the link&apos;s %2 frames…</source>
        <translation>%1 von %2 Bildern des Links werden berechnet…</translation>
    </message>
    <message>
        <source>This page cannot reach the clipboard here. The readings are selected: copy them with Ctrl+C or the browser&apos;s menu.</source>
        <translation>Diese Seite kann hier nicht auf die Zwischenablage zugreifen. Die Messwerte sind markiert: Kopieren Sie sie mit Strg+C oder über das Menü des Browsers.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Velox needs WebAssembly, which this browser does not offer or has turned off.</source>
        <translation>Velox braucht WebAssembly, das dieser Browser nicht bietet oder abgeschaltet hat.</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Volle Größe</translation>
    </message>
    <message>
        <source>Download setup</source>
        <translation>Einstellung herunterladen</translation>
    </message>
    <message>
        <source>Open setup</source>
        <translation>Einstellung öffnen</translation>
    </message>
</context>
</TS>
