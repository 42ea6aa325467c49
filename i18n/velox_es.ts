<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>SaveDiagram</name>
    <message>
        <source>Cannot save the diagram as &quot;%1&quot;: the name must end in .svg or .png.</source>
        <translation>No se puede guardar el diagrama como «%1»: el nombre debe terminar en .svg o .png.</translation>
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
        <translation>&amp;Ajustar</translation>
    </message>
    <message>
        <source>&amp;Light theme</source>
        <translation>Te&amp;ma claro</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>Pantalla &amp;completa</translation>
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
        <translation>Lect&amp;uras de los relojes</translation>
    </message>
    <message>
        <source>Lag of the front clock</source>
        <translation>Retraso del reloj delantero</translation>
    </message>
    <message>
        <source>Lag %1 ns = %2 turns</source>
        <extracomment>In the status bar: the front moving clock&apos;s lag behind the rear one, in ns and in turns of the clock&apos;s hand (one turn is 200 ns).</extracomment>
        <translation>Retraso %1 ns = %2 vueltas</translation>
    </message>
</context>
<context>
    <name>velox::CommandLine</name>
    <message>
        <source>a number from 0.01 to 0.999</source>
        <translation>un número de 0.01 a 0.999</translation>
    </message>
    <message>
        <source>25 to 6400 frames per second, or max</source>
        <translation>de 25 a 6400 fotogramas por segundo, o max</translation>
    </message>
    <message>
        <source>a whole number from 1 to 8</source>
        <translation>un número entero de 1 a 8</translation>
    </message>
    <message>
        <source>dark or light</source>
        <translation>dark o light</translation>
    </message>
    <message>
        <source>Colours: dark (as designed) or light (projectors).</source>
        <translation>Colores: dark (el diseño original) o light (para proyectores).</translation>
    </message>
    <message>
        <source>a whole number from 0 to 1000000</source>
        <translation>un número entero de 0 a 1000000</translation>
    </message>
    <message>
        <source>Without a window: run N steps from the start, then write the files asked for.</source>
        <translation>Sin ventana: ejecutar N pasos desde el inicio y escribir los archivos pedidos.</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>un nombre de archivo</translation>
    </message>
    <message>
        <source>Write the scene after the steps as PNG.</source>
        <translation>Escribir la escena tras los pasos como PNG.</translation>
    </message>
    <message>
        <source>Write the steps as a looping GIF animation.</source>
        <translation>Escribir los pasos como animación GIF en bucle.</translation>
    </message>
    <message>
        <source>a whole number from 1 to the number of --frames</source>
        <translation>un número entero de 1 al número de --frames</translation>
    </message>
    <message>
        <source>Write the clocks&apos; readings, one row per step.</source>
        <translation>Escribir las lecturas de los relojes, una fila por paso.</translation>
    </message>
    <message>
        <source>a file name ending in .svg or .png</source>
        <translation>un nombre de archivo terminado en .svg o .png</translation>
    </message>
    <message>
        <source>Write the spacetime diagram of the crossing after the steps, as SVG or PNG.</source>
        <translation>Escribir el diagrama espacio-temporal del cruce tras los pasos, como SVG o PNG.</translation>
    </message>
    <message>
        <source>parked or ship</source>
        <translation>parked o ship</translation>
    </message>
    <message>
        <source>a size from 1x1 to 4096x4096, such as 541x279</source>
        <translation>un tamaño de 1x1 a 4096x4096, por ejemplo 541x279</translation>
    </message>
    <message>
        <source>velox: --%1 accepts %2</source>
        <translation>velox: --%1 acepta %2</translation>
    </message>
    <message>
        <source> (see velox --help)</source>
        <translation> (véase velox --help)</translation>
    </message>
    <message>
        <source>Usage: velox [options]
Special relativity demonstration: a ship&apos;s two clocks pass two parked clocks.
With --frames and a file to write, Velox runs without a window or display.
</source>
        <translation>Uso: velox [opciones]
Demostración de la relatividad especial: los dos relojes de una nave pasan junto a dos relojes en reposo.
Con --frames y un archivo que escribir, Velox funciona sin ventana ni pantalla.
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
Ejemplos:
  velox --fullscreen --theme light --speed 0.8
  velox --frames 3000 --speed 0.9 --zoom 2 --save-picture nave.png
  velox --frames 3000 --every 20 --record cruce.gif --save-readings t.csv

Estado de salida: 0 hecho, 1 no se pudo escribir un archivo, 2 una línea de órdenes errónea.
</translation>
    </message>
    <message>
        <source>velox: unknown option &apos;%1&apos;</source>
        <translation>velox: opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>velox: --%1 is given more than once</source>
        <translation>velox: --%1 se da más de una vez</translation>
    </message>
    <message>
        <source>velox: --%1 needs a value: %2</source>
        <translation>velox: --%1 necesita un valor: %2</translation>
    </message>
    <message>
        <source>velox: %1 takes no value</source>
        <translation>velox: %1 no admite valor</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Start with the animation paused.</source>
        <translation>Empezar con la animación en pausa.</translation>
    </message>
    <message>
        <source>Add what an eye at the left parked clock sees to the saved and copied readings.</source>
        <translation>Añadir a las lecturas guardadas y copiadas lo que ve un ojo junto al reloj en reposo de la izquierda.</translation>
    </message>
    <message>
        <source>Start full screen, zoomed to fit.</source>
        <translation>Empezar a pantalla completa, ampliado para ajustarse.</translation>
    </message>
    <message>
        <source>Show the readings panel at start.</source>
        <translation>Mostrar el panel de lecturas al empezar.</translation>
    </message>
    <message>
        <source>velox: unexpected argument &apos;%1&apos;</source>
        <translation>velox: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>velox: --diagram-frame applies to --save-diagram FILE</source>
        <translation>velox: --diagram-frame se aplica a --save-diagram ARCHIVO</translation>
    </message>
    <message>
        <source>velox: --frames needs a file to write: --save-picture, --record, --save-readings or --save-diagram</source>
        <translation>velox: --frames necesita un archivo que escribir: --save-picture, --record, --save-readings o --save-diagram</translation>
    </message>
    <message>
        <source>velox: files are written after --frames N steps; add --frames</source>
        <translation>velox: los archivos se escriben tras --frames N pasos; añada --frames</translation>
    </message>
    <message>
        <source>velox: --every applies to --record FILE.gif</source>
        <translation>velox: --every se aplica a --record ARCHIVO.gif</translation>
    </message>
    <message>
        <source>velox: --record needs --frames of at least --every (%1)</source>
        <translation>velox: --record necesita --frames de al menos --every (%1)</translation>
    </message>
    <message>
        <source>velox: --zoom accepts 1 to %1 at --size %2x%3</source>
        <translation>velox: --zoom acepta de 1 a %1 con --size %2x%3</translation>
    </message>
    <message>
        <source>The ship&apos;s speed as a fraction of c.</source>
        <translation>La velocidad de la nave como fracción de c.</translation>
    </message>
    <message>
        <source>Animation steps per second, or max for as fast as possible.</source>
        <translation>Pasos de animación por segundo, o max para ir lo más rápido posible.</translation>
    </message>
    <message>
        <source>Show each scene pixel as N x N pixels.</source>
        <translation>Mostrar cada píxel de la escena como N x N píxeles.</translation>
    </message>
    <message>
        <source>Put every K-th step into the animation.</source>
        <translation>Poner en la animación uno de cada K pasos.</translation>
    </message>
    <message>
        <source>The frame the saved diagram is drawn in.</source>
        <translation>El sistema de referencia en que se dibuja el diagrama guardado.</translation>
    </message>
    <message>
        <source>Scene size in scene pixels.</source>
        <translation>Tamaño de la escena en píxeles de la escena.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The placeholder for a file name in --help (&quot;--record &lt;FILE.gif&gt;&quot;); capitals, one word.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>(default: %1)</source>
        <extracomment>After an option&apos;s description in --help; %1 is the value used when it is not given.</extracomment>
        <translation>(predeterminado: %1)</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Opciones:
</translation>
    </message>
    <message>
        <source>
Keys in the window:
</source>
        <translation>
Teclas en la ventana:
</translation>
    </message>
    <message>
        <source>velox: %1 and %2 name the same file &apos;%3&apos;</source>
        <translation>velox: %1 y %2 nombran el mismo archivo &apos;%3&apos;</translation>
    </message>
    <message>
        <source>velox: the files could take up to %1 GiB, more than 4 GiB; write fewer pictures (--frames, --every) or smaller ones (--size, --zoom)</source>
        <translation>velox: los archivos podrían ocupar hasta %1 GiB, más de 4 GiB; escriba menos imágenes (--frames, --every) o más pequeñas (--size, --zoom)</translation>
    </message>
    <message>
        <source>none (a transparent background)</source>
        <translation>none (un fondo transparente)</translation>
    </message>
    <message>
        <source>none: the saved diagram without its white background.</source>
        <translation>none: el diagrama guardado sin su fondo blanco.</translation>
    </message>
    <message>
        <source>Save the diagram as a worksheet: axes, ticks and worldlines without the numbers.</source>
        <translation>Guardar el diagrama como hoja de ejercicios: ejes, marcas y líneas de universo sin los números.</translation>
    </message>
    <message>
        <source>velox: --%1 applies to --save-diagram FILE</source>
        <translation>velox: --%1 se aplica a --save-diagram ARCHIVO</translation>
    </message>
    <message>
        <source>The frame the scene is drawn in and its readings measured by.</source>
        <translation>El sistema de referencia en el que se dibuja la escena y se toman sus lecturas.</translation>
    </message>
    <message>
        <source>a built-in lesson&apos;s name or a lesson file</source>
        <translation>el nombre de una lección incorporada o un archivo de lección</translation>
    </message>
    <message>
        <source>Start with a lesson: a built-in one (Help &gt; Lessons) or a file.</source>
        <translation>Empezar con una lección: una incorporada (Ayuda &gt; Lecciones) o un archivo.</translation>
    </message>
    <message>
        <source>Without a window: check a lesson, print each problem with its line, and exit.</source>
        <translation>Sin ventana: comprobar una lección, mostrar cada problema con su línea y salir.</translation>
    </message>
    <message>
        <source>velox: --check-lesson takes no other option</source>
        <translation>velox: --check-lesson no admite otra opción</translation>
    </message>
    <message>
        <source>velox: --lesson runs in the window; it does not go with --frames</source>
        <translation>velox: --lesson se ejecuta en la ventana; no va con --frames</translation>
    </message>
    <message>
        <source>%1: no problem found; every answer agrees with the scene</source>
        <translation>%1: ningún problema; cada respuesta concuerda con la escena</translation>
    </message>
    <message>
        <source>a diagram setup file</source>
        <translation>un archivo de configuración del diagrama</translation>
    </message>
    <message>
        <source>Without a window: the saved diagram&apos;s frame, events, speed and frame number from a setup file, in place of --speed, --frames and --diagram-frame.</source>
        <translation>Sin ventana: el sistema de referencia, los sucesos, la velocidad y el número de fotograma del diagrama guardado, tomados de un archivo de configuración, en lugar de --speed, --frames y --diagram-frame.</translation>
    </message>
    <message>
        <source>velox: --%1 does not go with --diagram-setup, which gives it</source>
        <translation>velox: --%1 no va con --diagram-setup, que ya lo indica</translation>
    </message>
    <message>
        <source>Save the diagram with the other frame&apos;s grid, ticks on its axes and the hyperbolae of equal proper time, labelled.</source>
        <translation>Guardar el diagrama con la cuadrícula del otro sistema de referencia, marcas en sus ejes y las hipérbolas de igual tiempo propio, rotuladas.</translation>
    </message>
</context>
<context>
    <name>velox::DiagramSetupCommands</name>
    <message>
        <source>&amp;Open diagram setup…</source>
        <translation>&amp;Abrir configuración del diagrama…</translation>
    </message>
    <message>
        <source>Open the diagram&apos;s frame, your events, the speed and the frame number from a setup file</source>
        <translation>Abrir el sistema de referencia del diagrama, sus sucesos, la velocidad y el número de fotograma desde un archivo de configuración</translation>
    </message>
    <message>
        <source>Sa&amp;ve diagram setup…</source>
        <translation>Guardar c&amp;onfiguración del diagrama…</translation>
    </message>
    <message>
        <source>Save the diagram&apos;s frame, your events, the speed and the frame number to a setup file</source>
        <translation>Guardar el sistema de referencia del diagrama, sus sucesos, la velocidad y el número de fotograma en un archivo de configuración</translation>
    </message>
    <message>
        <source>The setup&apos;s events cannot be placed.</source>
        <translation>Los sucesos de la configuración no se pueden colocar.</translation>
    </message>
    <message>
        <source>Save diagram setup</source>
        <translation>Guardar configuración del diagrama</translation>
    </message>
    <message>
        <source>diagram-setup.json</source>
        <extracomment>The file name first offered.</extracomment>
        <translation>configuracion-diagrama.json</translation>
    </message>
    <message>
        <source>Diagram setup (*.json)</source>
        <translation>Configuración del diagrama (*.json)</translation>
    </message>
    <message>
        <source>Open diagram setup</source>
        <translation>Abrir configuración del diagrama</translation>
    </message>
</context>
<context>
    <name>velox::FigureCommands</name>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Guardar &amp;imagen…</translation>
    </message>
    <message>
        <source>&amp;Record…</source>
        <translation>&amp;Grabar…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Seconds to record (0 for the next crossing of the ship):</source>
        <translation>Segundos que grabar (0 para el próximo cruce de la nave):</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animaciones GIF (*.gif)</translation>
    </message>
    <message>
        <source>Waiting for the ship to start its crossing…</source>
        <translation>Esperando a que la nave empiece su cruce…</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Grabando…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recording the crossing…</source>
        <translation>Grabando el cruce…</translation>
    </message>
</context>
<context>
    <name>velox::FrameBoostControl</name>
    <message>
        <source>Fra&amp;me β:</source>
        <extracomment>The diagram&apos;s frame as a velocity, beside its slider and its typed value.</extracomment>
        <translation>Siste&amp;ma β:</translation>
    </message>
    <message>
        <source>Velocity of the diagram&apos;s frame</source>
        <translation>Velocidad del sistema del diagrama</translation>
    </message>
    <message>
        <source>Velocity of the diagram&apos;s frame, in c</source>
        <translation>Velocidad del sistema del diagrama, en c</translation>
    </message>
</context>
<context>
    <name>velox::FrameControls</name>
    <message>
        <source>&amp;Readings</source>
        <translation>L&amp;ecturas</translation>
    </message>
    <message>
        <source>&amp;Copy readings</source>
        <translation>&amp;Copiar lecturas</translation>
    </message>
</context>
<context>
    <name>velox::GifRecorder</name>
    <message>
        <source>the GIF encoder failed</source>
        <translation>el codificador GIF ha fallado</translation>
    </message>
    <message>
        <source>a GIF picture is 1 to 65535 pixels on a side</source>
        <translation>una imagen GIF tiene de 1 a 65535 píxeles por lado</translation>
    </message>
    <message>
        <source>no animation is being written</source>
        <translation>no se está escribiendo ninguna animación</translation>
    </message>
    <message>
        <source>a picture has more than 256 colours</source>
        <translation>una imagen tiene más de 256 colores</translation>
    </message>
</context>
<context>
    <name>velox::IntervalText</name>
    <message>
        <source>timelike</source>
        <translation>de tipo tiempo</translation>
    </message>
    <message>
        <source>lightlike</source>
        <translation>de tipo luz</translation>
    </message>
    <message>
        <source>spacelike</source>
        <translation>de tipo espacio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The interval of two events, then its kind (timelike, lightlike, spacelike).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A first</source>
        <translation>A primero</translation>
    </message>
    <message>
        <source>B first</source>
        <translation>B primero</translation>
    </message>
    <message>
        <source>A and B at once</source>
        <translation>A y B a la vez</translation>
    </message>
    <message>
        <source>%1 (%2, unlike the parked frame)</source>
        <extracomment>The two events&apos; separation in the ship frame, then which of them happens first there.</extracomment>
        <translation>%1 (%2, a diferencia del sistema en reposo)</translation>
    </message>
</context>
<context>
    <name>velox::KeyList</name>
    <message>
        <source>Faster: 3 % of the remaining gap closer to the speed of light</source>
        <translation>Más rápido: un 3 % de la distancia restante más cerca de la velocidad de la luz</translation>
    </message>
    <message>
        <source>Slower: 3 % of that gap away from it</source>
        <translation>Más lento: un 3 % de esa distancia más lejos</translation>
    </message>
    <message>
        <source>Much faster, much slower: the same with 30 %</source>
        <translation>Mucho más rápido, mucho más lento: lo mismo con un 30 %</translation>
    </message>
    <message>
        <source>The fastest (0.999 c) and the slowest (0.01 c) speed</source>
        <translation>La velocidad máxima (0,999 c) y la mínima (0,01 c)</translation>
    </message>
    <message>
        <source>End the program (File &gt; Exit)</source>
        <translation>Salir del programa (Archivo &gt; Salir)</translation>
    </message>
    <message>
        <source>Pause or resume the animation</source>
        <translation>Pausar o reanudar la animación</translation>
    </message>
    <message>
        <source>Pause or resume the animation (View &gt; Pause)</source>
        <translation>Pausar o reanudar la animación (Ver &gt; Pausa)</translation>
    </message>
    <message>
        <source>One frame forward, pausing first (with Shift: 100 frames)</source>
        <translation>Un fotograma adelante, pausando antes (con Mayús: 100 fotogramas)</translation>
    </message>
    <message>
        <source>One frame back, pausing first (with Shift: 100 frames)</source>
        <translation>Un fotograma atrás, pausando antes (con Mayús: 100 fotogramas)</translation>
    </message>
    <message>
        <source>Halve the pace of the animation</source>
        <translation>Reducir a la mitad el ritmo de la animación</translation>
    </message>
    <message>
        <source>Double the pace of the animation</source>
        <translation>Duplicar el ritmo de la animación</translation>
    </message>
    <message>
        <source>Show or hide the Readings panel</source>
        <translation>Mostrar u ocultar el panel de lecturas</translation>
    </message>
    <message>
        <source>Show or hide the spacetime diagram</source>
        <translation>Mostrar u ocultar el diagrama espacio-temporal</translation>
    </message>
    <message>
        <source>Move the keyboard focus to the next open panel, then back to the scene</source>
        <translation>Llevar el foco del teclado al siguiente panel abierto y, al final, de vuelta a la escena</translation>
    </message>
    <message>
        <source>Move the keyboard focus the other way round</source>
        <translation>Mover el foco del teclado en sentido contrario</translation>
    </message>
    <message>
        <source>Type a speed: the v/c field of the Readings panel, which opens</source>
        <translation>Escribir una velocidad: el campo v/c del panel de lecturas, que se abre</translation>
    </message>
    <message>
        <source>Copy the readings of the frame on screen</source>
        <translation>Copiar las lecturas del fotograma en pantalla</translation>
    </message>
    <message>
        <source>Save a picture of the scene as shown</source>
        <translation>Guardar una imagen de la escena tal como se ve</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Activar o desactivar la pantalla completa</translation>
    </message>
    <message>
        <source>On the frame slider: pause, then one or 100 frames back or forward, or the first or the latest frame of the crossing</source>
        <translation>En el control deslizante de fotogramas: pausar y luego uno o 100 fotogramas atrás o adelante, o el primer o el último fotograma del cruce</translation>
    </message>
    <message>
        <source>In the v/c or γ field: apply the speed typed</source>
        <translation>En el campo v/c o γ: aplicar la velocidad escrita</translation>
    </message>
    <message>
        <source>In a panel: the next or the previous control</source>
        <translation>En un panel: el control siguiente o el anterior</translation>
    </message>
    <message>
        <source>In the spacetime diagram: the Event A or the Event B list</source>
        <translation>En el diagrama espacio-temporal: la lista Evento A o Evento B</translation>
    </message>
    <message>
        <source>In the Readings panel: the frame slider</source>
        <translation>En el panel Lecturas: el deslizador de fotogramas (en español Alt+C)</translation>
    </message>
    <message>
        <source>In the Readings panel: the v/c or the γ field</source>
        <translation>En el panel Lecturas: el campo v/c o γ (en español Alt+F, Alt+G)</translation>
    </message>
    <message>
        <source>The list of keys and menu commands (Help &gt; Keys and panels)</source>
        <translation>La lista de teclas y órdenes de menú (Ayuda &gt; Teclas y paneles)</translation>
    </message>
    <message>
        <source>End the program (Esc in full screen leaves full screen; Esc in a panel returns to the scene)</source>
        <translation>Salir del programa (Esc en pantalla completa sale de la pantalla completa; Esc en un panel vuelve a la escena)</translation>
    </message>
    <message>
        <source>Larger text in the panels, the status bar and the diagram</source>
        <translation>Texto más grande en los paneles, la barra de estado y el diagrama</translation>
    </message>
    <message>
        <source>Smaller text in the panels, the status bar and the diagram</source>
        <translation>Texto más pequeño en los paneles, la barra de estado y el diagrama</translation>
    </message>
    <message>
        <source>The scene, its readings and the diagram in the ship&apos;s frame, or back in the parked frame</source>
        <translation>La escena, sus lecturas y el diagrama en el sistema de la nave, o de vuelta en el sistema en reposo</translation>
    </message>
    <message>
        <source>The spacetime diagram large, in a window of its own (View &gt; Large diagram; F11 there: full screen, Esc: back)</source>
        <translation>El diagrama espacio-temporal en grande, en una ventana propia (Ver &gt; Diagrama grande; allí F11: pantalla completa, Esc: volver)</translation>
    </message>
    <message>
        <source>Show or hide the Lesson panel</source>
        <translation>Mostrar u ocultar el panel de lección</translation>
    </message>
</context>
<context>
    <name>velox::KeyboardFocus</name>
    <message>
        <source>&amp;Next panel</source>
        <translation>Panel &amp;siguiente</translation>
    </message>
    <message>
        <source>Pre&amp;vious panel</source>
        <translation>Panel &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Type a speed</source>
        <translation>&amp;Escribir una velocidad</translation>
    </message>
</context>
<context>
    <name>velox::KeysForm</name>
    <message>
        <source>Keys and panels</source>
        <translation>Teclas y paneles</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Menu commands</source>
        <translation>Órdenes de menú</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>&amp;Menu commands</source>
        <translation>Ó&amp;rdenes de menú</translation>
    </message>
    <message>
        <source>Keys and menu commands</source>
        <translation>Teclas y órdenes de menú</translation>
    </message>
</context>
<context>
    <name>velox::LargeDiagramWindow</name>
    <message>
        <source>Spacetime diagram</source>
        <translation>Diagrama espacio-temporal</translation>
    </message>
</context>
<context>
    <name>velox::LessonCommands</name>
    <message>
        <source>Less&amp;on</source>
        <translation>Lecc&amp;ión</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>Le&amp;cciones</translation>
    </message>
    <message>
        <source>Save a&amp;nswers…</source>
        <translation>Guardar &amp;respuestas…</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>The lesson cannot be started:</source>
        <translation>No se puede iniciar la lección:</translation>
    </message>
    <message>
        <source>This window&apos;s crossing does not reach the step&apos;s moment; the scene shows where the crossing ended.</source>
        <translation>El cruce en esta ventana no alcanza el momento del paso; la escena muestra dónde terminó el cruce.</translation>
    </message>
    <message>
        <source>No lesson has been taken.</source>
        <translation>No se ha hecho ninguna lección.</translation>
    </message>
    <message>
        <source>Save answers</source>
        <translation>Guardar respuestas</translation>
    </message>
    <message>
        <source>Answers (*.csv)</source>
        <translation>Respuestas (*.csv)</translation>
    </message>
</context>
<context>
    <name>velox::LessonPanel</name>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Your ans&amp;wer:</source>
        <translation>Su &amp;respuesta:</translation>
    </message>
    <message>
        <source>How s&amp;ure are you?</source>
        <translation>Gra&amp;do de seguridad:</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source>Guessing</source>
        <translation>Adivinando</translation>
    </message>
    <message>
        <source>Fairly sure</source>
        <translation>Bastante seguro</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>A&amp;nswer</source>
        <translation>Res&amp;ponder</translation>
    </message>
    <message>
        <source>Revea&amp;l</source>
        <translation>Reve&amp;lar</translation>
    </message>
    <message>
        <source>Ne&amp;xt step</source>
        <translation>Paso siguien&amp;te</translation>
    </message>
    <message>
        <source>&amp;Class mode: the question large, no answer asked</source>
        <translation>&amp;Modo clase: la pregunta en grande, sin pedir respuesta</translation>
    </message>
    <message>
        <source>%1 — step %2 of %3</source>
        <translation>%1 — paso %2 de %3</translation>
    </message>
    <message>
        <source>No lesson. Help &gt; Lessons lists the built-in ones.</source>
        <translation>Ninguna lección. Ayuda &gt; Lecciones muestra las incorporadas.</translation>
    </message>
    <message>
        <source>&amp;%1. %2</source>
        <extracomment>A choice of a lesson&apos;s question, with its number: &quot;1. The ship&apos;s clocks&apos;&quot;.</extracomment>
        <translation>&amp;%1. %2</translation>
    </message>
    <message>
        <source>Type a number, then press Enter.</source>
        <translation>Escriba un número y pulse Intro.</translation>
    </message>
    <message>
        <source>Choose an answer first (the arrow keys move between them).</source>
        <translation>Elija primero una respuesta (las flechas pasan de una a otra).</translation>
    </message>
    <message>
        <source>The answer:</source>
        <translation>La respuesta:</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Not quite.</source>
        <translation>No del todo.</translation>
    </message>
    <message>
        <source>Running the scene to the moment that decides…</source>
        <translation>La escena avanza hasta el momento que decide…</translation>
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
        <translation>no se pudo codificar la imagen</translation>
    </message>
    <message>
        <source>velox: cannot write &apos;%1&apos;: %2</source>
        <translation>velox: no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>not a regular file (name - writes to standard output)</source>
        <translation>no es un archivo normal (el nombre - escribe en la salida estándar)</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>la salida estándar está cerrada</translation>
    </message>
    <message>
        <source>standard output is not a regular file here (name - writes to it)</source>
        <translation>la salida estándar no es aquí un archivo normal (el nombre - escribe en ella)</translation>
    </message>
    <message>
        <source>the program reading standard output has closed it</source>
        <translation>el programa que lee la salida estándar la ha cerrado</translation>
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
        <translation>  en reposo: c·t = %1 m, x = %2 m; nave: c·t′ = %3 m, x′ = %4 m</translation>
    </message>
    <message>
        <source>Place an event: click, or move the cursor with the arrow keys and press Enter.</source>
        <translation>Coloque un evento: haga clic, o mueva el cursor con las flechas y pulse Intro.</translation>
    </message>
    <message>
        <source>%1: c·Δt = %2 m, Δx = %3 m in this frame</source>
        <translation>%1: c·Δt = %2 m, Δx = %3 m en este sistema</translation>
    </message>
    <message>
        <source>(c·Δt)² − Δx² = %1 m² in every frame: %2</source>
        <translation>(c·Δt)² − Δx² = %1 m² en todo sistema: %2</translation>
    </message>
    <message>
        <source>proper time %1 ns</source>
        <translation>tiempo propio %1 ns</translation>
    </message>
    <message>
        <source>proper length %1 m</source>
        <translation>longitud propia %1 m</translation>
    </message>
    <message>
        <source>The parked and the ship frame order them differently in time.</source>
        <translation>El sistema en reposo y el de la nave los ordenan de forma distinta en el tiempo.</translation>
    </message>
    <message>
        <source>The parked and the ship frame order them alike in time.</source>
        <translation>El sistema en reposo y el de la nave los ordenan igual en el tiempo.</translation>
    </message>
</context>
<context>
    <name>velox::ProgressLine</name>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>quedan unos %1 min %2 s</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>velox: %1 % done, %2</source>
        <translation>velox: %1 % hecho, %2</translation>
    </message>
</context>
<context>
    <name>velox::ReadMe</name>
    <message>
        <source>Pat Example wrote this program on 14 March 1998, the day of the year on which Albert Einstein was born, back in 1879.</source>
        <translation>Pat Example escribió este programa el 14 de marzo de 1998, el día del año en que nació Albert Einstein, allá por 1879.</translation>
    </message>
    <message>
        <source>Albert Einstein, &quot;Relativity&quot;, (date of edition), (publisher).</source>
        <translation>Albert Einstein, «Relativity», (fecha de edición), (editorial).</translation>
    </message>
    <message>
        <source>The following text was updated on 2/20/99.</source>
        <translation>El texto siguiente se actualizó el 20/2/99.</translation>
    </message>
    <message>
        <source>What this program shows you:</source>
        <translation>Lo que le muestra este programa:</translation>
    </message>
    <message>
        <source>This program applies the Lorentz transformations to work out the position, shape and time of clocks that travel relative to a fixed frame of reference. You choose the speed of an imaginary spaceship and watch the clock at each end of that moving ship. A second, identical spaceship stands parked and also carries a clock at each of its ends; from on board this parked ship we watch the other one as it goes by. Our ship has a laser transmitter that fires light pulses in two directions, so we can use it to measure the speed of light.</source>
        <translation>Este programa aplica las transformaciones de Lorentz para calcular la posición, la forma y la hora de unos relojes que se mueven respecto a un sistema de referencia fijo. Usted elige la velocidad de una nave espacial imaginaria y observa el reloj situado en cada extremo de esa nave en movimiento. Una segunda nave, idéntica, está en reposo y lleva también un reloj en cada uno de sus extremos; desde esta nave en reposo vemos pasar a la otra. Nuestra nave tiene un emisor láser que dispara pulsos de luz en dos direcciones, así que podemos usarlo para medir la velocidad de la luz.</translation>
    </message>
    <message>
        <source>The number at the left end of the main window&apos;s status bar is the spaceship&apos;s speed as it passes our parked ship. A value of 1.0 would be the speed of light, which can never be reached; the reason why comes later on.</source>
        <translation>El número del extremo izquierdo de la barra de estado de la ventana principal es la velocidad de la nave cuando pasa junto a nuestra nave en reposo. Un valor de 1,0 sería la velocidad de la luz, que nunca se puede alcanzar; más adelante se explica por qué.</translation>
    </message>
    <message>
        <source>Two things will be evident from this demonstration.</source>
        <translation>Esta demostración dejará claras dos cosas.</translation>
    </message>
    <message>
        <source>First: the speed of light measured on board each of the two ships comes out as the very same number. This is lucky, because if the speed of light changed, engineers could not use the equations of electromagnetism to design a radio: the wavelength multiplied by the frequency equals the speed of light, and things would soon get out of control.</source>
        <translation>Primero: la velocidad de la luz medida a bordo de cada una de las dos naves resulta ser exactamente el mismo número. Es una suerte, porque si la velocidad de la luz cambiara, los ingenieros no podrían usar las ecuaciones del electromagnetismo para diseñar una radio: la longitud de onda multiplicada por la frecuencia es igual a la velocidad de la luz, y las cosas pronto se descontrolarían.</translation>
    </message>
    <message>
        <source>Second: think of the clocks as momentum clocks, an almost frictionless mechanism in which masses keep circling around, and picture the clock faces turned at right angles to the direction of travel, that is, ninety degrees away from the way they are drawn here. The masses then move perpendicular to the ship&apos;s velocity, and special relativity tells us that their momentum in that direction stays constant. Momentum is mass times velocity. Seen from our ship, the masses inside the moving clocks creep around very slowly, and since their momentum has not changed, we have to conclude that those clock masses must be getting huge, and ever larger as the ship goes faster and faster.</source>
        <translation>Segundo: piense en los relojes como relojes de momento lineal, un mecanismo casi sin rozamiento en el que unas masas giran sin parar, e imagine las esferas giradas en ángulo recto respecto a la dirección del movimiento, es decir, a noventa grados de como se dibujan aquí. Las masas se mueven entonces perpendicularmente a la velocidad de la nave, y la relatividad especial nos dice que su momento lineal en esa dirección se mantiene constante. El momento lineal es la masa por la velocidad. Vistas desde nuestra nave, las masas de los relojes en movimiento giran muy despacio, y como su momento lineal no ha cambiado, tenemos que concluir que esas masas se están volviendo enormes, y cada vez mayores a medida que la nave va más y más rápido.</translation>
    </message>
    <message>
        <source>How, then, can the ship be driven forward if it grows so massive? A laser beam pushing the ship along would no longer be able to shove such an enormous mass. And if the ship throws mass or energy out behind it to gain speed, we look at that exhaust, which is slowed down as well in our eyes, and judge that the ship will never get anywhere at all with so tiny an amount of it being pushed out.</source>
        <translation>¿Cómo se puede entonces impulsar la nave si se vuelve tan masiva? Un rayo láser que empujara la nave ya no podría mover una masa tan enorme. Y si la nave expulsa masa o energía hacia atrás para ganar velocidad, miramos ese chorro, que a nuestros ojos también va más despacio, y juzgamos que la nave nunca llegará a ninguna parte con una cantidad expulsada tan diminuta.</translation>
    </message>
    <message>
        <source>So the speed of light is a tough obstacle, a speed limit that no ship can cross. On the other hand the limit is rather a nice one, because close to it even a very long-distance trip goes by very fast for the traveller who is on board the ship.</source>
        <translation>Así pues, la velocidad de la luz es un obstáculo difícil, un límite de velocidad que ninguna nave puede cruzar. Por otro lado, es un límite bastante agradable, porque cerca de él incluso un viaje muy largo pasa muy deprisa para el viajero que va a bordo de la nave.</translation>
    </message>
    <message>
        <source>Special relativity has been put to the test in many experiments; for example, the atomic clocks on board the moving GPS satellites change their rates just as special relativity says they should. Those clocks also change through general relativity, in which mass curves the space-time around it, but such effects are small and this demonstration ignores them.</source>
        <translation>La relatividad especial se ha puesto a prueba en muchos experimentos; por ejemplo, los relojes atómicos a bordo de los satélites GPS en movimiento cambian su ritmo justo como dice la relatividad especial. Esos relojes también cambian por la relatividad general, en la que la masa curva el espacio-tiempo a su alrededor, pero esos efectos son pequeños y esta demostración los ignora.</translation>
    </message>
    <message>
        <source>Keys that do things:</source>
        <translation>Teclas que hacen algo:</translation>
    </message>
    <message>
        <source>The Up arrow key increases the spaceship&apos;s speed and the Down arrow key decreases it. PgUp and PgDn increase or decrease the speed by a larger amount. Home sets the maximum speed and End sets the minimum speed. Leave the program with the Esc key or by closing its window.</source>
        <translation>La tecla de flecha arriba aumenta la velocidad de la nave y la tecla de flecha abajo la reduce. RePág y AvPág aumentan o reducen la velocidad en una cantidad mayor. Inicio fija la velocidad máxima y Fin la velocidad mínima. Salga del programa con la tecla Esc o cerrando su ventana.</translation>
    </message>
    <message>
        <source>Calculating the speed of light on board each of the spaceships:</source>
        <translation>Cálculo de la velocidad de la luz a bordo de cada una de las naves:</translation>
    </message>
    <message>
        <source>Our reference frame is the stationary (lower) clocks. Imagine a row of high-speed cameras that snap pictures of the ship&apos;s clocks as they go by.</source>
        <translation>Nuestro sistema de referencia son los relojes en reposo (los de abajo). Imagine una fila de cámaras de alta velocidad que fotografían los relojes de la nave a su paso.</translation>
    </message>
    <message>
        <source>Our left clock sends out a laser pulse every time it completes one full rotation. The pulses reach our second clock after one and a half rotations of our clocks. Since speed is travel distance divided by travel time, the speed of light is the distance between the stationary clocks divided by 1.5 rotations, or, in the units of this demonstration, the distance between clocks per 1.5 clock revolutions.</source>
        <translation>Nuestro reloj izquierdo emite un pulso láser cada vez que completa una vuelta entera. Los pulsos llegan a nuestro segundo reloj tras una vuelta y media de nuestros relojes. Como la velocidad es la distancia recorrida dividida por el tiempo de recorrido, la velocidad de la luz es la distancia entre los relojes en reposo dividida por 1,5 vueltas, o, en las unidades de esta demostración, la distancia entre relojes por cada 1,5 vueltas de reloj.</translation>
    </message>
    <message>
        <source>From our point of view the moving right clock always lags behind the moving left clock, because distance and time are coupled in special relativity. Yet on board the ship that carries them, the two clocks always agree and show exactly the same time.</source>
        <translation>Desde nuestro punto de vista, el reloj móvil de la derecha siempre va retrasado respecto al reloj móvil de la izquierda, porque en la relatividad especial la distancia y el tiempo están acoplados. Sin embargo, a bordo de la nave que los lleva, los dos relojes siempre coinciden y marcan exactamente la misma hora.</translation>
    </message>
    <message>
        <source>Set the speed to about 0.6 times the speed of light. In our frame the moving right clock then falls close to one revolution behind the moving left clock, and the pulses heading right take 2.5 revolutions of the moving clocks to cover the distance between them. Now measure on board the ship: the travel time runs from 0, the reading of the moving left clock when the pulse passes it, to the reading of the moving right clock when the pulse reaches it, which is -1.0 (the lag) plus 2.5 revolutions, that is 1.5. This is the same travel time that we found for the stationary clocks. So the crew of the moving ship also gets the distance between clocks per 1.5 revolutions for the speed of light, which is the very same value that we got ourselves.</source>
        <translation>Ajuste la velocidad a unas 0,6 veces la velocidad de la luz. En nuestro sistema, el reloj móvil de la derecha se queda entonces casi una vuelta por detrás del reloj móvil de la izquierda, y los pulsos que van hacia la derecha tardan 2,5 vueltas de los relojes móviles en recorrer la distancia entre ellos. Midamos ahora a bordo de la nave: el tiempo de recorrido va desde 0, la lectura del reloj móvil izquierdo cuando el pulso pasa por él, hasta la lectura del reloj móvil derecho cuando el pulso lo alcanza, que es -1,0 (el retraso) más 2,5 vueltas, es decir, 1,5. Es el mismo tiempo de recorrido que obtuvimos para los relojes en reposo. Así que la tripulación de la nave en movimiento también obtiene para la velocidad de la luz la distancia entre relojes por cada 1,5 vueltas, exactamente el mismo valor que obtuvimos nosotros.</translation>
    </message>
    <message>
        <source>It works the other way as well. The pulses heading left reach the moving right clock at time 0 and then reach the moving left clock 0.5 revolutions later. Counting from time 0 at the right clock to the reading of the left clock, which is 1.0 (its lead) plus 0.5 revolutions, the travel time is 1.5, so once again the speed of light comes out as the distance between clocks per 1.5 revolutions.</source>
        <translation>También funciona en el otro sentido. Los pulsos que van hacia la izquierda alcanzan el reloj móvil derecho en el instante 0 y luego el reloj móvil izquierdo 0,5 vueltas después. Contando desde el instante 0 en el reloj derecho hasta la lectura del reloj izquierdo, que es 1,0 (su adelanto) más 0,5 vueltas, el tiempo de recorrido es 1,5, así que una vez más la velocidad de la luz resulta ser la distancia entre relojes por cada 1,5 vueltas.</translation>
    </message>
    <message>
        <source>Squished slow-running clocks:</source>
        <translation>Relojes aplastados que van más despacio:</translation>
    </message>
    <message>
        <source>Watch the clocks get squished and run slower as the speed goes up; this is really what we would see. The passengers do not look squished to one another, but they age very slowly compared with us. They reach nearby stars in weeks and could in principle visit anywhere in the universe within their lifetimes, yet when they return to Earth a long time will have passed.</source>
        <translation>Observe cómo los relojes se aplastan y van más despacio a medida que aumenta la velocidad; esto es realmente lo que veríamos. Los pasajeros no se ven aplastados unos a otros, pero envejecen muy despacio comparados con nosotros. Llegan a las estrellas cercanas en semanas y, en principio, podrían visitar cualquier lugar del universo a lo largo de su vida, pero cuando vuelvan a la Tierra habrá pasado mucho tiempo.</translation>
    </message>
    <message>
        <source>Better ships will pick passengers up along the way:</source>
        <translation>Naves mejores recogerán pasajeros por el camino:</translation>
    </message>
    <message>
        <source>Suppose a first ship is sent off at high speed on a mission to the stars. More advanced ships may reach it in perhaps weeks of ship time, which is decades of Earth time, and pick up its passengers, who will then be younger than their own great-great-grandchildren riding on the faster ships. The process repeats itself with ever more advanced ships, and the passengers get to see Earth&apos;s future in extreme fast forward as they visit the stars.</source>
        <translation>Supongamos que una primera nave parte a gran velocidad en una misión a las estrellas. Naves más avanzadas podrían alcanzarla quizá en unas semanas de su tiempo propio, que son décadas de tiempo terrestre, y recoger a sus pasajeros, que serán entonces más jóvenes que sus propios tataranietos, que viajan en las naves más rápidas. El proceso se repite con naves cada vez más avanzadas, y los pasajeros llegan a ver el futuro de la Tierra en avance rapidísimo mientras visitan las estrellas.</translation>
    </message>
    <message>
        <source>&apos;VELOX.EXE&apos; - SPECIAL RELATIVITY DEMONSTRATION %1</source>
        <extracomment>The ReadMe&apos;s title line; %1 is the copyright notice, which stays in English.</extracomment>
        <translation>&apos;VELOX.EXE&apos; - DEMOSTRACIÓN DE LA RELATIVIDAD ESPECIAL %1</translation>
    </message>
</context>
<context>
    <name>velox::ReadingsPanel</name>
    <message>
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Frame of this crossing</source>
        <translation>Fotograma de este cruce</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Set v/c</source>
        <translation>Fijar v/c</translation>
    </message>
    <message>
        <source>Set gamma</source>
        <translation>Fijar gamma</translation>
    </message>
    <message>
        <source> m (200 m at rest)</source>
        <translation> m (200 m en reposo)</translation>
    </message>
    <message>
        <source>v/c</source>
        <translation>v/c</translation>
    </message>
    <message>
        <source>Lag, v·L/c² (L = 100 m)</source>
        <translation>Retraso, v·L/c² (L = 100 m)</translation>
    </message>
    <message>
        <source>Ship length</source>
        <translation>Longitud de la nave</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A reading&apos;s name before its value in the Readings panel.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Type a value for %1.</source>
        <translation>Escriba un valor para %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3.</source>
        <translation>%1 debe estar entre %2 y %3.</translation>
    </message>
    <message>
        <source>F&amp;rames of this crossing:</source>
        <translation>Fotogramas de este &amp;cruce:</translation>
    </message>
    <message>
        <source>&amp;Set v/c:</source>
        <translation>&amp;Fijar v/c:</translation>
    </message>
    <message>
        <source>Set γ (&amp;gamma):</source>
        <translation>Fijar γ (&amp;gamma):</translation>
    </message>
    <message>
        <source>Animation frame</source>
        <translation>Fotograma de la animación</translation>
    </message>
    <message>
        <source>The animation&apos;s step since the crossing began, not a frame of reference. Each step is 1 ns of parked time and shows the clocks at its end: step N shows t = N + 1 ns.</source>
        <translation>El paso de la animación desde el comienzo del cruce, no un sistema de referencia. Cada paso dura 1 ns en el sistema en reposo y muestra los relojes al final: el paso N muestra t = N + 1 ns.</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>The ship&apos;s speed in the parked frame</source>
        <translation>La velocidad de la nave en el sistema en reposo</translation>
    </message>
    <message>
        <source>γ</source>
        <translation>γ</translation>
    </message>
    <message>
        <source>The Lorentz factor, 1/√(1 − v²/c²)</source>
        <translation>El factor de Lorentz, 1/√(1 − v²/c²)</translation>
    </message>
    <message>
        <source>t, parked clocks</source>
        <translation>t, relojes en reposo</translation>
    </message>
    <message>
        <source>The time both parked clocks show</source>
        <translation>El tiempo que marcan los dos relojes en reposo</translation>
    </message>
    <message>
        <source>t′ rear</source>
        <translation>t′ trasero</translation>
    </message>
    <message>
        <source>The proper time the ship&apos;s rear clock shows</source>
        <translation>El tiempo propio que marca el reloj trasero de la nave</translation>
    </message>
    <message>
        <source>t′ front</source>
        <translation>t′ delantero</translation>
    </message>
    <message>
        <source>The proper time the ship&apos;s front clock shows</source>
        <translation>El tiempo propio que marca el reloj delantero de la nave</translation>
    </message>
    <message>
        <source>Δt′/Δt = 1/γ</source>
        <translation>Δt′/Δt = 1/γ</translation>
    </message>
    <message>
        <source>Time elapsed since the crossing began on the rear clock (Δt′) and on the parked clocks (Δt), and their ratio: time dilation</source>
        <translation>El tiempo transcurrido desde el comienzo del cruce en el reloj trasero (Δt′) y en los relojes en reposo (Δt), y su cociente: la dilatación del tiempo</translation>
    </message>
    <message>
        <source>Lag, t′ rear − t′ front</source>
        <translation>Retraso, t′ trasero − t′ delantero</translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>Elapsed ship time and parked time since the crossing began, then their ratio.</extracomment>
        <translation>%1 / %2 = %3</translation>
    </message>
    <message>
        <source>Frames of this crossing:</source>
        <translation>Fotogramas de este paso:</translation>
    </message>
    <message>
        <source>Set v/c:</source>
        <translation>Fijar v/c:</translation>
    </message>
    <message>
        <source>Set γ:</source>
        <translation>Fijar γ:</translation>
    </message>
    <message>
        <source>Rear moving face width</source>
        <translation>Anchura de la esfera móvil trasera</translation>
    </message>
    <message>
        <source>Front moving face width</source>
        <translation>Anchura de la esfera móvil delantera</translation>
    </message>
    <message>
        <source>Measured in</source>
        <translation>Medido en</translation>
    </message>
    <message>
        <source>The frame of reference whose measurements the scene and these readings show</source>
        <translation>El sistema de referencia cuyas medidas muestran la escena y estas lecturas</translation>
    </message>
    <message>
        <source>t, left parked clock</source>
        <translation>t, reloj en reposo izquierdo</translation>
    </message>
    <message>
        <source>t, right parked clock</source>
        <translation>t, reloj en reposo derecho</translation>
    </message>
    <message>
        <source>the ship&apos;s frame</source>
        <translation>el sistema de la nave</translation>
    </message>
    <message>
        <source>the parked frame</source>
        <translation>el sistema en reposo</translation>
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
        <translation>Velocidad relativa: </translation>
    </message>
</context>
<context>
    <name>velox::ShowTheLag</name>
    <message>
        <source>Sho&amp;w the lag</source>
        <translation>M&amp;ostrar el retraso</translation>
    </message>
</context>
<context>
    <name>velox::SpacetimeDiagram</name>
    <message>
        <source>parked L</source>
        <translation>en reposo I</translation>
    </message>
    <message>
        <source>parked R</source>
        <translation>en reposo D</translation>
    </message>
    <message>
        <source>rear</source>
        <translation>trasero</translation>
    </message>
    <message>
        <source>front</source>
        <translation>delantero</translation>
    </message>
    <message>
        <source>lag %1 ns</source>
        <translation>retraso %1 ns</translation>
    </message>
    <message>
        <source>x (m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>Parked frame</source>
        <translation>Sistema en reposo</translation>
    </message>
    <message>
        <source>Ship frame</source>
        <translation>Sistema de la nave</translation>
    </message>
    <message>
        <source>parked clocks</source>
        <translation>relojes en reposo</translation>
    </message>
    <message>
        <source>ship clocks</source>
        <translation>relojes de la nave</translation>
    </message>
    <message>
        <source>light</source>
        <translation>luz</translation>
    </message>
    <message>
        <source>now, parked frame</source>
        <translation>ahora, sistema en reposo</translation>
    </message>
    <message>
        <source>now, ship frame</source>
        <translation>ahora, sistema de la nave</translation>
    </message>
    <message>
        <source>axes x, c·t</source>
        <translation>ejes x, c·t</translation>
    </message>
    <message>
        <source>axes x′, c·t′</source>
        <translation>ejes x′, c·t′</translation>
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
        <translation>la luz sale del reloj I en reposo</translation>
    </message>
    <message>
        <source>light reaches parked R</source>
        <translation>la luz llega al reloj D en reposo</translation>
    </message>
    <message>
        <source>rear reads %1 ns</source>
        <translation>trasero marca %1 ns</translation>
    </message>
    <message>
        <source>front reads %1 ns</source>
        <translation>delantero marca %1 ns</translation>
    </message>
    <message>
        <source>rear passes parked L</source>
        <translation>trasero pasa el reloj I en reposo</translation>
    </message>
    <message>
        <source>rear passes parked R</source>
        <translation>trasero pasa el reloj D en reposo</translation>
    </message>
    <message>
        <source>front passes parked L</source>
        <translation>delantero pasa el reloj I en reposo</translation>
    </message>
    <message>
        <source>front passes parked R</source>
        <translation>delantero pasa el reloj D en reposo</translation>
    </message>
    <message>
        <source>Velox spacetime diagram, parked frame</source>
        <translation>Diagrama espacio-temporal de Velox, sistema en reposo</translation>
    </message>
    <message>
        <source>Velox spacetime diagram, ship frame</source>
        <translation>Diagrama espacio-temporal de Velox, sistema de la nave</translation>
    </message>
    <message>
        <source>x and c·t in metres; later is up. Worldlines of the clocks&apos; centres, the ship between its ends, light from the left parked clock, a tick every 50 ns of each clock&apos;s own time, the lines of simultaneity through the present, both frames&apos; axes through the event where both frames&apos; coordinates are zero.</source>
        <translation>x y c·t en metros; lo posterior está arriba. Líneas de universo de los centros de los relojes, la nave entre sus extremos, la luz desde el reloj en reposo de la izquierda, una marca cada 50 ns del tiempo propio de cada reloj, las líneas de simultaneidad por el presente, los ejes de ambos sistemas por el suceso en el que las coordenadas de ambos sistemas son cero.</translation>
    </message>
    <message>
        <source>axes x″, c·t″</source>
        <translation>ejes x″, c·t″</translation>
    </message>
    <message>
        <source>axes x, c·t and x′, c·t′</source>
        <translation>ejes x, c·t y x′, c·t′</translation>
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
        <translation>Sistema a %1 c</translation>
    </message>
    <message>
        <source>c·τ = %1 m</source>
        <extracomment>A calibration hyperbola&apos;s invariant: c times the proper time from the origin to every event on it, in metres (&quot;15.0&quot;).</extracomment>
        <translation>c·τ = %1 m</translation>
    </message>
    <message>
        <source>grid x′, c·t′</source>
        <translation>cuadrícula x′, c·t′</translation>
    </message>
    <message>
        <source>(c·t)² − x² = (c·τ)²</source>
        <translation>(c·t)² − x² = (c·τ)²</translation>
    </message>
    <message>
        <source>grid x, c·t</source>
        <translation>cuadrícula x, c·t</translation>
    </message>
</context>
<context>
    <name>velox::SpacetimeDiagramPanel</name>
    <message>
        <source>Spacetime diagram</source>
        <translation>Diagrama espacio-temporal</translation>
    </message>
    <message>
        <source>Spacetime &amp;diagram</source>
        <translation>&amp;Diagrama espacio-temporal</translation>
    </message>
    <message>
        <source>Par&amp;ked frame</source>
        <translation>&amp;Sistema en reposo</translation>
    </message>
    <message>
        <source>S&amp;hip frame</source>
        <translation>Sistema de la &amp;nave</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save diagram</source>
        <translation>Guardar diagrama</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>the ship frame</source>
        <translation>el sistema de la nave</translation>
    </message>
    <message>
        <source>the parked frame</source>
        <translation>el sistema en reposo</translation>
    </message>
    <message>
        <source>The crossing so far in %1: position x across, time c·t upward, the worldlines of the parked clocks and of the ship&apos;s clocks passing at %2 c. The front moving clock lags the rear one by %3 ns.</source>
        <extracomment>The spacetime diagram&apos;s description for a screen reader. %1 is &quot;the parked frame&quot; or &quot;the ship frame&quot;, %2 the speed as a fraction of c (&quot;0.6&quot;), %3 the lag in ns (&quot;200.138&quot;).</extracomment>
        <translation>El cruce hasta ahora en %1: posición x en horizontal, tiempo c·t hacia arriba, las líneas de universo de los relojes en reposo y de los relojes de la nave que pasa a %2 c. El reloj en movimiento delantero va %3 ns por detrás del trasero.</translation>
    </message>
    <message>
        <source>spacetime.svg</source>
        <extracomment>The file name first offered.</extracomment>
        <translation>espacio-tiempo.svg</translation>
    </message>
    <message>
        <source>t = %1 ns: %2</source>
        <translation>t = %1 ns: %2</translation>
    </message>
    <message>
        <source>Calibration &amp;hyperbolae</source>
        <translation>&amp;Hipérbolas de calibración</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Event &amp;A:</source>
        <translation>Evento &amp;A:</translation>
    </message>
    <message>
        <source>Event &amp;B:</source>
        <translation>Evento &amp;B:</translation>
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
        <translation>(c·Δt)² − Δx² = %1 m² en ambos sistemas (nave: %2 m²)</translation>
    </message>
    <message>
        <source>Click an event on the diagram, or choose one above.</source>
        <translation>Haga clic en un evento del diagrama o elija uno arriba.</translation>
    </message>
    <message>
        <source>Large d&amp;iagram</source>
        <translation>Diagram&amp;a grande</translation>
    </message>
    <message>
        <source>a frame moving at %1 c</source>
        <extracomment>The frame of the diagram&apos;s description when it is neither the parked nor the ship frame; %1 is its velocity as a fraction of c (&quot;0.300&quot;).</extracomment>
        <translation>un sistema que se mueve a %1 c</translation>
    </message>
    <message>
        <source>Calibration &amp;grid</source>
        <extracomment>Draws the other frame&apos;s lines of constant time and position, ticks on its axes and the hyperbolae of equal proper time, labelled with their value.</extracomment>
        <translation>Cuadrícula de ca&amp;libración</translation>
    </message>
</context>
<context>
    <name>velox::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Program Name supplied at run-time</source>
        <translation>Nombre del programa, indicado al ejecutar</translation>
    </message>
    <message>
        <source>Version supplied at run-time</source>
        <translation>Versión, indicada al ejecutar</translation>
    </message>
    <message>
        <source>Copyright supplied at run-time</source>
        <translation>Copyright, indicado al ejecutar</translation>
    </message>
    <message>
        <source>Description supplied at run-time</source>
        <translation>Descripción, indicada al ejecutar</translation>
    </message>
    <message>
        <source>Visit the Quillon Home Page</source>
        <translation>Visite la página de inicio de Quillon</translation>
    </message>
    <message>
        <source>URL supplied at run-time</source>
        <translation>URL, indicada al ejecutar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name, &quot;Velox&quot;.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Special Relativity Demonstration.  This program uses the Lorentz transformations to calculate the position, shape and time of clocks that travel relative to a fixed reference frame.</source>
        <translation>Demostración de la relatividad especial. Este programa calcula con las transformaciones de Lorentz la posición, la forma y la hora de relojes que se mueven respecto a un sistema de referencia fijo.</translation>
    </message>
    <message>
        <source>Velox icon</source>
        <translation>Icono de Velox</translation>
    </message>
    <message>
        <source>The program&apos;s home page; opens in the web browser</source>
        <translation>La página de inicio del programa; se abre en el navegador</translation>
    </message>
</context>
<context>
    <name>velox::TMainForm</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Readme</source>
        <translation>&amp;Léame</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>Más &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Más &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;As fast as possible</source>
        <translation>&amp;Tan rápido como sea posible</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Arc&amp;hivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Relative velocity</source>
        <translation>Velocidad relativa</translation>
    </message>
    <message>
        <source>The ship&apos;s speed as a fraction of the speed of light</source>
        <translation>La velocidad de la nave como fracción de la velocidad de la luz</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Relativity scene</source>
        <translation>Escena de relatividad</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>Tan rápido como sea posible</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 fotogramas por segundo</translation>
    </message>
    <message>
        <source> (paused)</source>
        <translation> (en pausa)</translation>
    </message>
    <message>
        <source>Two parked clocks below; above them the two clocks of a ship passing at %1 of the speed of light</source>
        <translation>Abajo, dos relojes en reposo; encima, los dos relojes de una nave que pasa a %1 veces la velocidad de la luz</translation>
    </message>
    <message>
        <source>Use the cursor keys (Home, PgUp, etc.) to change the Relative Velocity.</source>
        <translation>Teclas de cursor (Inicio, RePág, etc.): cambian la velocidad relativa.</translation>
    </message>
    <message>
        <source>Save &amp;diagram…</source>
        <translation>Guardar &amp;diagrama…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Keys and panels</source>
        <translation>&amp;Teclas y paneles</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Cambiar el tamaño de la ventana</translation>
    </message>
    <message>
        <source>Relative velocity %1 c</source>
        <extracomment>The status bar&apos;s speed for a screen reader; %1 is the speed as a fraction of c (&quot;0.6&quot;).</extracomment>
        <translation>Velocidad relativa %1 c</translation>
    </message>
    <message>
        <source>Scene in the sh&amp;ip&apos;s frame</source>
        <translation>Escena en el sistema de la na&amp;ve</translation>
    </message>
    <message>
        <source>Draw the crossing as the ship measures it: the ship at rest, the parked clocks passing</source>
        <translation>Dibujar el paso tal como lo mide la nave: la nave en reposo, los relojes en reposo pasando</translation>
    </message>
</context>
<context>
    <name>velox::TReadMeForm</name>
    <message>
        <source>ReadMe</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>ReadMe text</source>
        <translation>Texto del Léame</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>Cambiar el tamaño de la ventana</translation>
    </message>
</context>
<context>
    <name>velox::TextScale</name>
    <message>
        <source>Lar&amp;ger text</source>
        <translation>Texto más &amp;grande</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Texto más pe&amp;queño</translation>
    </message>
</context>
<context>
    <name>velox::WebPage</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Slower ship</source>
        <translation>Nave más lenta</translation>
    </message>
    <message>
        <source>Faster ship</source>
        <translation>Nave más rápida</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Paso atrás</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Paso adelante</translation>
    </message>
    <message>
        <source>Save readings (CSV)</source>
        <translation>Guardar lecturas (CSV)</translation>
    </message>
    <message>
        <source>Frame of reference</source>
        <translation>Sistema de referencia</translation>
    </message>
    <message>
        <source>Save diagram (SVG)</source>
        <translation>Guardar diagrama (SVG)</translation>
    </message>
    <message>
        <source>Save picture (PNG)</source>
        <translation>Guardar imagen (PNG)</translation>
    </message>
    <message>
        <source>Arrow keys, PgUp, PgDn, Home and End change the speed; space pauses; comma and period step.</source>
        <translation>Las flechas, RePág, AvPág, Inicio y Fin cambian la velocidad; la barra espaciadora pausa; la coma y el punto avanzan fotograma a fotograma.</translation>
    </message>
    <message>
        <source>F1 shows these keys; F2 and F3 show or hide the Readings and the diagram; Esc in a field returns to the scene.</source>
        <translation>F1 muestra estas teclas; F2 y F3 muestran u ocultan las lecturas y el diagrama espacio-temporal; Esc en un campo vuelve a la escena.</translation>
    </message>
    <message>
        <source>Velox cannot start from a file: put its folder on a web server, or run ./run.sh web.</source>
        <translation>Velox no puede arrancar desde un archivo: coloque su carpeta en un servidor web o ejecute ./run.sh web.</translation>
    </message>
    <message>
        <source>Velox cannot start in this browser.</source>
        <translation>Velox no puede arrancar en este navegador.</translation>
    </message>
    <message>
        <source>%1× does not fit this window; the scene is shown at %2×.</source>
        <translation>%1× no cabe en esta ventana; la escena se muestra a %2×.</translation>
    </message>
    <message>
        <source>Link values not understood, taken instead: %1.</source>
        <translation>Valores del enlace no entendidos, se tomó en su lugar: %1.</translation>
    </message>
    <message>
        <source>A link runs at most %1 frames.</source>
        <translation>Un enlace ejecuta como máximo %1 fotogramas.</translation>
    </message>
    <message>
        <source>Running %1 of the link&apos;s %2 frames…</source>
        <translation>Calculando %1 de los %2 fotogramas del enlace…</translation>
    </message>
    <message>
        <source>This page cannot reach the clipboard here. The readings are selected: copy them with Ctrl+C or the browser&apos;s menu.</source>
        <translation>Esta página no puede acceder al portapapeles aquí. Las lecturas están seleccionadas: cópielas con Ctrl+C o con el menú del navegador.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Velox needs WebAssembly, which this browser does not offer or has turned off.</source>
        <translation>Velox necesita WebAssembly, que este navegador no ofrece o tiene desactivado.</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Tamaño completo</translation>
    </message>
    <message>
        <source>Download setup</source>
        <translation>Descargar configuración</translation>
    </message>
    <message>
        <source>Open setup</source>
        <translation>Abrir configuración</translation>
    </message>
</context>
</TS>
