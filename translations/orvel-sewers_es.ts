<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CloseUpWindow</name>
    <message>
        <source>Close-up of the map</source>
        <translation>Mapa ampliado</translation>
    </message>
    <message>
        <source>%1: ticked off as searched</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: marcada como revisada</translation>
    </message>
    <message>
        <source>%1: searched</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: revisada</translation>
    </message>
    <message>
        <source>%1: to search</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: por revisar</translation>
    </message>
    <message>
        <source>%1: left</source>
        <translation>%1: restante</translation>
    </message>
    <message>
        <source>%1: ruled out</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: descartada</translation>
    </message>
    <message>
        <source>%1: in the yellow area</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: en la zona amarilla</translation>
    </message>
    <message>
        <source>Close-up</source>
        <extracomment>The close-up&apos;s window title.</extracomment>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>&amp;Copy the positions to search</source>
        <extracomment>An item of the close-up&apos;s menu: copies the list of positions to search.</extracomment>
        <translation>&amp;Copiar las posiciones por revisar</translation>
    </message>
    <message>
        <source>Positions to search</source>
        <translation>Posiciones por revisar</translation>
    </message>
    <message>
        <source>The positions to search are listed here at the end of the hunt.</source>
        <extracomment>Stands in the close-up&apos;s list of the positions to search while the hunt goes on.</extracomment>
        <translation>Al final de la búsqueda, aquí aparecen las posiciones por revisar.</translation>
    </message>
    <message>
        <source>%1: spot to check the hints</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;. One more hint taken there checks the hints recorded.</extracomment>
        <translation>%1: sitio para comprobar las pistas</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>1- Introduction</source>
        <extracomment>The heading of help page 1.</extracomment>
        <translation>1- Introducción</translation>
    </message>
    <message>
        <source>When looking for items in the grates of the Orvel Sewers, it can get a bit frustrating and confusing. Hopefully this program will help you along the way!</source>
        <translation>Buscar objetos en las rejillas de las Orvel Sewers puede ser bastante frustrante y lioso. ¡Ojalá este programa te eche una mano!</translation>
    </message>
    <message>
        <source>Use the buttons below to navigate through the 6 pages of the help section, and use &apos;Return&apos; to go back to the main program.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Con los botones de abajo pasas por las 6 páginas de la ayuda, y con &apos;Volver&apos; regresas al programa.</translation>
    </message>
    <message>
        <source>2- Finding Sewer items</source>
        <extracomment>The heading of help page 2.</extracomment>
        <translation>2- Encontrar objetos en las alcantarillas</translation>
    </message>
    <message>
        <source>Killing a Ratling sometimes gives you a direction towards your item. When it does, right-click (look at) the spot you&apos;re standing on, switch to this program and type your position into the boxes at the top right: the first number in the first box, the second in the second. Pick the direction you got and click &apos;Draw&apos;: you get a circle at that spot and a smaller box, and your item lies somewhere on the map inside the lines. Go back into the game and keep searching that way. Enter each new direction with the position you got it at, one at a time, and the box keeps shrinking. Check every grate in that area, behind walls too: the lines are only good to about 3 tiles either way, so they can&apos;t pick out a single grate.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>A veces, al morir, un Ratling te da una dirección hacia tu objeto. Cuando pase, haz clic derecho (mirar) en la casilla donde estás, cambia a este programa y escribe tu posición en los campos de arriba a la derecha: el primer número en el primer campo y el segundo en el segundo. Elige la dirección que te ha salido y haz clic en &apos;Dibujar&apos;: aparece un círculo en ese punto y un recuadro más pequeño, y tu objeto está en algún sitio del mapa dentro de las líneas. Vuelve al juego y sigue buscando hacia allí. Mete cada dirección nueva con la posición donde te salió, de una en una, y el recuadro se irá encogiendo. Revisa cada rejilla de esa zona, también detrás de las paredes: las líneas solo aciertan con unas 3 casillas de margen a cada lado, así que no pueden señalar una sola rejilla.</translation>
    </message>
    <message>
        <source>Minimising the program or opening this help wipes the lines off the map, but they&apos;re saved: click &apos;Draw&apos; again and they&apos;re back, no need to type anything new. Once you&apos;ve found an item, you can&apos;t get another one, not even a direction, for at least 24 real-time hours. Page 6 lists what you might find.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Si minimizas el programa o abres esta ayuda, las líneas se borran del mapa, pero se guardan: haz clic en &apos;Dibujar&apos; otra vez y vuelven, sin escribir nada nuevo. Cuando encuentres un objeto, no podrás conseguir otro, ni siquiera una dirección, durante al menos 24 horas reales. En la página 6 tienes lo que puedes encontrar.</translation>
    </message>
    <message>
        <source>The direction always points to the grate with your item, from where you stood when the Ratling died. Ratlings don&apos;t lie! If a direction looks wrong, it most likely came from someone else&apos;s kill nearby. When two directions can&apos;t both be right, their circles turn orange: right-click the wrong one and pick &apos;Leave out hint&apos;, and the box is drawn again without it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>La dirección siempre apunta a la rejilla con tu objeto, desde donde estabas cuando murió el Ratling. ¡Los Ratlings no mienten! Si una dirección parece estar mal, lo más seguro es que venga de un Ratling que mató otro jugador cerca. Cuando dos direcciones no pueden ser correctas a la vez, sus círculos se vuelven naranjas: haz clic derecho en la mala y elige &apos;Descartar pista&apos;, y el recuadro se vuelve a dibujar sin ella.</translation>
    </message>
    <message>
        <source>3- Where to start looking for your item</source>
        <extracomment>The heading of help page 3.</extracomment>
        <translation>3- Dónde empezar a buscar tu objeto</translation>
    </message>
    <message>
        <source>Items seem to be placed at random, but always in an area where you can kill the rats. For a hint of which way to head from the entrance (the green dot in the middle of the map), type your character&apos;s level (1 to 200) into the &apos;Your character&apos;s level&apos; box at the bottom right and click &apos;Where?&apos; to see which group of areas to search. It isn&apos;t always consistent, and negative experience may put your item in a lower area.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Los objetos parecen colocados al azar, pero siempre en una zona donde puedes matar a las ratas. Para saber hacia dónde tirar desde la entrada (el punto verde en el centro del mapa), escribe el nivel de tu personaje (1 a 200) en el campo &apos;Tu nivel&apos; abajo a la derecha y haz clic en &apos;¿Dónde?&apos; para ver qué grupo de zonas revisar. No siempre acierta, y la experiencia negativa puede poner tu objeto en una zona más baja.</translation>
    </message>
    <message>
        <source>Use this only as a guide: if the lines on the map say your item must be in a different area, it most likely is.</source>
        <translation>Úsalo solo como guía: si las líneas del mapa dicen que tu objeto tiene que estar en otra zona, lo más seguro es que esté ahí.</translation>
    </message>
    <message>
        <source>Searched every grate the map showed you and still no item? A direction was wrong. Right-click the map and pick &apos;Not in the box: search wider&apos;: the spots you searched turn grey, and the yellow area shows where your item lies if one direction was wrong. Get directions at the red cross until the map says the yellow area can&apos;t get smaller and paints every spot left yellow, then search them. Not there either? Pick &apos;Not in the yellow area: search wider&apos;. Once every spot has been searched, check the directions you typed, or press &apos;Reset&apos; to start again.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>¿Has revisado cada rejilla que te mostró el mapa y sigues sin objeto? Alguna dirección estaba mal. Haz clic derecho en el mapa y elige &apos;Fuera del recuadro: ampliar búsqueda&apos;: los sitios que revisaste se ponen grises, y la zona amarilla muestra dónde está tu objeto si una dirección estaba mal. Consigue direcciones en la cruz roja hasta que el mapa diga que la zona amarilla ya no se reduce y pinte de amarillo cada sitio que queda; luego revísalos. ¿Tampoco está ahí? Elige &apos;Fuera de la zona amarilla: ampliar búsqueda&apos;. Cuando hayas revisado todos los sitios, comprueba las direcciones que escribiste o pulsa &apos;Borrar&apos; para empezar de nuevo.</translation>
    </message>
    <message>
        <source>4- Sewer level</source>
        <extracomment>The heading of help page 4.</extracomment>
        <translation>4- Nivel de alcantarilla</translation>
    </message>
    <message>
        <source>Type a number from 1 to 16 (sewer levels I to XVI) into the box at the bottom left and click &apos;Show&apos; to see the level of the Ratlings on that sewer level and the kind of mushroom that grows there.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Escribe un número del 1 al 16 (niveles de alcantarilla I a XVI) en el campo de abajo a la izquierda y haz clic en &apos;Ver&apos; para ver el nivel de los Ratlings en ese nivel de alcantarilla y el tipo de hongo que crece allí.</translation>
    </message>
    <message>
        <source>For details on potions and what the mushrooms are good for, have a look at the game&apos;s community wiki.</source>
        <translation>Para saber más de pociones y para qué sirven los hongos, échale un ojo a la wiki de la comunidad del juego.</translation>
    </message>
    <message>
        <source>5- Exiting the program</source>
        <extracomment>The heading of help page 5.</extracomment>
        <translation>5- Salir del programa</translation>
    </message>
    <message>
        <source>&apos;Quit&apos; ends the program and clears every coordinate you&apos;ve entered, so the next start begins afresh; &apos;Reset&apos; wipes them all too. Made a slip? Press Ctrl+Z while you&apos;re not typing in a box, or right-click the map and pick &apos;Undo&apos;, to take back your last step: a direction you drew, a hint you left out, or even &apos;Reset&apos;. Do it again to go further back; Ctrl+Shift+Z puts a step back. Drew the wrong direction? Pick the right one and click &apos;Draw&apos; again.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>&apos;Salir&apos; cierra el programa y borra todas las coordenadas que has metido, así que la próxima vez empieza de cero; &apos;Borrar&apos; también las borra todas. ¿Te has equivocado? Pulsa Ctrl+Z cuando no estés escribiendo en un campo, o haz clic derecho en el mapa y elige &apos;Deshacer&apos;, para deshacer tu último paso: una dirección que dibujaste, una pista que descartaste o incluso &apos;Borrar&apos;. Repite para ir más atrás; Ctrl+Mayús+Z rehace un paso. ¿Dibujaste la dirección equivocada? Elige la buena y haz clic en &apos;Dibujar&apos; otra vez.</translation>
    </message>
    <message>
        <source>Want the map in sight while you play? Right-click the map and pick &apos;Keep above other windows&apos;, or press Ctrl+T: the map&apos;s window then stays above the game&apos;s, even while you play in it. Do it again to let it go behind. Each start begins without it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>¿Quieres tener el mapa a la vista mientras juegas? Haz clic derecho en el mapa y elige &apos;Siempre encima&apos;, o pulsa Ctrl+T: la ventana del mapa se queda encima de la del juego, incluso mientras juegas en ella. Repite para dejar que vaya detrás. Cada vez que abres el programa empieza sin esto.</translation>
    </message>
    <message>
        <source>6- Final notes</source>
        <extracomment>The heading of help page 6.</extracomment>
        <translation>6- Notas finales</translation>
    </message>
    <message>
        <source>Finds are random each time, by level and class, with all the +skill you can use at your level (up to +12). Quest items can&apos;t be silvered, welded or orbed.</source>
        <translation>Lo que encuentras es aleatorio cada vez, según nivel y clase, con todo el +skill que puedes usar a tu nivel (hasta +12). Los objetos de misión no se pueden platear, soldar ni mejorar con orbes.</translation>
    </message>
    <message>
        <source>As a Warrior or Seyan you can find:</source>
        <extracomment>Warrior, Seyan and Mage are the game&apos;s character classes.</extracomment>
        <translation>Como Warrior o Seyan puedes encontrar:</translation>
    </message>
    <message>
        <source>Ring of Parry</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Parry</translation>
    </message>
    <message>
        <source>Ring of Attack</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Attack</translation>
    </message>
    <message>
        <source>Necklace of Immunity</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Necklace of Immunity</translation>
    </message>
    <message>
        <source>As a Mage you can find:</source>
        <extracomment>Warrior, Seyan and Mage are the game&apos;s character classes.</extracomment>
        <translation>Como Mage puedes encontrar:</translation>
    </message>
    <message>
        <source>Ring of Magic Shield</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Magic Shield</translation>
    </message>
    <message>
        <source>Ring of Lightning *or* Fire -depending on which skill you have higher</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Lightning *o* Fire – según qué skill tengas más alta</translation>
    </message>
    <message>
        <source>It may take several tries to get one of each item (as many as 13 tries, personally).</source>
        <translation>Puede costar varios intentos conseguir uno de cada objeto (a mí, hasta 13).</translation>
    </message>
    <message>
        <source>Map and icon drawn for this program by the Orvel Sewers team.</source>
        <translation>Mapa e icono dibujados para este programa por el equipo de Orvel Sewers.</translation>
    </message>
    <message>
        <source>Program written by the Orvel Sewers team.</source>
        <translation>Programa escrito por el equipo de Orvel Sewers.</translation>
    </message>
    <message>
        <source>Donations in the game are always welcome, never expected.</source>
        <translation>Las donaciones en el juego siempre son bienvenidas, nunca obligatorias.</translation>
    </message>
    <message>
        <source>Have fun!</source>
        <translation>¡Que te diviertas!</translation>
    </message>
    <message>
        <source>- the Orvel Sewers team</source>
        <translation>– el equipo de Orvel Sewers</translation>
    </message>
    <message>
        <source>Problems, questions or comments? Drop us an e-mail at:</source>
        <translation>¿Problemas, dudas o comentarios? Escríbenos a:</translation>
    </message>
    <message>
        <source>Go Page %1</source>
        <extracomment>The caption of a button that shows help page %1.</extracomment>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>The caption above the help page %1.</extracomment>
        <translation>Pág. %1</translation>
    </message>
    <message>
        <source>The red cross marks the best spot to stand for your next direction: a direction from there, whichever way it points, is sure to rule out the most. Can&apos;t stand on that very tile? A few tiles off works too. The parts of the box that directions have ruled out turn dark. When no direction can be counted on to rule out more, the cross goes and every spot left shows in magenta: check every grate there. A blue ringed cross may show then: a direction taken there checks the others, so a wrong one shows before you search in vain.</source>
        <translation>La cruz roja marca el mejor sitio para tu próxima dirección: una dirección desde ahí, apunte adonde apunte, descarta seguro lo máximo. ¿No puedes ponerte justo ahí? A unas casillas también vale. Las partes del recuadro que las direcciones han descartado se oscurecen. Cuando ya ninguna dirección asegura descartar más, la cruz desaparece y cada sitio que queda se ve en magenta: revisa ahí cada rejilla. Puede salir una cruz azul con anillo: una dirección allí comprueba las demás.</translation>
    </message>
    <message>
        <source>Short of room? Ctrl+M or &apos;Small window&apos; on the map&apos;s menu swaps the map for a strip with the boxes, the directions, &apos;Draw&apos; and where to stand; Ctrl+M brings the map back. In a box, Home, Page Up, End and Page Down pick NW, NE, SW and SE.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations. Home, Page Up, End and Page Down are keys: use the names printed on the language&apos;s keyboards.</extracomment>
        <translation>¿Poco espacio? Ctrl+M o &apos;Ventana pequeña&apos; en el menú del mapa cambian el mapa por una franja con los campos, las direcciones, &apos;Dibujar&apos; y dónde ponerte; Ctrl+M trae el mapa de vuelta. En un campo, Inicio, RePág, Fin y AvPág eligen NW, NE, SW y SE.</translation>
    </message>
    <message>
        <source>To read each spot, pick &apos;Close-up&apos; on the map&apos;s menu, or press Ctrl+L: it opens beside the map and shows the spots large, with x and y written at the ends of every fifth line and beside the spots to search. Click a spot you searched to tick it off, and again to untick it; or type its x and y in the boxes and press Ctrl+Return. There the arrow keys move the framed spot and Space ticks it; +, = and −, or the mouse wheel with or without Ctrl, zoom; dragging, or Ctrl with an arrow key, moves the view; Escape closes it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Para leer cada sitio, elige &apos;Lupa&apos; en el menú del mapa o pulsa Ctrl+L: se abre junto al mapa y muestra los sitios en grande, con la x y la y escritas en los extremos de una de cada cinco líneas y junto a los sitios por revisar. Haz clic en un sitio que hayas revisado para marcarlo, y otra vez para desmarcarlo; o escribe su x y su y en los campos y pulsa Ctrl+Intro. Allí las flechas mueven el sitio enmarcado y la barra espaciadora lo marca; +, = y −, o la rueda del ratón, con Ctrl o sin él, cambian el zoom; arrastrar, o Ctrl con una flecha, mueve la vista; Esc la cierra.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Orvel Sewers Help!</source>
        <translation>¿Cómo funciona?</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>¡Ayuda!</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>You must be level 13 to find sewer items.</source>
        <extracomment>Where?&apos;s answer: the character&apos;s level is below 13.</extracomment>
        <translation>Hay objetos a partir del nivel 13.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 1, 2, 3, or 4.</source>
        <extracomment>Where?&apos;s answer. Sewers 1 to 16 are the sewer levels, which the game numbers I to XVI.</extracomment>
        <translation>Busca en las alcantarillas 1, 2, 3 o 4.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 5, 6, 7, or 8.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Busca en las alcantarillas 5, 6, 7 u 8.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 9, 10, 11, or 12.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Busca en las alcantarillas 9, 10, 11 o 12.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 13, 14, 15, or 16.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Busca en las alcantarillas 13, 14, 15 o 16.</translation>
    </message>
    <message>
        <source>none there</source>
        <extracomment>Takes the place of a mushroom&apos;s name or a level, as in &quot;Mushrooms: none there&quot;.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>I don&apos;t think you&apos;re going to find a sewer item.</source>
        <extracomment>Where?&apos;s answer: the character&apos;s level is 999 or more.</extracomment>
        <translation>Creo que ya no encontrarás objetos.</translation>
    </message>
    <message>
        <source>Mushrooms: %1</source>
        <extracomment>Show&apos;s answer; %1 is the name of a mushroom, or &quot;none there&quot;.</extracomment>
        <translation>Hongos: %1</translation>
    </message>
    <message>
        <source>Level of Ratlings: %1</source>
        <extracomment>Show&apos;s answer; %1 is the level of the Ratlings on a sewer level, or &quot;none there&quot;.</extracomment>
        <translation>Nivel de Ratlings: %1</translation>
    </message>
    <message>
        <source>Type your character&apos;s level first.</source>
        <extracomment>Where?&apos;s answer when the box of the character&apos;s level holds no number.</extracomment>
        <translation>Escribe primero tu nivel.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sewer map</source>
        <translation>Mapa de las alcantarillas</translation>
    </message>
    <message>
        <source>&amp;Help!</source>
        <translation>¡&amp;Ayuda!</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Coordinates when given direction:</source>
        <translation>Coordenadas de la pista:</translation>
    </message>
    <message>
        <source>X coordinate</source>
        <translation>Coordenada X</translation>
    </message>
    <message>
        <source>Y coordinate</source>
        <translation>Coordenada Y</translation>
    </message>
    <message>
        <source>Direction given:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>D&amp;ibujar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Sewer level: (1 to 16)</source>
        <translation>Alcantarilla: (1 a 16)</translation>
    </message>
    <message>
        <source>Sewer level (1 to 16)</source>
        <translation>Nivel de alcantarilla (1 a 16)</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Level of Ratlings: ---</source>
        <translation>Nivel de Ratlings: ---</translation>
    </message>
    <message>
        <source>Mushrooms: -------</source>
        <translation>Hongos: -------</translation>
    </message>
    <message>
        <source>Your character&apos;s level:</source>
        <translation>Tu nivel:</translation>
    </message>
    <message>
        <source>Your character&apos;s level</source>
        <translation>Tu nivel</translation>
    </message>
    <message>
        <source>&amp;Where?</source>
        <translation>¿&amp;Dónde?</translation>
    </message>
    <message>
        <source>Orvel Sewers %1
by the Orvel Sewers team
Map drawn for this program
Ring icon drawn for it too</source>
        <translation>Orvel Sewers %1
del equipo de Orvel Sewers
Mapa hecho a medida
Icono del anillo también</translation>
    </message>
    <message>
        <source>&amp;Keep above other windows</source>
        <extracomment>An item of the map&apos;s menu that keeps this window above the game&apos;s; &amp; comes before its access key.</extracomment>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key, %1 names the step, as in &quot;hint 3&quot;.</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key, %1 names the step, as in &quot;hint 3&quot;.</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Co&amp;py map</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Copiar mapa</translation>
    </message>
    <message>
        <source>&amp;Leave out a hint</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Descartar una &amp;pista</translation>
    </message>
    <message>
        <source>&amp;Close-up</source>
        <extracomment>An item of the map&apos;s menu that opens the close-up; &amp; comes before its access key.</extracomment>
        <translation>&amp;Lupa</translation>
    </message>
    <message>
        <source>S&amp;mall window</source>
        <extracomment>An item of the map&apos;s menu that turns the main window into a small one for play beside the game, and back; &amp; comes before its access key.</extracomment>
        <translation>&amp;Ventana pequeña</translation>
    </message>
    <message>
        <source>&amp;Tick the typed position</source>
        <extracomment>An item of the map&apos;s menu that ticks off the position typed in the boxes as searched; &amp; comes before its access key.</extracomment>
        <translation>&amp;Marcar la posición escrita</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message numerus="yes">
        <source>%n positions</source>
        <extracomment>A count of positions on the map, which other texts take in their places.</extracomment>
        <translation>
            <numerusform>%n posición</numerusform>
            <numerusform>%n posiciones</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the items of a list, as in &quot;1, 2 and 3&quot; or &quot;SW, NE&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two items of a list, as in &quot;1, 2 and 3&quot;, or a pair of hints&apos; numbers.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <extracomment>Ends a list that names only the first of its items; %1 is the list so far.</extracomment>
        <translation>%1 y más</translation>
    </message>
    <message>
        <source>Not there? Pick &quot;Not in the box: search wider&quot; from the map&apos;s menu.</source>
        <extracomment>The words in quotes are the map menu&apos;s item &quot;Not in the box: search &amp;wider&quot;.</extracomment>
        <translation>¿No está? Elige «Fuera del recuadro: ampliar búsqueda» en el menú del mapa.</translation>
    </message>
    <message>
        <source>Not there? Pick &quot;Not in the yellow area: search wider&quot; from the map&apos;s menu.</source>
        <extracomment>The words in quotes are the map menu&apos;s item &quot;Not in the yellow area: search &amp;wider&quot;.</extracomment>
        <translation>¿No está? Elige «Fuera de la zona amarilla: ampliar búsqueda» en el menú del mapa.</translation>
    </message>
    <message>
        <source>Every position has been searched.</source>
        <translation>Todas las posiciones están revisadas.</translation>
    </message>
    <message>
        <source>Check the hints you typed, or press Reset to start again.</source>
        <extracomment>Reset is the main window&apos;s button.</extracomment>
        <translation>Comprueba las pistas que escribiste o pulsa «Borrar» para empezar de nuevo.</translation>
    </message>
    <message>
        <source>Hint %1 cut nothing.</source>
        <extracomment>%1 is the number of the hint just recorded.</extracomment>
        <translation>La pista %1 no descartó nada.</translation>
    </message>
    <message>
        <source>Stand near %1 for the next hint.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;.</extracomment>
        <translation>Ponte cerca de %1 para la próxima pista.</translation>
    </message>
    <message>
        <source>best spot for the next hint: %1</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;.</extracomment>
        <translation>mejor sitio para la próxima pista: %1</translation>
    </message>
    <message>
        <source>Hints %1 and %2 contradict each other.</source>
        <extracomment>%1 and %2 are the numbers of two hints.</extracomment>
        <translation>Las pistas %1 y %2 se contradicen.</translation>
    </message>
    <message>
        <source>Contradicting hints: %1, and more.</source>
        <extracomment>%1 lists pairs of hints&apos; numbers, as in &quot;1 and 2, 2 and 3&quot;; more pairs are left out.</extracomment>
        <translation>Pistas que se contradicen: %1, y más.</translation>
    </message>
    <message>
        <source>Contradicting hints: %1.</source>
        <extracomment>%1 lists pairs of hints&apos; numbers, as in &quot;1 and 2, 2 and 3&quot;.</extracomment>
        <translation>Pistas que se contradicen: %1.</translation>
    </message>
    <message>
        <source>If no hint is wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Si ninguna pista está mal, la rejilla está en la zona amarilla: %1.</translation>
    </message>
    <message>
        <source>If one hint is wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Si una pista está mal, la rejilla está en la zona amarilla: %1.</translation>
    </message>
    <message>
        <source>If two hints are wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Si dos pistas están mal, la rejilla está en la zona amarilla: %1.</translation>
    </message>
    <message numerus="yes">
        <source>If %n hints are wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%n is a number of hints, 3 or more; %1 a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>
            <numerusform>Si %n pista está mal, la rejilla está en la zona amarilla: %1.</numerusform>
            <numerusform>Si %n pistas están mal, la rejilla está en la zona amarilla: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>searched</source>
        <extracomment>A line of the map&apos;s tooltip: the position under the pointer has been searched.</extracomment>
        <translation>revisado</translation>
    </message>
    <message>
        <source>inside the yellow area (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>dentro de la zona amarilla (%1)</translation>
    </message>
    <message>
        <source>outside the yellow area (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>fuera de la zona amarilla (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box and the yellow area have been searched.</source>
        <translation>
            <numerusform>%n pista anotada; el recuadro y la zona amarilla están revisados.</numerusform>
            <numerusform>%n pistas anotadas; el recuadro y la zona amarilla están revisados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box has been searched.</source>
        <translation>
            <numerusform>%n pista anotada; el recuadro está revisado.</numerusform>
            <numerusform>%n pistas anotadas; el recuadro está revisado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box holds %1.</source>
        <extracomment>%n is a number of hints; %1 a count of positions, as in &quot;1715 positions&quot;.</extracomment>
        <translation>
            <numerusform>%n pista anotada; el recuadro tiene %1.</numerusform>
            <numerusform>%n pistas anotadas; el recuadro tiene %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box holds %1, %2 of them left.</source>
        <extracomment>%n is a number of hints; %1 a count of positions, as in &quot;1715 positions&quot;; %2 the number of them that no hint has ruled out.</extracomment>
        <translation>
            <numerusform>%n pista anotada; el recuadro tiene %1, %2 sin descartar.</numerusform>
            <numerusform>%n pistas anotadas; el recuadro tiene %1, %2 sin descartar.</numerusform>
        </translation>
    </message>
    <message>
        <source>hints %1 at %2: %3</source>
        <extracomment>Several hints at one position, in the map&apos;s tooltip: %1 lists their numbers, as in &quot;1 and 3&quot;, %2 is the position, as in &quot;( 132 , 58 )&quot;, %3 lists their directions.</extracomment>
        <translation>pistas %1 en %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1; hint %2 contradicts hints %3</source>
        <extracomment>The form goes by how many hints hint %2 contradicts. %1 is the line so far, %2 the number of a hint, %3 lists the numbers of the hints it contradicts, as in &quot;1, 3 and 9&quot;, or names the one.</extracomment>
        <translation>
            <numerusform>%1; la pista %2 contradice la pista %3</numerusform>
            <numerusform>%1; la pista %2 contradice las pistas %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Coordinates must be between 0 and %1</source>
        <extracomment>%1 is the largest coordinate, 255.</extracomment>
        <translation>Las coordenadas tienen que estar entre 0 y %1</translation>
    </message>
    <message>
        <source>The log is full: %1 hints are recorded. Press Reset to start a new search, or Ctrl+Z to take back the last hint.</source>
        <extracomment>%1 is the number of hints the log holds, 1000. Reset is the main window&apos;s button.</extracomment>
        <translation>El registro está lleno: hay %1 pistas anotadas. Pulsa «Borrar» para empezar una búsqueda nueva, o Ctrl+Z para deshacer la última pista.</translation>
    </message>
    <message>
        <source>inside the box (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is the count of positions left in the box, as in &quot;1715 positions&quot;.</extracomment>
        <translation>dentro del recuadro (%1)</translation>
    </message>
    <message>
        <source>outside the box (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is the count of positions left in the box, as in &quot;1715 positions&quot;.</extracomment>
        <translation>fuera del recuadro (%1)</translation>
    </message>
    <message>
        <source>No hints recorded.</source>
        <translation>No hay pistas anotadas.</translation>
    </message>
    <message numerus="yes">
        <source>%n yellow positions: search every grate</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>%n posición amarilla: revisa cada rejilla</numerusform>
            <numerusform>%n posiciones amarillas: revisa cada rejilla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions left: search every grate</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>Queda %n posición: revisa cada rejilla</numerusform>
            <numerusform>Quedan %n posiciones: revisa cada rejilla</numerusform>
        </translation>
    </message>
    <message>
        <source>Type your position, then Draw</source>
        <extracomment>The map&apos;s caption before the first hint; Draw is the main window&apos;s button.</extracomment>
        <translation>Escribe tu posición y pulsa Dibujar</translation>
    </message>
    <message>
        <source>Every position has been searched</source>
        <extracomment>The map&apos;s caption.</extracomment>
        <translation>Todas las posiciones revisadas</translation>
    </message>
    <message>
        <source>Yellow area: %1</source>
        <extracomment>The map&apos;s caption; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Zona amarilla: %1</translation>
    </message>
    <message>
        <source>Hints %1 and %2 contradict each other</source>
        <extracomment>The map&apos;s caption; %1 and %2 are the numbers of two hints.</extracomment>
        <translation>Las pistas %1 y %2 se contradicen</translation>
    </message>
    <message>
        <source>Hint %1 is most likely wrong</source>
        <extracomment>The map&apos;s caption; %1 is the number of a hint.</extracomment>
        <translation>La pista %1 seguramente está mal</translation>
    </message>
    <message>
        <source>Orange hints contradict each other</source>
        <extracomment>The map&apos;s caption. Hints that contradict another are drawn orange.</extracomment>
        <translation>Las pistas naranjas se contradicen</translation>
    </message>
    <message>
        <source>No position fits every hint</source>
        <extracomment>The map&apos;s caption.</extracomment>
        <translation>Ninguna posición encaja con todas las pistas</translation>
    </message>
    <message numerus="yes">
        <source>%n positions left</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>Queda %n posición</numerusform>
            <numerusform>Quedan %n posiciones</numerusform>
        </translation>
    </message>
    <message>
        <source>no direction</source>
        <extracomment>A hint&apos;s direction: the player got none.</extracomment>
        <translation>sin dirección</translation>
    </message>
    <message>
        <source>hint %1 of %2 at %3: %4</source>
        <extracomment>A hint in the map&apos;s tooltip: %1 is its number, %2 the number of hints, %3 its position, as in &quot;( 150 , 120 )&quot;, %4 its direction, as in &quot;SW&quot;.</extracomment>
        <translation>pista %1 de %2 en %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>hint %1 of %2 at %3: %4, contradicts hints %5</source>
        <extracomment>As &quot;hint %1 of %2 at %3: %4&quot;; the form goes by how many hints it contradicts. %5 lists their numbers, as in &quot;1, 3 and 9&quot;, or names the one.</extracomment>
        <translation>
            <numerusform>pista %1 de %2 en %3: %4, contradice la pista %5</numerusform>
            <numerusform>pista %1 de %2 en %3: %4, contradice las pistas %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint %1 contradicts %n others: it is most likely the wrong one.</source>
        <extracomment>%1 is the number of a hint, %n how many other hints it contradicts.</extracomment>
        <translation>
            <numerusform>La pista %1 contradice a %n otra: seguramente es la mala.</numerusform>
            <numerusform>La pista %1 contradice a %n otras: seguramente es la mala.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Which hint do you want to leave out? (1 to %n)</source>
        <extracomment>%n is the number of hints recorded.</extracomment>
        <translation>
            <numerusform>¿Qué pista quieres descartar? (1)</numerusform>
            <numerusform>¿Qué pista quieres descartar? (1 a %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in the yellow area: search &amp;wider</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Fuera de la zona amarilla: &amp;ampliar búsqueda</translation>
    </message>
    <message>
        <source>Not in the box: search &amp;wider</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Fuera del recuadro: &amp;ampliar búsqueda</translation>
    </message>
    <message>
        <source>hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo hint 3&quot;: recording hint %1.</extracomment>
        <translation>pista %1</translation>
    </message>
    <message>
        <source>direction of hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo direction of hint 3&quot;.</extracomment>
        <translation>dirección de la pista %1</translation>
    </message>
    <message>
        <source>leave out hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo leave out hint 2&quot;.</extracomment>
        <translation>descartar pista %1</translation>
    </message>
    <message>
        <source>search wider</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo search wider&quot;.</extracomment>
        <translation>ampliar búsqueda</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo Reset&quot;: the main window&apos;s Reset button.</extracomment>
        <translation>«Borrar»</translation>
    </message>
    <message>
        <source>Stand exactly at %1 for the next hint.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>Ponte justo en %1 para la próxima pista.</translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; no position fits every hint.</source>
        <extracomment>%n is a number of hints, 2 or more.</extracomment>
        <translation>
            <numerusform>%n pista anotada; ninguna posición encaja con todas.</numerusform>
            <numerusform>%n pistas anotadas; ninguna posición encaja con todas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The box can&apos;t get smaller: search the grates at the positions left.</source>
        <translation>El recuadro ya no se reduce: revisa las rejillas de las posiciones que quedan.</translation>
    </message>
    <message>
        <source>The yellow area can&apos;t get smaller: search the grates at the positions left.</source>
        <translation>La zona amarilla ya no se reduce: revisa las rejillas de las posiciones que quedan.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 positions are still to search.</source>
        <extracomment>%n is the number of positions not ticked yet, %1 the number to search, ticked or not.</extracomment>
        <translation>
            <numerusform>Queda por revisar %n de %1 posiciones.</numerusform>
            <numerusform>Quedan por revisar %n de %1 posiciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick &quot;Close-up&quot; from the map&apos;s menu, or press Ctrl+L, to see them large and tick them off.</source>
        <extracomment>&quot;Close-up&quot; is the map menu&apos;s item &quot;&amp;Close-up&quot;; Ctrl+L its shortcut.</extracomment>
        <translation>Elige «Lupa» en el menú del mapa o pulsa Ctrl+L para verlas en grande y marcarlas.</translation>
    </message>
    <message>
        <source>Every position to search is ticked.</source>
        <translation>Todas las posiciones por revisar están marcadas.</translation>
    </message>
    <message>
        <source>The positions left:</source>
        <extracomment>Heads the list of the positions left to search, a line for each x, as in &quot;x 96: y 147 to 150&quot;.</extracomment>
        <translation>Las posiciones que quedan:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of y in the list of positions to search, as in &quot;x 96: y 147 to 150&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 positions still to search</source>
        <extracomment>The map&apos;s caption; %n is the number of positions not ticked yet, %1 the number to search, ticked or not.</extracomment>
        <translation>
            <numerusform>Queda por revisar %n de %1 posiciones</numerusform>
            <numerusform>Quedan por revisar %n de %1 posiciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Every position is ticked: search wider</source>
        <extracomment>The map&apos;s caption; &quot;search wider&quot; stands for the map menu&apos;s item &quot;Not in the box: search &amp;wider&quot;.</extracomment>
        <translation>Todo marcado: ampliar búsqueda</translation>
    </message>
    <message numerus="yes">
        <source>Hint %1 cut nothing: %n positions left</source>
        <extracomment>The map&apos;s caption; %1 is the number of the hint just recorded, %n a number of positions.</extracomment>
        <translation>
            <numerusform>Pista %1 sin efecto: queda %n posición</numerusform>
            <numerusform>Pista %1 sin efecto: quedan %n posiciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stand at %1: %n positions left</source>
        <extracomment>The map&apos;s caption: where to stand for the next hint. %1 is a position, as in &quot;( 102 , 120 )&quot;, %n a number of positions.</extracomment>
        <translation>
            <numerusform>Ponte en %1: queda %n posición</numerusform>
            <numerusform>Ponte en %1: quedan %n posiciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw shows the map&apos;s drawing again</source>
        <extracomment>The map&apos;s caption once hiding or minimising the window has wiped the map&apos;s drawing; Draw is the main window&apos;s button.</extracomment>
        <translation>Dibujar vuelve a mostrar el dibujo</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>A hint in the menu of hints to leave out: %1 is its number, with &amp; before its access key, %2 its position, as in &quot;( 130 , 110 )&quot;, %3 its direction, as in &quot;NE&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3, likely wrong</source>
        <extracomment>The likely wrong hint, first in the menu of hints to leave out: %1 is its number, with &amp; before its access key, %2 its position, as in &quot;( 130 , 110 )&quot;, %3 its direction, as in &quot;NE&quot;.</extracomment>
        <translation>%1: %2 %3, seguramente mal</translation>
    </message>
    <message>
        <source>Leave out hint %1</source>
        <extracomment>An item of the map&apos;s menu; %1 is the number of a hint, with &amp; before its access key.</extracomment>
        <translation>Descartar pista %1</translation>
    </message>
    <message>
        <source>Leave out hint &amp;number…</source>
        <extracomment>The last item of the map&apos;s menu of hints to leave out; it asks for a hint&apos;s number. &amp; comes before its access key.</extracomment>
        <translation>Descartar la pista &amp;número…</translation>
    </message>
    <message numerus="yes">
        <source>There is no hint %1: hints 1 to %n are recorded.</source>
        <extracomment>%1 is the number the player typed, %n the number of hints recorded.</extracomment>
        <translation>
            <numerusform>No existe la pista %1: solo está anotada la pista 1.</numerusform>
            <numerusform>No existe la pista %1: están anotadas las pistas 1 a %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Type a hint&apos;s number: hints 1 to %n are recorded.</source>
        <extracomment>%n is the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Escribe el número de una pista: solo está anotada la pista 1.</numerusform>
            <numerusform>Escribe el número de una pista: están anotadas las pistas 1 a %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>tick %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo tick ( 99 , 150 )&quot;: a position ticked off as searched, or unticked; %1 is the position.</extracomment>
        <translation>la marca de %1</translation>
    </message>
    <message>
        <source>x %1: y %2</source>
        <extracomment>A line of the list of positions to search: %1 is an x, %2 lists its runs of y, as in &quot;147 to 150&quot; or &quot;147 to 150, 152&quot;.</extracomment>
        <translation>x %1: y %2</translation>
    </message>
    <message numerus="yes">
        <source>Stand exactly at %1: %n positions left</source>
        <extracomment>The map&apos;s caption; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, %n a number of positions. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>
            <numerusform>Justo en %1: queda %n posición</numerusform>
            <numerusform>Justo en %1: quedan %n posiciones</numerusform>
        </translation>
    </message>
    <message>
        <source>To check the hints before you search, take one more hint at %1: if one of them was wrong, it will most likely show.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;. A hint there most likely shows at once whether one of the hints recorded was wrong; then the grate is not among the positions left, and the map shows the yellow area.</extracomment>
        <translation>Para comprobar las pistas antes de revisar, consigue una pista más en %1: si alguna estaba mal, lo más probable es que se vea enseguida.</translation>
    </message>
    <message>
        <source>spot to check the hints: %1</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, where one more hint checks the hints recorded.</extracomment>
        <translation>sitio para comprobar las pistas: %1</translation>
    </message>
    <message>
        <source>Search all grates, or check hints at %1</source>
        <extracomment>The map&apos;s caption at the end; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, where one more hint checks the hints recorded.</extracomment>
        <translation>Revisa todo o comprueba pistas en %1</translation>
    </message>
    <message>
        <source>%1 is already ticked</source>
        <extracomment>The map&apos;s caption after the position typed was ticked again; %1 is the position, as in &quot;( 90 , 150 )&quot;, which stays ticked.</extracomment>
        <translation>%1 ya está marcada</translation>
    </message>
    <message>
        <source>%1 is not a position to search</source>
        <extracomment>The map&apos;s caption after the position typed was to be ticked; %1 is the position, as in &quot;( 90 , 150 )&quot;, which is ruled out, searched or off the map.</extracomment>
        <translation>%1 no es una posición por revisar</translation>
    </message>
    <message>
        <source>stand exactly at %1</source>
        <extracomment>Follows what the map&apos;s caption tells first, as in &quot;Nothing cut: stand exactly at ( 102 , 120 )&quot;; %1 is a position on the map. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>ponte justo en %1</translation>
    </message>
    <message>
        <source>stand at %1</source>
        <extracomment>Follows what the map&apos;s caption tells first, as in &quot;Nothing cut: stand at ( 102 , 120 )&quot;; %1 is a position on the map: where to stand for the next hint.</extracomment>
        <translation>ponte en %1</translation>
    </message>
    <message>
        <source>Nothing cut: %1</source>
        <extracomment>The map&apos;s caption after a hint that ruled out no position; %1 is where to stand next, as in &quot;stand exactly at ( 102 , 120 )&quot;.</extracomment>
        <translation>Sin efecto: %1</translation>
    </message>
    <message>
        <source>Hints contradict: %1</source>
        <extracomment>The map&apos;s caption while some hints contradict others (they are drawn orange); %1 is where to stand next, as in &quot;stand at ( 102 , 120 )&quot;.</extracomment>
        <translation>Pistas contradictorias: %1</translation>
    </message>
</context>
<context>
    <name>SmallWindow</name>
    <message>
        <source>X coordinate</source>
        <translation>Coordenada X</translation>
    </message>
    <message>
        <source>Y coordinate</source>
        <translation>Coordenada Y</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>D&amp;ibujar</translation>
    </message>
</context>
</TS>
