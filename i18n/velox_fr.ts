<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>SaveDiagram</name>
    <message>
        <source>Cannot save the diagram as &quot;%1&quot;: the name must end in .svg or .png.</source>
        <translation>Impossible d’enregistrer le diagramme sous «&#xa0;%1&#xa0;»&#xa0;: le nom doit se terminer par .svg ou .png.</translation>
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
        <translation>&amp;Ajuster</translation>
    </message>
    <message>
        <source>&amp;Light theme</source>
        <translation>&amp;Thème clair</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>Plein &amp;écran</translation>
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
        <translation>Lectures des &amp;horloges</translation>
    </message>
    <message>
        <source>Lag of the front clock</source>
        <translation>Retard de l’horloge avant</translation>
    </message>
    <message>
        <source>Lag %1 ns = %2 turns</source>
        <extracomment>In the status bar: the front moving clock&apos;s lag behind the rear one, in ns and in turns of the clock&apos;s hand (one turn is 200 ns).</extracomment>
        <translation>Retard %1 ns = %2 tours</translation>
    </message>
</context>
<context>
    <name>velox::CommandLine</name>
    <message>
        <source>a number from 0.01 to 0.999</source>
        <translation>un nombre de 0.01 à 0.999</translation>
    </message>
    <message>
        <source>25 to 6400 frames per second, or max</source>
        <translation>25 à 6400 images par seconde, ou max</translation>
    </message>
    <message>
        <source>a whole number from 1 to 8</source>
        <translation>un nombre entier de 1 à 8</translation>
    </message>
    <message>
        <source>dark or light</source>
        <translation>dark ou light</translation>
    </message>
    <message>
        <source>Colours: dark (as designed) or light (projectors).</source>
        <translation>Couleurs&#xa0;: dark (d’origine) ou light (pour vidéoprojecteurs).</translation>
    </message>
    <message>
        <source>a whole number from 0 to 1000000</source>
        <translation>un nombre entier de 0 à 1000000</translation>
    </message>
    <message>
        <source>Without a window: run N steps from the start, then write the files asked for.</source>
        <translation>Sans fenêtre&#xa0;: exécuter N pas depuis le début, puis écrire les fichiers demandés.</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>un nom de fichier</translation>
    </message>
    <message>
        <source>Write the scene after the steps as PNG.</source>
        <translation>Écrire la scène après les pas en PNG.</translation>
    </message>
    <message>
        <source>Write the steps as a looping GIF animation.</source>
        <translation>Écrire les pas en animation GIF qui boucle.</translation>
    </message>
    <message>
        <source>a whole number from 1 to the number of --frames</source>
        <translation>un nombre entier de 1 au nombre donné à --frames</translation>
    </message>
    <message>
        <source>Write the clocks&apos; readings, one row per step.</source>
        <translation>Écrire les lectures des horloges, une ligne par pas.</translation>
    </message>
    <message>
        <source>a file name ending in .svg or .png</source>
        <translation>un nom de fichier se terminant par .svg ou .png</translation>
    </message>
    <message>
        <source>Write the spacetime diagram of the crossing after the steps, as SVG or PNG.</source>
        <translation>Écrire le diagramme d’espace-temps du passage après les pas, en SVG ou en PNG.</translation>
    </message>
    <message>
        <source>parked or ship</source>
        <translation>parked ou ship</translation>
    </message>
    <message>
        <source>a size from 1x1 to 4096x4096, such as 541x279</source>
        <translation>une taille de 1x1 à 4096x4096, par exemple 541x279</translation>
    </message>
    <message>
        <source>velox: --%1 accepts %2</source>
        <translation>velox&#xa0;: --%1 accepte %2</translation>
    </message>
    <message>
        <source> (see velox --help)</source>
        <translation> (voir velox --help)</translation>
    </message>
    <message>
        <source>Usage: velox [options]
Special relativity demonstration: a ship&apos;s two clocks pass two parked clocks.
With --frames and a file to write, Velox runs without a window or display.
</source>
        <translation>Utilisation&#xa0;: velox [options]
Démonstration de la relativité restreinte&#xa0;: les deux horloges d’un vaisseau passent devant deux horloges au repos.
Avec --frames et un fichier à écrire, Velox tourne sans fenêtre ni écran.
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
Exemples&#xa0;:
  velox --fullscreen --theme light --speed 0.8
  velox --frames 3000 --speed 0.9 --zoom 2 --save-picture vaisseau.png
  velox --frames 3000 --every 20 --record passage.gif --save-readings t.csv

Code de sortie&#xa0;: 0 terminé, 1 un fichier n’a pas pu être écrit, 2 une ligne de commande erronée.
</translation>
    </message>
    <message>
        <source>velox: unknown option &apos;%1&apos;</source>
        <translation>velox&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>velox: --%1 is given more than once</source>
        <translation>velox&#xa0;: --%1 est donné plus d’une fois</translation>
    </message>
    <message>
        <source>velox: --%1 needs a value: %2</source>
        <translation>velox&#xa0;: --%1 demande une valeur&#xa0;: %2</translation>
    </message>
    <message>
        <source>velox: %1 takes no value</source>
        <translation>velox&#xa0;: %1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Start with the animation paused.</source>
        <translation>Démarrer avec l’animation en pause.</translation>
    </message>
    <message>
        <source>Add what an eye at the left parked clock sees to the saved and copied readings.</source>
        <translation>Ajouter aux mesures enregistrées et copiées ce que voit un œil placé à l’horloge de gauche au repos.</translation>
    </message>
    <message>
        <source>Start full screen, zoomed to fit.</source>
        <translation>Démarrer en plein écran, agrandi pour remplir l’écran.</translation>
    </message>
    <message>
        <source>Show the readings panel at start.</source>
        <translation>Afficher le panneau des mesures au démarrage.</translation>
    </message>
    <message>
        <source>velox: unexpected argument &apos;%1&apos;</source>
        <translation>velox&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>velox: --diagram-frame applies to --save-diagram FILE</source>
        <translation>velox&#xa0;: --diagram-frame s’applique à --save-diagram FICHIER</translation>
    </message>
    <message>
        <source>velox: --frames needs a file to write: --save-picture, --record, --save-readings or --save-diagram</source>
        <translation>velox&#xa0;: --frames demande un fichier à écrire&#xa0;: --save-picture, --record, --save-readings ou --save-diagram</translation>
    </message>
    <message>
        <source>velox: files are written after --frames N steps; add --frames</source>
        <translation>velox&#xa0;: les fichiers sont écrits après --frames N pas&#xa0;; ajoutez --frames</translation>
    </message>
    <message>
        <source>velox: --every applies to --record FILE.gif</source>
        <translation>velox&#xa0;: --every s’applique à --record FICHIER.gif</translation>
    </message>
    <message>
        <source>velox: --record needs --frames of at least --every (%1)</source>
        <translation>velox&#xa0;: --record demande un --frames d’au moins --every (%1)</translation>
    </message>
    <message>
        <source>velox: --zoom accepts 1 to %1 at --size %2x%3</source>
        <translation>velox&#xa0;: --zoom accepte 1 à %1 avec --size %2x%3</translation>
    </message>
    <message>
        <source>The ship&apos;s speed as a fraction of c.</source>
        <translation>La vitesse du vaisseau en fraction de c.</translation>
    </message>
    <message>
        <source>Animation steps per second, or max for as fast as possible.</source>
        <translation>Pas d’animation par seconde, ou max pour aller aussi vite que possible.</translation>
    </message>
    <message>
        <source>Show each scene pixel as N x N pixels.</source>
        <translation>Afficher chaque pixel de la scène en N x N pixels.</translation>
    </message>
    <message>
        <source>Put every K-th step into the animation.</source>
        <translation>Mettre un pas sur K dans l’animation.</translation>
    </message>
    <message>
        <source>The frame the saved diagram is drawn in.</source>
        <translation>Le référentiel dans lequel le diagramme enregistré est tracé.</translation>
    </message>
    <message>
        <source>Scene size in scene pixels.</source>
        <translation>Taille de la scène en pixels de la scène.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The placeholder for a file name in --help (&quot;--record &lt;FILE.gif&gt;&quot;); capitals, one word.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>(default: %1)</source>
        <extracomment>After an option&apos;s description in --help; %1 is the value used when it is not given.</extracomment>
        <translation>(par défaut&#xa0;: %1)</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Options&#xa0;:
</translation>
    </message>
    <message>
        <source>
Keys in the window:
</source>
        <translation>
Touches dans la fenêtre&#xa0;:
</translation>
    </message>
    <message>
        <source>velox: %1 and %2 name the same file &apos;%3&apos;</source>
        <translation>velox&#xa0;: %1 et %2 désignent le même fichier &apos;%3&apos;</translation>
    </message>
    <message>
        <source>velox: the files could take up to %1 GiB, more than 4 GiB; write fewer pictures (--frames, --every) or smaller ones (--size, --zoom)</source>
        <translation>velox&#xa0;: les fichiers pourraient occuper jusqu’à %1 Gio, plus de 4 Gio&#xa0;; écrivez moins d’images (--frames, --every) ou de plus petites (--size, --zoom)</translation>
    </message>
    <message>
        <source>none (a transparent background)</source>
        <translation>none (un fond transparent)</translation>
    </message>
    <message>
        <source>none: the saved diagram without its white background.</source>
        <translation>none&#xa0;: le diagramme enregistré sans son fond blanc.</translation>
    </message>
    <message>
        <source>Save the diagram as a worksheet: axes, ticks and worldlines without the numbers.</source>
        <translation>Enregistrer le diagramme comme fiche d’exercices&#xa0;: axes, graduations et lignes d’univers sans les nombres.</translation>
    </message>
    <message>
        <source>velox: --%1 applies to --save-diagram FILE</source>
        <translation>velox&#xa0;: --%1 s’applique à --save-diagram FICHIER</translation>
    </message>
    <message>
        <source>The frame the scene is drawn in and its readings measured by.</source>
        <translation>Le référentiel dans lequel la scène est dessinée et ses mesures prises.</translation>
    </message>
    <message>
        <source>a built-in lesson&apos;s name or a lesson file</source>
        <translation>le nom d’une leçon intégrée ou un fichier de leçon</translation>
    </message>
    <message>
        <source>Start with a lesson: a built-in one (Help &gt; Lessons) or a file.</source>
        <translation>Commencer par une leçon&#xa0;: une leçon intégrée (Aide &gt; Leçons) ou un fichier.</translation>
    </message>
    <message>
        <source>Without a window: check a lesson, print each problem with its line, and exit.</source>
        <translation>Sans fenêtre&#xa0;: vérifier une leçon, afficher chaque problème avec sa ligne, puis quitter.</translation>
    </message>
    <message>
        <source>velox: --check-lesson takes no other option</source>
        <translation>velox&#xa0;: --check-lesson n’accepte aucune autre option</translation>
    </message>
    <message>
        <source>velox: --lesson runs in the window; it does not go with --frames</source>
        <translation>velox&#xa0;: --lesson s’exécute dans la fenêtre&#xa0;; il ne va pas avec --frames</translation>
    </message>
    <message>
        <source>%1: no problem found; every answer agrees with the scene</source>
        <translation>%1&#xa0;: aucun problème&#xa0;; chaque réponse concorde avec la scène</translation>
    </message>
    <message>
        <source>a diagram setup file</source>
        <translation>un fichier de réglages du diagramme</translation>
    </message>
    <message>
        <source>Without a window: the saved diagram&apos;s frame, events, speed and frame number from a setup file, in place of --speed, --frames and --diagram-frame.</source>
        <translation>Sans fenêtre&#xa0;: le référentiel, les événements, la vitesse et le numéro d’image du diagramme enregistré, pris dans un fichier de réglages, à la place de --speed, --frames et --diagram-frame.</translation>
    </message>
    <message>
        <source>velox: --%1 does not go with --diagram-setup, which gives it</source>
        <translation>velox&#xa0;: --%1 ne va pas avec --diagram-setup, qui le donne déjà</translation>
    </message>
    <message>
        <source>Save the diagram with the other frame&apos;s grid, ticks on its axes and the hyperbolae of equal proper time, labelled.</source>
        <translation>Enregistrer le diagramme avec la grille de l’autre référentiel, des graduations sur ses axes et les hyperboles de même temps propre, étiquetées.</translation>
    </message>
</context>
<context>
    <name>velox::DiagramSetupCommands</name>
    <message>
        <source>&amp;Open diagram setup…</source>
        <translation>&amp;Ouvrir des réglages du diagramme…</translation>
    </message>
    <message>
        <source>Open the diagram&apos;s frame, your events, the speed and the frame number from a setup file</source>
        <translation>Ouvrir le référentiel du diagramme, vos événements, la vitesse et le numéro d’image depuis un fichier de réglages</translation>
    </message>
    <message>
        <source>Sa&amp;ve diagram setup…</source>
        <translation>Enregistrer les ré&amp;glages du diagramme…</translation>
    </message>
    <message>
        <source>Save the diagram&apos;s frame, your events, the speed and the frame number to a setup file</source>
        <translation>Enregistrer le référentiel du diagramme, vos événements, la vitesse et le numéro d’image dans un fichier de réglages</translation>
    </message>
    <message>
        <source>The setup&apos;s events cannot be placed.</source>
        <translation>Les événements des réglages ne peuvent pas être placés.</translation>
    </message>
    <message>
        <source>Save diagram setup</source>
        <translation>Enregistrer les réglages du diagramme</translation>
    </message>
    <message>
        <source>diagram-setup.json</source>
        <extracomment>The file name first offered.</extracomment>
        <translation>reglages-diagramme.json</translation>
    </message>
    <message>
        <source>Diagram setup (*.json)</source>
        <translation>Réglages du diagramme (*.json)</translation>
    </message>
    <message>
        <source>Open diagram setup</source>
        <translation>Ouvrir des réglages du diagramme</translation>
    </message>
</context>
<context>
    <name>velox::FigureCommands</name>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Enregistrer l’&amp;image…</translation>
    </message>
    <message>
        <source>&amp;Record…</source>
        <translation>&amp;Capturer une animation…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Capturer une animation</translation>
    </message>
    <message>
        <source>Seconds to record (0 for the next crossing of the ship):</source>
        <translation>Secondes à capturer (0 pour le prochain passage du vaisseau)&#xa0;:</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animations GIF (*.gif)</translation>
    </message>
    <message>
        <source>Waiting for the ship to start its crossing…</source>
        <translation>En attente du début du passage du vaisseau…</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Capture en cours…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recording the crossing…</source>
        <translation>Capture du passage…</translation>
    </message>
</context>
<context>
    <name>velox::FrameBoostControl</name>
    <message>
        <source>Fra&amp;me β:</source>
        <extracomment>The diagram&apos;s frame as a velocity, beside its slider and its typed value.</extracomment>
        <translation>Référen&amp;tiel β&#xa0;:</translation>
    </message>
    <message>
        <source>Velocity of the diagram&apos;s frame</source>
        <translation>Vitesse du référentiel du diagramme</translation>
    </message>
    <message>
        <source>Velocity of the diagram&apos;s frame, in c</source>
        <translation>Vitesse du référentiel du diagramme, en c</translation>
    </message>
</context>
<context>
    <name>velox::FrameControls</name>
    <message>
        <source>&amp;Readings</source>
        <translation>&amp;Mesures</translation>
    </message>
    <message>
        <source>&amp;Copy readings</source>
        <translation>&amp;Copier les mesures</translation>
    </message>
</context>
<context>
    <name>velox::GifRecorder</name>
    <message>
        <source>the GIF encoder failed</source>
        <translation>l’encodeur GIF a échoué</translation>
    </message>
    <message>
        <source>a GIF picture is 1 to 65535 pixels on a side</source>
        <translation>une image GIF a de 1 à 65535 pixels de côté</translation>
    </message>
    <message>
        <source>no animation is being written</source>
        <translation>aucune animation n’est en cours d’écriture</translation>
    </message>
    <message>
        <source>a picture has more than 256 colours</source>
        <translation>une image a plus de 256 couleurs</translation>
    </message>
</context>
<context>
    <name>velox::IntervalText</name>
    <message>
        <source>timelike</source>
        <translation>du genre temps</translation>
    </message>
    <message>
        <source>lightlike</source>
        <translation>du genre lumière</translation>
    </message>
    <message>
        <source>spacelike</source>
        <translation>du genre espace</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The interval of two events, then its kind (timelike, lightlike, spacelike).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A first</source>
        <translation>A d’abord</translation>
    </message>
    <message>
        <source>B first</source>
        <translation>B d’abord</translation>
    </message>
    <message>
        <source>A and B at once</source>
        <translation>A et B simultanés</translation>
    </message>
    <message>
        <source>%1 (%2, unlike the parked frame)</source>
        <extracomment>The two events&apos; separation in the ship frame, then which of them happens first there.</extracomment>
        <translation>%1 (%2, contrairement au référentiel au repos)</translation>
    </message>
</context>
<context>
    <name>velox::KeyList</name>
    <message>
        <source>Faster: 3 % of the remaining gap closer to the speed of light</source>
        <translation>Plus vite&#xa0;: 3 % de l’écart restant plus près de la vitesse de la lumière</translation>
    </message>
    <message>
        <source>Slower: 3 % of that gap away from it</source>
        <translation>Plus lent&#xa0;: 3 % de cet écart plus loin</translation>
    </message>
    <message>
        <source>Much faster, much slower: the same with 30 %</source>
        <translation>Beaucoup plus vite, beaucoup plus lent&#xa0;: la même chose avec 30 %</translation>
    </message>
    <message>
        <source>The fastest (0.999 c) and the slowest (0.01 c) speed</source>
        <translation>La vitesse la plus grande (0,999 c) et la plus petite (0,01 c)</translation>
    </message>
    <message>
        <source>End the program (File &gt; Exit)</source>
        <translation>Quitter le programme (Fichier &gt; Quitter)</translation>
    </message>
    <message>
        <source>Pause or resume the animation</source>
        <translation>Mettre l’animation en pause ou la reprendre</translation>
    </message>
    <message>
        <source>Pause or resume the animation (View &gt; Pause)</source>
        <translation>Mettre l’animation en pause ou la reprendre (Affichage &gt; Pause)</translation>
    </message>
    <message>
        <source>One frame forward, pausing first (with Shift: 100 frames)</source>
        <translation>Une image en avant, après une pause (avec Maj&#xa0;: 100 images)</translation>
    </message>
    <message>
        <source>One frame back, pausing first (with Shift: 100 frames)</source>
        <translation>Une image en arrière, après une pause (avec Maj&#xa0;: 100 images)</translation>
    </message>
    <message>
        <source>Halve the pace of the animation</source>
        <translation>Diviser par deux la cadence de l’animation</translation>
    </message>
    <message>
        <source>Double the pace of the animation</source>
        <translation>Doubler la cadence de l’animation</translation>
    </message>
    <message>
        <source>Show or hide the Readings panel</source>
        <translation>Afficher ou masquer le panneau des mesures</translation>
    </message>
    <message>
        <source>Show or hide the spacetime diagram</source>
        <translation>Afficher ou masquer le diagramme d’espace-temps</translation>
    </message>
    <message>
        <source>Move the keyboard focus to the next open panel, then back to the scene</source>
        <translation>Passer le focus clavier au panneau ouvert suivant, puis revenir à la scène</translation>
    </message>
    <message>
        <source>Move the keyboard focus the other way round</source>
        <translation>Déplacer le focus clavier dans l’autre sens</translation>
    </message>
    <message>
        <source>Type a speed: the v/c field of the Readings panel, which opens</source>
        <translation>Saisir une vitesse&#xa0;: le champ v/c du panneau des mesures, qui s’ouvre</translation>
    </message>
    <message>
        <source>Copy the readings of the frame on screen</source>
        <translation>Copier les mesures de l’image affichée</translation>
    </message>
    <message>
        <source>Save a picture of the scene as shown</source>
        <translation>Enregistrer une image de la scène telle qu’elle est affichée</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Plein écran ou non</translation>
    </message>
    <message>
        <source>On the frame slider: pause, then one or 100 frames back or forward, or the first or the latest frame of the crossing</source>
        <translation>Sur le curseur des images&#xa0;: pause, puis une ou 100 images en arrière ou en avant, ou la première ou la dernière image du passage</translation>
    </message>
    <message>
        <source>In the v/c or γ field: apply the speed typed</source>
        <translation>Dans le champ v/c ou γ&#xa0;: appliquer la vitesse saisie</translation>
    </message>
    <message>
        <source>In a panel: the next or the previous control</source>
        <translation>Dans un panneau&#xa0;: la commande suivante ou précédente</translation>
    </message>
    <message>
        <source>In the spacetime diagram: the Event A or the Event B list</source>
        <translation>Dans le diagramme d’espace-temps&#xa0;: la liste Événement A ou Événement B</translation>
    </message>
    <message>
        <source>In the Readings panel: the frame slider</source>
        <translation>Dans le panneau Mesures&#xa0;: le curseur des images (en français Alt+I)</translation>
    </message>
    <message>
        <source>In the Readings panel: the v/c or the γ field</source>
        <translation>Dans le panneau Mesures&#xa0;: le champ v/c ou γ (en français Alt+C, Alt+G)</translation>
    </message>
    <message>
        <source>The list of keys and menu commands (Help &gt; Keys and panels)</source>
        <translation>La liste des touches et des commandes de menu (Aide &gt; Touches et panneaux)</translation>
    </message>
    <message>
        <source>End the program (Esc in full screen leaves full screen; Esc in a panel returns to the scene)</source>
        <translation>Quitter le programme (en plein écran, Échap quitte le plein écran ; dans un panneau, Échap revient à la scène)</translation>
    </message>
    <message>
        <source>Larger text in the panels, the status bar and the diagram</source>
        <translation>Texte plus grand dans les panneaux, la barre d’état et le diagramme</translation>
    </message>
    <message>
        <source>Smaller text in the panels, the status bar and the diagram</source>
        <translation>Texte plus petit dans les panneaux, la barre d’état et le diagramme</translation>
    </message>
    <message>
        <source>The scene, its readings and the diagram in the ship&apos;s frame, or back in the parked frame</source>
        <translation>La scène, ses mesures et le diagramme dans le référentiel du vaisseau, ou de retour dans le référentiel au repos</translation>
    </message>
    <message>
        <source>The spacetime diagram large, in a window of its own (View &gt; Large diagram; F11 there: full screen, Esc: back)</source>
        <translation>Le diagramme d’espace-temps en grand, dans une fenêtre à lui (Affichage &gt; Grand diagramme&#xa0;; F11 dans celle-ci&#xa0;: plein écran, Échap&#xa0;: retour)</translation>
    </message>
    <message>
        <source>Show or hide the Lesson panel</source>
        <translation>Afficher ou masquer le panneau de leçon</translation>
    </message>
</context>
<context>
    <name>velox::KeyboardFocus</name>
    <message>
        <source>&amp;Next panel</source>
        <translation>Panneau &amp;suivant</translation>
    </message>
    <message>
        <source>Pre&amp;vious panel</source>
        <translation>Panneau &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Type a speed</source>
        <translation>&amp;Saisir une vitesse</translation>
    </message>
</context>
<context>
    <name>velox::KeysForm</name>
    <message>
        <source>Keys and panels</source>
        <translation>Touches et panneaux</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Menu commands</source>
        <translation>Commandes de menu</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>&amp;Menu commands</source>
        <translation>&amp;Commandes de menu</translation>
    </message>
    <message>
        <source>Keys and menu commands</source>
        <translation>Touches et commandes de menu</translation>
    </message>
</context>
<context>
    <name>velox::LargeDiagramWindow</name>
    <message>
        <source>Spacetime diagram</source>
        <translation>Diagramme d’espace-temps</translation>
    </message>
</context>
<context>
    <name>velox::LessonCommands</name>
    <message>
        <source>Less&amp;on</source>
        <translation>L&amp;eçon</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>L&amp;eçons</translation>
    </message>
    <message>
        <source>Save a&amp;nswers…</source>
        <translation>Enregistrer les &amp;réponses…</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>The lesson cannot be started:</source>
        <translation>La leçon ne peut pas démarrer&#xa0;:</translation>
    </message>
    <message>
        <source>This window&apos;s crossing does not reach the step&apos;s moment; the scene shows where the crossing ended.</source>
        <translation>Le passage dans cette fenêtre n’atteint pas le moment de l’étape&#xa0;; la scène montre où le passage s’est terminé.</translation>
    </message>
    <message>
        <source>No lesson has been taken.</source>
        <translation>Aucune leçon n’a été suivie.</translation>
    </message>
    <message>
        <source>Save answers</source>
        <translation>Enregistrer les réponses</translation>
    </message>
    <message>
        <source>Answers (*.csv)</source>
        <translation>Réponses (*.csv)</translation>
    </message>
</context>
<context>
    <name>velox::LessonPanel</name>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Your ans&amp;wer:</source>
        <translation>Votre &amp;réponse&#xa0;:</translation>
    </message>
    <message>
        <source>How s&amp;ure are you?</source>
        <translation>&amp;Niveau de certitude&#xa0;:</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Non précisé</translation>
    </message>
    <message>
        <source>Guessing</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Fairly sure</source>
        <translation>Assez sûr</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sûr</translation>
    </message>
    <message>
        <source>A&amp;nswer</source>
        <translation>Ré&amp;pondre</translation>
    </message>
    <message>
        <source>Revea&amp;l</source>
        <translation>Révé&amp;ler</translation>
    </message>
    <message>
        <source>Ne&amp;xt step</source>
        <translation>Étape s&amp;uivante</translation>
    </message>
    <message>
        <source>&amp;Class mode: the question large, no answer asked</source>
        <translation>&amp;Mode classe&#xa0;: la question en grand, sans réponse demandée</translation>
    </message>
    <message>
        <source>%1 — step %2 of %3</source>
        <translation>%1 — étape %2 sur %3</translation>
    </message>
    <message>
        <source>No lesson. Help &gt; Lessons lists the built-in ones.</source>
        <translation>Aucune leçon. Aide &gt; Leçons liste les leçons intégrées.</translation>
    </message>
    <message>
        <source>&amp;%1. %2</source>
        <extracomment>A choice of a lesson&apos;s question, with its number: &quot;1. The ship&apos;s clocks&apos;&quot;.</extracomment>
        <translation>&amp;%1. %2</translation>
    </message>
    <message>
        <source>Type a number, then press Enter.</source>
        <translation>Saisissez un nombre, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Choose an answer first (the arrow keys move between them).</source>
        <translation>Choisissez d’abord une réponse (les flèches passent de l’une à l’autre).</translation>
    </message>
    <message>
        <source>The answer:</source>
        <translation>La réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Not quite.</source>
        <translation>Pas tout à fait.</translation>
    </message>
    <message>
        <source>Running the scene to the moment that decides…</source>
        <translation>La scène avance jusqu’au moment qui tranche…</translation>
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
        <translation>l’image n’a pas pu être encodée</translation>
    </message>
    <message>
        <source>velox: cannot write &apos;%1&apos;: %2</source>
        <translation>velox&#xa0;: impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a regular file (name - writes to standard output)</source>
        <translation>ce n’est pas un fichier ordinaire (le nom - écrit sur la sortie standard)</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>la sortie standard est fermée</translation>
    </message>
    <message>
        <source>standard output is not a regular file here (name - writes to it)</source>
        <translation>la sortie standard n’est pas ici un fichier ordinaire (le nom - y écrit)</translation>
    </message>
    <message>
        <source>the program reading standard output has closed it</source>
        <translation>le programme qui lit la sortie standard l’a fermée</translation>
    </message>
</context>
<context>
    <name>velox::OwnEventText</name>
    <message>
        <source>%1: c·t = %2 m, x = %3 m</source>
        <translation>%1&#xa0;: c·t = %2 m, x = %3 m</translation>
    </message>
    <message>
        <source>%1: c·t′ = %2 m, x′ = %3 m</source>
        <translation>%1&#xa0;: c·t′ = %2 m, x′ = %3 m</translation>
    </message>
    <message>
        <source>%1: c·t″ = %2 m, x″ = %3 m</source>
        <translation>%1&#xa0;: c·t″ = %2 m, x″ = %3 m</translation>
    </message>
    <message>
        <source>  parked: c·t = %1 m, x = %2 m; ship: c·t′ = %3 m, x′ = %4 m</source>
        <translation>  au repos&#xa0;: c·t = %1 m, x = %2 m&#xa0;; vaisseau&#xa0;: c·t′ = %3 m, x′ = %4 m</translation>
    </message>
    <message>
        <source>Place an event: click, or move the cursor with the arrow keys and press Enter.</source>
        <translation>Placer un événement&#xa0;: cliquez, ou déplacez le curseur avec les flèches et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>%1: c·Δt = %2 m, Δx = %3 m in this frame</source>
        <translation>%1&#xa0;: c·Δt = %2 m, Δx = %3 m dans ce référentiel</translation>
    </message>
    <message>
        <source>(c·Δt)² − Δx² = %1 m² in every frame: %2</source>
        <translation>(c·Δt)² − Δx² = %1 m² dans tout référentiel&#xa0;: %2</translation>
    </message>
    <message>
        <source>proper time %1 ns</source>
        <translation>temps propre %1 ns</translation>
    </message>
    <message>
        <source>proper length %1 m</source>
        <translation>longueur propre %1 m</translation>
    </message>
    <message>
        <source>The parked and the ship frame order them differently in time.</source>
        <translation>Le référentiel au repos et celui du vaisseau les ordonnent différemment dans le temps.</translation>
    </message>
    <message>
        <source>The parked and the ship frame order them alike in time.</source>
        <translation>Le référentiel au repos et celui du vaisseau les ordonnent de même dans le temps.</translation>
    </message>
</context>
<context>
    <name>velox::ProgressLine</name>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>encore environ %1 min %2 s</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>encore environ %1 s</translation>
    </message>
    <message>
        <source>velox: %1 % done, %2</source>
        <translation>velox&#xa0;: %1&#xa0;% fait, %2</translation>
    </message>
</context>
<context>
    <name>velox::ReadMe</name>
    <message>
        <source>Pat Example wrote this program on 14 March 1998, the day of the year on which Albert Einstein was born, back in 1879.</source>
        <translation>Pat Example a écrit ce programme le 14 mars 1998, le jour de l’année où Albert Einstein est né, en 1879.</translation>
    </message>
    <message>
        <source>Albert Einstein, &quot;Relativity&quot;, (date of edition), (publisher).</source>
        <translation>Albert Einstein, «&#xa0;Relativity&#xa0;», (date de l’édition), (éditeur).</translation>
    </message>
    <message>
        <source>The following text was updated on 2/20/99.</source>
        <translation>Le texte qui suit a été mis à jour le 20/2/99.</translation>
    </message>
    <message>
        <source>What this program shows you:</source>
        <translation>Ce que montre ce programme&#xa0;:</translation>
    </message>
    <message>
        <source>This program applies the Lorentz transformations to work out the position, shape and time of clocks that travel relative to a fixed frame of reference. You choose the speed of an imaginary spaceship and watch the clock at each end of that moving ship. A second, identical spaceship stands parked and also carries a clock at each of its ends; from on board this parked ship we watch the other one as it goes by. Our ship has a laser transmitter that fires light pulses in two directions, so we can use it to measure the speed of light.</source>
        <translation>Ce programme applique les transformations de Lorentz pour calculer la position, la forme et l’heure d’horloges qui se déplacent par rapport à un référentiel fixe. Vous choisissez la vitesse d’un vaisseau spatial imaginaire et observez l’horloge placée à chaque extrémité de ce vaisseau en mouvement. Un second vaisseau, identique, est au repos et porte lui aussi une horloge à chacune de ses extrémités&#xa0;; depuis ce vaisseau au repos, nous regardons passer l’autre. Notre vaisseau possède un émetteur laser qui envoie des impulsions lumineuses dans deux directions, ce qui nous permet de mesurer la vitesse de la lumière.</translation>
    </message>
    <message>
        <source>The number at the left end of the main window&apos;s status bar is the spaceship&apos;s speed as it passes our parked ship. A value of 1.0 would be the speed of light, which can never be reached; the reason why comes later on.</source>
        <translation>Le nombre à l’extrémité gauche de la barre d’état de la fenêtre principale est la vitesse du vaisseau quand il passe devant notre vaisseau au repos. Une valeur de 1,0 serait la vitesse de la lumière, qui ne peut jamais être atteinte&#xa0;; nous verrons plus loin pourquoi.</translation>
    </message>
    <message>
        <source>Two things will be evident from this demonstration.</source>
        <translation>Cette démonstration va mettre deux choses en évidence.</translation>
    </message>
    <message>
        <source>First: the speed of light measured on board each of the two ships comes out as the very same number. This is lucky, because if the speed of light changed, engineers could not use the equations of electromagnetism to design a radio: the wavelength multiplied by the frequency equals the speed of light, and things would soon get out of control.</source>
        <translation>Premièrement&#xa0;: la vitesse de la lumière mesurée à bord de chacun des deux vaisseaux donne exactement le même nombre. C’est une chance, car si la vitesse de la lumière changeait, les ingénieurs ne pourraient pas se servir des équations de l’électromagnétisme pour concevoir une radio&#xa0;: la longueur d’onde multipliée par la fréquence est égale à la vitesse de la lumière, et tout deviendrait vite incontrôlable.</translation>
    </message>
    <message>
        <source>Second: think of the clocks as momentum clocks, an almost frictionless mechanism in which masses keep circling around, and picture the clock faces turned at right angles to the direction of travel, that is, ninety degrees away from the way they are drawn here. The masses then move perpendicular to the ship&apos;s velocity, and special relativity tells us that their momentum in that direction stays constant. Momentum is mass times velocity. Seen from our ship, the masses inside the moving clocks creep around very slowly, and since their momentum has not changed, we have to conclude that those clock masses must be getting huge, and ever larger as the ship goes faster and faster.</source>
        <translation>Deuxièmement&#xa0;: imaginez les horloges comme des horloges à quantité de mouvement, un mécanisme presque sans frottement dans lequel des masses tournent sans cesse, et figurez-vous les cadrans tournés à angle droit par rapport à la direction du mouvement, c’est-à-dire à quatre-vingt-dix degrés de la façon dont ils sont dessinés ici. Les masses se déplacent alors perpendiculairement à la vitesse du vaisseau, et la relativité restreinte nous dit que leur quantité de mouvement dans cette direction reste constante. La quantité de mouvement est le produit de la masse par la vitesse. Vues de notre vaisseau, les masses à l’intérieur des horloges en mouvement tournent très lentement, et puisque leur quantité de mouvement n’a pas changé, nous devons en conclure que ces masses deviennent énormes, et toujours plus grandes à mesure que le vaisseau va plus vite.</translation>
    </message>
    <message>
        <source>How, then, can the ship be driven forward if it grows so massive? A laser beam pushing the ship along would no longer be able to shove such an enormous mass. And if the ship throws mass or energy out behind it to gain speed, we look at that exhaust, which is slowed down as well in our eyes, and judge that the ship will never get anywhere at all with so tiny an amount of it being pushed out.</source>
        <translation>Comment, alors, faire avancer le vaisseau s’il devient si massif&#xa0;? Un faisceau laser qui pousserait le vaisseau ne pourrait plus déplacer une masse aussi énorme. Et si le vaisseau rejette de la masse ou de l’énergie vers l’arrière pour prendre de la vitesse, nous regardons ce jet, lui aussi ralenti à nos yeux, et jugeons que le vaisseau n’arrivera jamais nulle part avec une quantité éjectée aussi infime.</translation>
    </message>
    <message>
        <source>So the speed of light is a tough obstacle, a speed limit that no ship can cross. On the other hand the limit is rather a nice one, because close to it even a very long-distance trip goes by very fast for the traveller who is on board the ship.</source>
        <translation>La vitesse de la lumière est donc un obstacle redoutable, une limite de vitesse qu’aucun vaisseau ne peut franchir. D’un autre côté, c’est une limite plutôt agréable, car près d’elle, même un très long voyage passe très vite pour le voyageur qui se trouve à bord du vaisseau.</translation>
    </message>
    <message>
        <source>Special relativity has been put to the test in many experiments; for example, the atomic clocks on board the moving GPS satellites change their rates just as special relativity says they should. Those clocks also change through general relativity, in which mass curves the space-time around it, but such effects are small and this demonstration ignores them.</source>
        <translation>La relativité restreinte a été mise à l’épreuve dans de nombreuses expériences&#xa0;; par exemple, les horloges atomiques à bord des satellites GPS en mouvement changent de rythme exactement comme la relativité restreinte le prévoit. Ces horloges changent aussi sous l’effet de la relativité générale, où la masse courbe l’espace-temps autour d’elle, mais ces effets sont faibles et cette démonstration les ignore.</translation>
    </message>
    <message>
        <source>Keys that do things:</source>
        <translation>Les touches qui agissent&#xa0;:</translation>
    </message>
    <message>
        <source>The Up arrow key increases the spaceship&apos;s speed and the Down arrow key decreases it. PgUp and PgDn increase or decrease the speed by a larger amount. Home sets the maximum speed and End sets the minimum speed. Leave the program with the Esc key or by closing its window.</source>
        <translation>La touche flèche vers le haut augmente la vitesse du vaisseau et la touche flèche vers le bas la diminue. Page précédente et Page suivante augmentent ou diminuent la vitesse d’un pas plus grand. Début règle la vitesse maximale et Fin la vitesse minimale. Quittez le programme avec la touche Échap ou en fermant sa fenêtre.</translation>
    </message>
    <message>
        <source>Calculating the speed of light on board each of the spaceships:</source>
        <translation>Calculer la vitesse de la lumière à bord de chacun des vaisseaux&#xa0;:</translation>
    </message>
    <message>
        <source>Our reference frame is the stationary (lower) clocks. Imagine a row of high-speed cameras that snap pictures of the ship&apos;s clocks as they go by.</source>
        <translation>Notre référentiel, ce sont les horloges au repos (celles du bas). Imaginez une rangée de caméras ultrarapides qui photographient les horloges du vaisseau à leur passage.</translation>
    </message>
    <message>
        <source>Our left clock sends out a laser pulse every time it completes one full rotation. The pulses reach our second clock after one and a half rotations of our clocks. Since speed is travel distance divided by travel time, the speed of light is the distance between the stationary clocks divided by 1.5 rotations, or, in the units of this demonstration, the distance between clocks per 1.5 clock revolutions.</source>
        <translation>Notre horloge de gauche émet une impulsion laser chaque fois qu’elle achève un tour complet. Les impulsions atteignent notre seconde horloge après un tour et demi de nos horloges. Comme une vitesse est une distance parcourue divisée par une durée de parcours, la vitesse de la lumière est la distance entre les horloges au repos divisée par 1,5 tour, soit, dans les unités de cette démonstration, la distance entre les horloges par 1,5 tour d’horloge.</translation>
    </message>
    <message>
        <source>From our point of view the moving right clock always lags behind the moving left clock, because distance and time are coupled in special relativity. Yet on board the ship that carries them, the two clocks always agree and show exactly the same time.</source>
        <translation>De notre point de vue, l’horloge mobile de droite retarde toujours sur l’horloge mobile de gauche, parce que distance et temps sont liés en relativité restreinte. Pourtant, à bord du vaisseau qui les porte, les deux horloges concordent toujours et indiquent exactement la même heure.</translation>
    </message>
    <message>
        <source>Set the speed to about 0.6 times the speed of light. In our frame the moving right clock then falls close to one revolution behind the moving left clock, and the pulses heading right take 2.5 revolutions of the moving clocks to cover the distance between them. Now measure on board the ship: the travel time runs from 0, the reading of the moving left clock when the pulse passes it, to the reading of the moving right clock when the pulse reaches it, which is -1.0 (the lag) plus 2.5 revolutions, that is 1.5. This is the same travel time that we found for the stationary clocks. So the crew of the moving ship also gets the distance between clocks per 1.5 revolutions for the speed of light, which is the very same value that we got ourselves.</source>
        <translation>Réglez la vitesse à environ 0,6 fois la vitesse de la lumière. Dans notre référentiel, l’horloge mobile de droite prend alors près d’un tour de retard sur l’horloge mobile de gauche, et les impulsions qui vont vers la droite mettent 2,5 tours des horloges mobiles à parcourir la distance qui les sépare. Mesurons maintenant à bord du vaisseau&#xa0;: la durée de parcours va de 0, l’indication de l’horloge mobile de gauche quand l’impulsion passe devant elle, à l’indication de l’horloge mobile de droite quand l’impulsion l’atteint, soit -1,0 (le retard) plus 2,5 tours, c’est-à-dire 1,5. C’est la même durée de parcours que celle que nous avons trouvée pour les horloges au repos. L’équipage du vaisseau en mouvement obtient donc lui aussi, pour la vitesse de la lumière, la distance entre les horloges par 1,5 tour, exactement la même valeur que nous.</translation>
    </message>
    <message>
        <source>It works the other way as well. The pulses heading left reach the moving right clock at time 0 and then reach the moving left clock 0.5 revolutions later. Counting from time 0 at the right clock to the reading of the left clock, which is 1.0 (its lead) plus 0.5 revolutions, the travel time is 1.5, so once again the speed of light comes out as the distance between clocks per 1.5 revolutions.</source>
        <translation>Cela marche aussi dans l’autre sens. Les impulsions qui vont vers la gauche atteignent l’horloge mobile de droite au temps 0, puis l’horloge mobile de gauche 0,5 tour plus tard. En comptant du temps 0 à l’horloge de droite jusqu’à l’indication de l’horloge de gauche, soit 1,0 (son avance) plus 0,5 tour, la durée de parcours est de 1,5&#xa0;; une fois encore, la vitesse de la lumière vaut la distance entre les horloges par 1,5 tour.</translation>
    </message>
    <message>
        <source>Squished slow-running clocks:</source>
        <translation>Des horloges aplaties qui ralentissent&#xa0;:</translation>
    </message>
    <message>
        <source>Watch the clocks get squished and run slower as the speed goes up; this is really what we would see. The passengers do not look squished to one another, but they age very slowly compared with us. They reach nearby stars in weeks and could in principle visit anywhere in the universe within their lifetimes, yet when they return to Earth a long time will have passed.</source>
        <translation>Regardez les horloges s’aplatir et ralentir à mesure que la vitesse augmente&#xa0;; c’est vraiment ce que nous verrions. Les passagers ne se voient pas aplatis les uns les autres, mais ils vieillissent très lentement par rapport à nous. Ils atteignent les étoiles proches en quelques semaines et pourraient en principe visiter n’importe quel endroit de l’univers au cours de leur vie, mais quand ils reviendront sur Terre, beaucoup de temps se sera écoulé.</translation>
    </message>
    <message>
        <source>Better ships will pick passengers up along the way:</source>
        <translation>De meilleurs vaisseaux prendront des passagers en route&#xa0;:</translation>
    </message>
    <message>
        <source>Suppose a first ship is sent off at high speed on a mission to the stars. More advanced ships may reach it in perhaps weeks of ship time, which is decades of Earth time, and pick up its passengers, who will then be younger than their own great-great-grandchildren riding on the faster ships. The process repeats itself with ever more advanced ships, and the passengers get to see Earth&apos;s future in extreme fast forward as they visit the stars.</source>
        <translation>Supposons qu’un premier vaisseau soit lancé à grande vitesse pour une mission vers les étoiles. Des vaisseaux plus avancés pourront le rejoindre en quelques semaines peut-être de leur temps propre, soit des décennies de temps terrestre, et recueillir ses passagers, qui seront alors plus jeunes que leurs propres arrière-arrière-petits-enfants voyageant à bord des vaisseaux plus rapides. Le processus se répète avec des vaisseaux toujours plus avancés, et les passagers voient l’avenir de la Terre en accéléré extrême tout en visitant les étoiles.</translation>
    </message>
    <message>
        <source>&apos;VELOX.EXE&apos; - SPECIAL RELATIVITY DEMONSTRATION %1</source>
        <extracomment>The ReadMe&apos;s title line; %1 is the copyright notice, which stays in English.</extracomment>
        <translation>&apos;VELOX.EXE&apos; - DÉMONSTRATION DE LA RELATIVITÉ RESTREINTE %1</translation>
    </message>
</context>
<context>
    <name>velox::ReadingsPanel</name>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Frame of this crossing</source>
        <translation>Image de ce passage</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Set v/c</source>
        <translation>Régler v/c</translation>
    </message>
    <message>
        <source>Set gamma</source>
        <translation>Régler gamma</translation>
    </message>
    <message>
        <source> m (200 m at rest)</source>
        <translation> m (200 m au repos)</translation>
    </message>
    <message>
        <source>v/c</source>
        <translation>v/c</translation>
    </message>
    <message>
        <source>Lag, v·L/c² (L = 100 m)</source>
        <translation>Retard, v·L/c² (L = 100 m)</translation>
    </message>
    <message>
        <source>Ship length</source>
        <translation>Longueur du vaisseau</translation>
    </message>
    <message>
        <source>Rear moving face width</source>
        <translation>Largeur du cadran mobile arrière</translation>
    </message>
    <message>
        <source>Front moving face width</source>
        <translation>Largeur du cadran mobile avant</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A reading&apos;s name before its value in the Readings panel.</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Type a value for %1.</source>
        <translation>Saisissez une valeur pour %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3.</source>
        <translation>%1 doit être compris entre %2 et %3.</translation>
    </message>
    <message>
        <source>F&amp;rames of this crossing:</source>
        <translation>&amp;Images de ce passage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Set v/c:</source>
        <translation>Régler v/&amp;c&#xa0;:</translation>
    </message>
    <message>
        <source>Set γ (&amp;gamma):</source>
        <translation>Régler γ (&amp;gamma)&#xa0;:</translation>
    </message>
    <message>
        <source>Animation frame</source>
        <translation>Image de l’animation</translation>
    </message>
    <message>
        <source>The animation&apos;s step since the crossing began, not a frame of reference. Each step is 1 ns of parked time and shows the clocks at its end: step N shows t = N + 1 ns.</source>
        <translation>L’étape de l’animation depuis le début du passage, pas un référentiel. Chaque étape dure 1 ns dans le référentiel au repos et montre les horloges à sa fin : l’étape N montre t = N + 1 ns.</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>The ship&apos;s speed in the parked frame</source>
        <translation>La vitesse du vaisseau dans le référentiel au repos</translation>
    </message>
    <message>
        <source>γ</source>
        <translation>γ</translation>
    </message>
    <message>
        <source>The Lorentz factor, 1/√(1 − v²/c²)</source>
        <translation>Le facteur de Lorentz, 1/√(1 − v²/c²)</translation>
    </message>
    <message>
        <source>t, parked clocks</source>
        <translation>t, horloges au repos</translation>
    </message>
    <message>
        <source>The time both parked clocks show</source>
        <translation>Le temps qu’affichent les deux horloges au repos</translation>
    </message>
    <message>
        <source>t′ rear</source>
        <translation>t′ arrière</translation>
    </message>
    <message>
        <source>The proper time the ship&apos;s rear clock shows</source>
        <translation>Le temps propre qu’affiche l’horloge arrière du vaisseau</translation>
    </message>
    <message>
        <source>t′ front</source>
        <translation>t′ avant</translation>
    </message>
    <message>
        <source>The proper time the ship&apos;s front clock shows</source>
        <translation>Le temps propre qu’affiche l’horloge avant du vaisseau</translation>
    </message>
    <message>
        <source>Δt′/Δt = 1/γ</source>
        <translation>Δt′/Δt = 1/γ</translation>
    </message>
    <message>
        <source>Time elapsed since the crossing began on the rear clock (Δt′) and on the parked clocks (Δt), and their ratio: time dilation</source>
        <translation>Le temps écoulé depuis le début du passage sur l’horloge arrière (Δt′) et sur les horloges au repos (Δt), et leur rapport : la dilatation du temps</translation>
    </message>
    <message>
        <source>Lag, t′ rear − t′ front</source>
        <translation>Retard, t′ arrière − t′ avant</translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>Elapsed ship time and parked time since the crossing began, then their ratio.</extracomment>
        <translation>%1 / %2 = %3</translation>
    </message>
    <message>
        <source>Frames of this crossing:</source>
        <translation>Images de ce passage&#xa0;:</translation>
    </message>
    <message>
        <source>Set v/c:</source>
        <translation>Régler v/c&#xa0;:</translation>
    </message>
    <message>
        <source>Set γ:</source>
        <translation>Régler γ&#xa0;:</translation>
    </message>
    <message>
        <source>Measured in</source>
        <translation>Mesuré dans</translation>
    </message>
    <message>
        <source>The frame of reference whose measurements the scene and these readings show</source>
        <translation>Le référentiel dont la scène et ces mesures montrent les mesures</translation>
    </message>
    <message>
        <source>t, left parked clock</source>
        <translation>t, horloge au repos de gauche</translation>
    </message>
    <message>
        <source>t, right parked clock</source>
        <translation>t, horloge au repos de droite</translation>
    </message>
    <message>
        <source>the ship&apos;s frame</source>
        <translation>le référentiel du vaisseau</translation>
    </message>
    <message>
        <source>the parked frame</source>
        <translation>le référentiel au repos</translation>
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
        <translation>Vitesse relative&#xa0;: </translation>
    </message>
</context>
<context>
    <name>velox::ShowTheLag</name>
    <message>
        <source>Sho&amp;w the lag</source>
        <translation>A&amp;fficher le retard</translation>
    </message>
</context>
<context>
    <name>velox::SpacetimeDiagram</name>
    <message>
        <source>parked L</source>
        <translation>au repos G</translation>
    </message>
    <message>
        <source>parked R</source>
        <translation>au repos D</translation>
    </message>
    <message>
        <source>rear</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>front</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>lag %1 ns</source>
        <translation>retard %1 ns</translation>
    </message>
    <message>
        <source>x (m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>Parked frame</source>
        <translation>Référentiel au repos</translation>
    </message>
    <message>
        <source>Ship frame</source>
        <translation>Référentiel du vaisseau</translation>
    </message>
    <message>
        <source>parked clocks</source>
        <translation>horloges au repos</translation>
    </message>
    <message>
        <source>ship clocks</source>
        <translation>horloges du vaisseau</translation>
    </message>
    <message>
        <source>light</source>
        <translation>lumière</translation>
    </message>
    <message>
        <source>now, parked frame</source>
        <translation>maintenant, référentiel au repos</translation>
    </message>
    <message>
        <source>now, ship frame</source>
        <translation>maintenant, référentiel du vaisseau</translation>
    </message>
    <message>
        <source>axes x, c·t</source>
        <translation>axes x, c·t</translation>
    </message>
    <message>
        <source>axes x′, c·t′</source>
        <translation>axes x′, c·t′</translation>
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
        <translation>la lumière quitte l’horloge G au repos</translation>
    </message>
    <message>
        <source>light reaches parked R</source>
        <translation>la lumière atteint l’horloge D au repos</translation>
    </message>
    <message>
        <source>rear reads %1 ns</source>
        <translation>arrière indique %1 ns</translation>
    </message>
    <message>
        <source>front reads %1 ns</source>
        <translation>avant indique %1 ns</translation>
    </message>
    <message>
        <source>rear passes parked L</source>
        <translation>arrière croise l’horloge G au repos</translation>
    </message>
    <message>
        <source>rear passes parked R</source>
        <translation>arrière croise l’horloge D au repos</translation>
    </message>
    <message>
        <source>front passes parked L</source>
        <translation>avant croise l’horloge G au repos</translation>
    </message>
    <message>
        <source>front passes parked R</source>
        <translation>avant croise l’horloge D au repos</translation>
    </message>
    <message>
        <source>Velox spacetime diagram, parked frame</source>
        <translation>Diagramme d’espace-temps de Velox, référentiel au repos</translation>
    </message>
    <message>
        <source>Velox spacetime diagram, ship frame</source>
        <translation>Diagramme d’espace-temps de Velox, référentiel du vaisseau</translation>
    </message>
    <message>
        <source>x and c·t in metres; later is up. Worldlines of the clocks&apos; centres, the ship between its ends, light from the left parked clock, a tick every 50 ns of each clock&apos;s own time, the lines of simultaneity through the present, both frames&apos; axes through the event where both frames&apos; coordinates are zero.</source>
        <translation>x et c·t en mètres&#xa0;; le plus tard est en haut. Lignes d’univers des centres des horloges, le vaisseau entre ses extrémités, la lumière partie de l’horloge au repos de gauche, une graduation toutes les 50 ns du temps propre de chaque horloge, les lignes de simultanéité passant par le présent, les axes des deux référentiels passant par l’événement où les coordonnées des deux référentiels sont nulles.</translation>
    </message>
    <message>
        <source>axes x″, c·t″</source>
        <translation>axes x″, c·t″</translation>
    </message>
    <message>
        <source>axes x, c·t and x′, c·t′</source>
        <translation>axes x, c·t et x′, c·t′</translation>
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
        <translation>Référentiel à %1 c</translation>
    </message>
    <message>
        <source>c·τ = %1 m</source>
        <extracomment>A calibration hyperbola&apos;s invariant: c times the proper time from the origin to every event on it, in metres (&quot;15.0&quot;).</extracomment>
        <translation>c·τ = %1 m</translation>
    </message>
    <message>
        <source>grid x′, c·t′</source>
        <translation>grille x′, c·t′</translation>
    </message>
    <message>
        <source>(c·t)² − x² = (c·τ)²</source>
        <translation>(c·t)² − x² = (c·τ)²</translation>
    </message>
    <message>
        <source>grid x, c·t</source>
        <translation>grille x, c·t</translation>
    </message>
</context>
<context>
    <name>velox::SpacetimeDiagramPanel</name>
    <message>
        <source>Spacetime diagram</source>
        <translation>Diagramme d’espace-temps</translation>
    </message>
    <message>
        <source>Spacetime &amp;diagram</source>
        <translation>&amp;Diagramme d’espace-temps</translation>
    </message>
    <message>
        <source>Par&amp;ked frame</source>
        <translation>Référentiel au rep&amp;os</translation>
    </message>
    <message>
        <source>S&amp;hip frame</source>
        <translation>Référentiel du &amp;vaisseau</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save diagram</source>
        <translation>Enregistrer le diagramme</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>the ship frame</source>
        <translation>le référentiel du vaisseau</translation>
    </message>
    <message>
        <source>the parked frame</source>
        <translation>le référentiel au repos</translation>
    </message>
    <message>
        <source>The crossing so far in %1: position x across, time c·t upward, the worldlines of the parked clocks and of the ship&apos;s clocks passing at %2 c. The front moving clock lags the rear one by %3 ns.</source>
        <extracomment>The spacetime diagram&apos;s description for a screen reader. %1 is &quot;the parked frame&quot; or &quot;the ship frame&quot;, %2 the speed as a fraction of c (&quot;0.6&quot;), %3 the lag in ns (&quot;200.138&quot;).</extracomment>
        <translation>Le passage jusqu’ici dans %1&#xa0;: position x à l’horizontale, temps c·t vers le haut, les lignes d’univers des horloges au repos et des horloges du vaisseau qui passe à %2 c. L’horloge en mouvement de devant retarde de %3 ns sur celle de derrière.</translation>
    </message>
    <message>
        <source>spacetime.svg</source>
        <extracomment>The file name first offered.</extracomment>
        <translation>espace-temps.svg</translation>
    </message>
    <message>
        <source>t = %1 ns: %2</source>
        <translation>t = %1 ns&#xa0;: %2</translation>
    </message>
    <message>
        <source>Calibration &amp;hyperbolae</source>
        <translation>&amp;Hyperboles d’étalonnage</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Event &amp;A:</source>
        <translation>Événement &amp;A&#xa0;:</translation>
    </message>
    <message>
        <source>Event &amp;B:</source>
        <translation>Événement &amp;B&#xa0;:</translation>
    </message>
    <message>
        <source>%1: c·t = %2 m, x = %3 m, t = %4 ns</source>
        <translation>%1&#xa0;: c·t = %2 m, x = %3 m, t = %4 ns</translation>
    </message>
    <message>
        <source>%1: c·t′ = %2 m, x′ = %3 m, t′ = %4 ns</source>
        <translation>%1&#xa0;: c·t′ = %2 m, x′ = %3 m, t′ = %4 ns</translation>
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
        <translation>(c·Δt)² − Δx² = %1 m² dans les deux référentiels (vaisseau&#xa0;: %2 m²)</translation>
    </message>
    <message>
        <source>Click an event on the diagram, or choose one above.</source>
        <translation>Cliquez sur un événement du diagramme ou choisissez-en un ci-dessus.</translation>
    </message>
    <message>
        <source>Large d&amp;iagram</source>
        <translation>Gra&amp;nd diagramme</translation>
    </message>
    <message>
        <source>a frame moving at %1 c</source>
        <extracomment>The frame of the diagram&apos;s description when it is neither the parked nor the ship frame; %1 is its velocity as a fraction of c (&quot;0.300&quot;).</extracomment>
        <translation>un référentiel qui se déplace à %1 c</translation>
    </message>
    <message>
        <source>Calibration &amp;grid</source>
        <extracomment>Draws the other frame&apos;s lines of constant time and position, ticks on its axes and the hyperbolae of equal proper time, labelled with their value.</extracomment>
        <translation>&amp;Grille d’étalonnage</translation>
    </message>
</context>
<context>
    <name>velox::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Program Name supplied at run-time</source>
        <translation>Nom du programme fourni à l’exécution</translation>
    </message>
    <message>
        <source>Version supplied at run-time</source>
        <translation>Version fournie à l’exécution</translation>
    </message>
    <message>
        <source>Copyright supplied at run-time</source>
        <translation>Copyright fourni à l’exécution</translation>
    </message>
    <message>
        <source>Description supplied at run-time</source>
        <translation>Description fournie à l’exécution</translation>
    </message>
    <message>
        <source>Visit the Quillon Home Page</source>
        <translation>Visitez la page d’accueil de Quillon</translation>
    </message>
    <message>
        <source>URL supplied at run-time</source>
        <translation>URL fournie à l’exécution</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name, &quot;Velox&quot;.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version&#xa0;: </translation>
    </message>
    <message>
        <source>Special Relativity Demonstration.  This program uses the Lorentz transformations to calculate the position, shape and time of clocks that travel relative to a fixed reference frame.</source>
        <translation>Démonstration de la relativité restreinte. Ce programme calcule avec les transformations de Lorentz la position, la forme et l’heure d’horloges en mouvement par rapport à un référentiel fixe.</translation>
    </message>
    <message>
        <source>Velox icon</source>
        <translation>Icône de Velox</translation>
    </message>
    <message>
        <source>The program&apos;s home page; opens in the web browser</source>
        <translation>La page d’accueil du programme&#xa0;; elle s’ouvre dans le navigateur</translation>
    </message>
</context>
<context>
    <name>velox::TMainForm</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Readme</source>
        <translation>&amp;Lisez-moi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>Plus &amp;lent</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Plus &amp;rapide</translation>
    </message>
    <message>
        <source>&amp;As fast as possible</source>
        <translation>&amp;Aussi vite que possible</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <source>Relative velocity</source>
        <translation>Vitesse relative</translation>
    </message>
    <message>
        <source>The ship&apos;s speed as a fraction of the speed of light</source>
        <translation>La vitesse du vaisseau en fraction de la vitesse de la lumière</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Relativity scene</source>
        <translation>Scène de relativité</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>Aussi vite que possible</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 images par seconde</translation>
    </message>
    <message>
        <source> (paused)</source>
        <translation> (en pause)</translation>
    </message>
    <message>
        <source>Two parked clocks below; above them the two clocks of a ship passing at %1 of the speed of light</source>
        <translation>En bas, deux horloges au repos&#xa0;; au-dessus, les deux horloges d’un vaisseau qui passe à %1 fois la vitesse de la lumière</translation>
    </message>
    <message>
        <source>Use the cursor keys (Home, PgUp, etc.) to change the Relative Velocity.</source>
        <translation>Touches de direction (Début, Pg préc., etc.)&#xa0;: modifier la vitesse relative.</translation>
    </message>
    <message>
        <source>Save &amp;diagram…</source>
        <translation>Enregistrer le &amp;diagramme…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Keys and panels</source>
        <translation>&amp;Touches et panneaux</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Redimensionner la fenêtre</translation>
    </message>
    <message>
        <source>Relative velocity %1 c</source>
        <extracomment>The status bar&apos;s speed for a screen reader; %1 is the speed as a fraction of c (&quot;0.6&quot;).</extracomment>
        <translation>Vitesse relative %1 c</translation>
    </message>
    <message>
        <source>Scene in the sh&amp;ip&apos;s frame</source>
        <translation>Scène dans le référentiel du va&amp;isseau</translation>
    </message>
    <message>
        <source>Draw the crossing as the ship measures it: the ship at rest, the parked clocks passing</source>
        <translation>Dessiner le passage tel que le vaisseau le mesure : le vaisseau au repos, les horloges au repos qui défilent</translation>
    </message>
</context>
<context>
    <name>velox::TReadMeForm</name>
    <message>
        <source>ReadMe</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>ReadMe text</source>
        <translation>Texte du Lisez-moi</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Redimensionner la fenêtre</translation>
    </message>
</context>
<context>
    <name>velox::TextScale</name>
    <message>
        <source>Lar&amp;ger text</source>
        <translation>Texte plus &amp;grand</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Te&amp;xte plus petit</translation>
    </message>
</context>
<context>
    <name>velox::WebPage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Slower ship</source>
        <translation>Vaisseau plus lent</translation>
    </message>
    <message>
        <source>Faster ship</source>
        <translation>Vaisseau plus rapide</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Pas en arrière</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Pas en avant</translation>
    </message>
    <message>
        <source>Save readings (CSV)</source>
        <translation>Enregistrer les mesures (CSV)</translation>
    </message>
    <message>
        <source>Frame of reference</source>
        <translation>Référentiel</translation>
    </message>
    <message>
        <source>Save diagram (SVG)</source>
        <translation>Enregistrer le diagramme (SVG)</translation>
    </message>
    <message>
        <source>Save picture (PNG)</source>
        <translation>Enregistrer l’image (PNG)</translation>
    </message>
    <message>
        <source>Arrow keys, PgUp, PgDn, Home and End change the speed; space pauses; comma and period step.</source>
        <translation>Les flèches, Page préc., Page suiv., Début et Fin changent la vitesse&#xa0;; la barre d’espace met en pause&#xa0;; la virgule et le point avancent image par image.</translation>
    </message>
    <message>
        <source>F1 shows these keys; F2 and F3 show or hide the Readings and the diagram; Esc in a field returns to the scene.</source>
        <translation>F1 montre ces touches&#xa0;; F2 et F3 affichent ou masquent les mesures et le diagramme d’espace-temps&#xa0;; dans un champ, Échap revient à la scène.</translation>
    </message>
    <message>
        <source>Velox cannot start from a file: put its folder on a web server, or run ./run.sh web.</source>
        <translation>Velox ne peut pas démarrer depuis un fichier&#xa0;: placez son dossier sur un serveur web, ou lancez ./run.sh web.</translation>
    </message>
    <message>
        <source>Velox cannot start in this browser.</source>
        <translation>Velox ne peut pas démarrer dans ce navigateur.</translation>
    </message>
    <message>
        <source>%1× does not fit this window; the scene is shown at %2×.</source>
        <translation>%1× ne tient pas dans cette fenêtre ; la scène est affichée à %2×.</translation>
    </message>
    <message>
        <source>Link values not understood, taken instead: %1.</source>
        <translation>Valeurs du lien non comprises, remplacées par : %1.</translation>
    </message>
    <message>
        <source>A link runs at most %1 frames.</source>
        <translation>Un lien exécute au plus %1 images.</translation>
    </message>
    <message>
        <source>Running %1 of the link&apos;s %2 frames…</source>
        <translation>Calcul de %1 des %2 images du lien…</translation>
    </message>
    <message>
        <source>This page cannot reach the clipboard here. The readings are selected: copy them with Ctrl+C or the browser&apos;s menu.</source>
        <translation>Cette page ne peut pas accéder au presse-papiers ici. Les mesures sont sélectionnées : copiez-les avec Ctrl+C ou le menu du navigateur.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Velox needs WebAssembly, which this browser does not offer or has turned off.</source>
        <translation>Velox a besoin de WebAssembly, que ce navigateur n&apos;offre pas ou a désactivé.</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Download setup</source>
        <translation>Télécharger les réglages</translation>
    </message>
    <message>
        <source>Open setup</source>
        <translation>Ouvrir des réglages</translation>
    </message>
</context>
</TS>
