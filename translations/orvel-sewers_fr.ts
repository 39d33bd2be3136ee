<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CloseUpWindow</name>
    <message>
        <source>Close-up of the map</source>
        <translation>Carte agrandie</translation>
    </message>
    <message>
        <source>%1: ticked off as searched</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1&#xa0;: cochée comme fouillée</translation>
    </message>
    <message>
        <source>%1: searched</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1&#xa0;: fouillée</translation>
    </message>
    <message>
        <source>%1: to search</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1&#xa0;: à fouiller</translation>
    </message>
    <message>
        <source>%1: left</source>
        <translation>%1&#xa0;: restante</translation>
    </message>
    <message>
        <source>%1: ruled out</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1&#xa0;: exclue</translation>
    </message>
    <message>
        <source>%1: in the yellow area</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1&#xa0;: dans la zone jaune</translation>
    </message>
    <message>
        <source>Close-up</source>
        <extracomment>The close-up&apos;s window title.</extracomment>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>&amp;Copy the positions to search</source>
        <extracomment>An item of the close-up&apos;s menu: copies the list of positions to search.</extracomment>
        <translation>&amp;Copier les positions à fouiller</translation>
    </message>
    <message>
        <source>Positions to search</source>
        <translation>Positions à fouiller</translation>
    </message>
    <message>
        <source>The positions to search are listed here at the end of the hunt.</source>
        <extracomment>Stands in the close-up&apos;s list of the positions to search while the hunt goes on.</extracomment>
        <translation>À la fin de la recherche, les positions à fouiller s&apos;affichent ici.</translation>
    </message>
    <message>
        <source>%1: spot to check the hints</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;. One more hint taken there checks the hints recorded.</extracomment>
        <translation>%1&#xa0;: endroit pour vérifier les indices</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>1- Introduction</source>
        <extracomment>The heading of help page 1.</extracomment>
        <translation>1- Introduction</translation>
    </message>
    <message>
        <source>When looking for items in the grates of the Orvel Sewers, it can get a bit frustrating and confusing. Hopefully this program will help you along the way!</source>
        <translation>Chercher des objets dans les grilles des Orvel Sewers, ça peut vite devenir frustrant et déroutant. Avec un peu de chance, ce programme va t&apos;aider&#xa0;!</translation>
    </message>
    <message>
        <source>Use the buttons below to navigate through the 6 pages of the help section, and use &apos;Return&apos; to go back to the main program.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Les boutons du bas te font passer d&apos;une des 6 pages de l&apos;aide à l&apos;autre, et &apos;Retour&apos; te ramène au programme.</translation>
    </message>
    <message>
        <source>2- Finding Sewer items</source>
        <extracomment>The heading of help page 2.</extracomment>
        <translation>2- Trouver les objets des égouts</translation>
    </message>
    <message>
        <source>Killing a Ratling sometimes gives you a direction towards your item. When it does, right-click (look at) the spot you&apos;re standing on, switch to this program and type your position into the boxes at the top right: the first number in the first box, the second in the second. Pick the direction you got and click &apos;Draw&apos;: you get a circle at that spot and a smaller box, and your item lies somewhere on the map inside the lines. Go back into the game and keep searching that way. Enter each new direction with the position you got it at, one at a time, and the box keeps shrinking. Check every grate in that area, behind walls too: the lines are only good to about 3 tiles either way, so they can&apos;t pick out a single grate.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Quand tu tues un Ratling, il te donne parfois une direction vers ton objet. Dans ce cas, fais un clic droit (regarder) sur la case où tu te tiens, passe à ce programme et tape ta position dans les champs en haut à droite&#xa0;: le premier nombre dans le premier champ, le second dans le second. Choisis la direction que tu as eue et clique sur &apos;Tracer&apos;&#xa0;: un cercle apparaît à cet endroit avec un cadre plus petit, et ton objet se trouve quelque part sur la carte entre les lignes. Retourne dans le jeu et continue à chercher dans ce sens. Entre chaque nouvelle direction avec la position où tu l&apos;as eue, une à la fois, et le cadre rétrécit. Fouille chaque grille de cette zone, derrière les murs aussi&#xa0;: les lignes ne sont précises qu&apos;à environ 3 cases près, elles ne peuvent donc pas désigner une seule grille.</translation>
    </message>
    <message>
        <source>Minimising the program or opening this help wipes the lines off the map, but they&apos;re saved: click &apos;Draw&apos; again and they&apos;re back, no need to type anything new. Once you&apos;ve found an item, you can&apos;t get another one, not even a direction, for at least 24 real-time hours. Page 6 lists what you might find.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Réduire le programme ou ouvrir cette aide efface les lignes de la carte, mais elles sont gardées&#xa0;: clique à nouveau sur &apos;Tracer&apos; et elles reviennent, sans rien retaper. Une fois un objet trouvé, tu ne peux pas en avoir d&apos;autre, pas même une direction, pendant au moins 24 heures réelles. La page 6 liste ce que tu peux trouver.</translation>
    </message>
    <message>
        <source>The direction always points to the grate with your item, from where you stood when the Ratling died. Ratlings don&apos;t lie! If a direction looks wrong, it most likely came from someone else&apos;s kill nearby. When two directions can&apos;t both be right, their circles turn orange: right-click the wrong one and pick &apos;Leave out hint&apos;, and the box is drawn again without it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>La direction pointe toujours vers la grille de ton objet, depuis l&apos;endroit où tu étais quand le Ratling est mort. Les Ratlings ne mentent pas&#xa0;! Si une direction a l&apos;air fausse, elle vient sûrement d&apos;un Ratling tué par quelqu&apos;un d&apos;autre à côté. Quand deux directions ne peuvent pas être justes toutes les deux, leurs cercles deviennent orange&#xa0;: fais un clic droit sur la mauvaise et choisis &apos;Écarter l&apos;indice&apos;, et le cadre est retracé sans elle.</translation>
    </message>
    <message>
        <source>3- Where to start looking for your item</source>
        <extracomment>The heading of help page 3.</extracomment>
        <translation>3- Où commencer à chercher ton objet</translation>
    </message>
    <message>
        <source>Items seem to be placed at random, but always in an area where you can kill the rats. For a hint of which way to head from the entrance (the green dot in the middle of the map), type your character&apos;s level (1 to 200) into the &apos;Your character&apos;s level&apos; box at the bottom right and click &apos;Where?&apos; to see which group of areas to search. It isn&apos;t always consistent, and negative experience may put your item in a lower area.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Les objets ont l&apos;air placés au hasard, mais toujours dans une zone où tu peux tuer les rats. Pour savoir de quel côté partir depuis l&apos;entrée (le point vert au milieu de la carte), tape le niveau de ton personnage (1 à 200) dans le champ &apos;Ton niveau&apos; en bas à droite et clique sur &apos;Où&#xa0;?&apos; pour voir quel groupe de zones fouiller. Ce n&apos;est pas toujours fiable, et l&apos;expérience négative peut mettre ton objet dans une zone plus basse.</translation>
    </message>
    <message>
        <source>Use this only as a guide: if the lines on the map say your item must be in a different area, it most likely is.</source>
        <translation>Prends ça juste comme repère&#xa0;: si les lignes de la carte disent que ton objet doit être dans une autre zone, il y est sûrement.</translation>
    </message>
    <message>
        <source>Searched every grate the map showed you and still no item? A direction was wrong. Right-click the map and pick &apos;Not in the box: search wider&apos;: the spots you searched turn grey, and the yellow area shows where your item lies if one direction was wrong. Get directions at the red cross until the map says the yellow area can&apos;t get smaller and paints every spot left yellow, then search them. Not there either? Pick &apos;Not in the yellow area: search wider&apos;. Once every spot has been searched, check the directions you typed, or press &apos;Reset&apos; to start again.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Tu as fouillé chaque grille que la carte t&apos;a montrée et toujours pas d&apos;objet&#xa0;? Une direction était fausse. Fais un clic droit sur la carte et choisis &apos;Pas dans le cadre&#xa0;: élargir&apos;&#xa0;: les endroits fouillés deviennent gris, et la zone jaune montre où est ton objet si une direction était fausse. Prends des directions à la croix rouge jusqu&apos;à ce que la carte dise que la zone jaune ne peut plus rétrécir et peigne en jaune chaque endroit restant, puis fouille-les. Toujours rien&#xa0;? Choisis &apos;Pas dans la zone jaune&#xa0;: élargir&apos;. Quand chaque endroit a été fouillé, vérifie les directions que tu as tapées, ou clique sur &apos;Effacer&apos; pour recommencer.</translation>
    </message>
    <message>
        <source>4- Sewer level</source>
        <extracomment>The heading of help page 4.</extracomment>
        <translation>4- Niveau d&apos;égout</translation>
    </message>
    <message>
        <source>Type a number from 1 to 16 (sewer levels I to XVI) into the box at the bottom left and click &apos;Show&apos; to see the level of the Ratlings on that sewer level and the kind of mushroom that grows there.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Tape un nombre de 1 à 16 (niveaux d&apos;égout I à XVI) dans le champ en bas à gauche et clique sur &apos;Voir&apos; pour connaître le niveau des Ratlings à ce niveau d&apos;égout et le champignon qui y pousse.</translation>
    </message>
    <message>
        <source>For details on potions and what the mushrooms are good for, have a look at the game&apos;s community wiki.</source>
        <translation>Pour en savoir plus sur les potions et à quoi servent les champignons, jette un œil au wiki de la communauté du jeu.</translation>
    </message>
    <message>
        <source>5- Exiting the program</source>
        <extracomment>The heading of help page 5.</extracomment>
        <translation>5- Quitter le programme</translation>
    </message>
    <message>
        <source>&apos;Quit&apos; ends the program and clears every coordinate you&apos;ve entered, so the next start begins afresh; &apos;Reset&apos; wipes them all too. Made a slip? Press Ctrl+Z while you&apos;re not typing in a box, or right-click the map and pick &apos;Undo&apos;, to take back your last step: a direction you drew, a hint you left out, or even &apos;Reset&apos;. Do it again to go further back; Ctrl+Shift+Z puts a step back. Drew the wrong direction? Pick the right one and click &apos;Draw&apos; again.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>&apos;Quitter&apos; ferme le programme et efface toutes les coordonnées que tu as entrées, donc le prochain lancement repart de zéro&#xa0;; &apos;Effacer&apos; les efface toutes aussi. Une erreur&#xa0;? Appuie sur Ctrl+Z quand tu n&apos;écris pas dans un champ, ou fais un clic droit sur la carte et choisis &apos;Annuler&apos;, pour défaire ta dernière étape&#xa0;: une direction tracée, un indice écarté, ou même &apos;Effacer&apos;. Recommence pour remonter plus loin&#xa0;; Ctrl+Maj+Z rétablit une étape. Tu as tracé la mauvaise direction&#xa0;? Choisis la bonne et clique à nouveau sur &apos;Tracer&apos;.</translation>
    </message>
    <message>
        <source>Want the map in sight while you play? Right-click the map and pick &apos;Keep above other windows&apos;, or press Ctrl+T: the map&apos;s window then stays above the game&apos;s, even while you play in it. Do it again to let it go behind. Each start begins without it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Tu veux garder la carte sous les yeux pendant que tu joues&#xa0;? Fais un clic droit sur la carte et choisis &apos;Toujours au premier plan&apos;, ou appuie sur Ctrl+T&#xa0;: la fenêtre de la carte reste alors au-dessus de celle du jeu, même pendant que tu joues. Recommence pour la laisser repasser derrière. Chaque lancement commence sans.</translation>
    </message>
    <message>
        <source>6- Final notes</source>
        <extracomment>The heading of help page 6.</extracomment>
        <translation>6- Pour finir</translation>
    </message>
    <message>
        <source>Finds are random each time, by level and class, with all the +skill you can use at your level (up to +12). Quest items can&apos;t be silvered, welded or orbed.</source>
        <translation>Les trouvailles sont aléatoires à chaque fois, selon le niveau et la classe, avec tout le +skill que tu peux utiliser à ton niveau (jusqu&apos;à +12). Les objets de quête ne peuvent pas être argentés, soudés ni orbés.</translation>
    </message>
    <message>
        <source>As a Warrior or Seyan you can find:</source>
        <extracomment>Warrior, Seyan and Mage are the game&apos;s character classes.</extracomment>
        <translation>En Warrior ou en Seyan, tu peux trouver&#xa0;:</translation>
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
        <translation>En Mage, tu peux trouver&#xa0;:</translation>
    </message>
    <message>
        <source>Ring of Magic Shield</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Magic Shield</translation>
    </message>
    <message>
        <source>Ring of Lightning *or* Fire -depending on which skill you have higher</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Lightning *ou* Fire – selon ton skill le plus haut</translation>
    </message>
    <message>
        <source>It may take several tries to get one of each item (as many as 13 tries, personally).</source>
        <translation>Il faut parfois plusieurs essais pour avoir un objet de chaque (jusqu&apos;à 13 essais, pour moi).</translation>
    </message>
    <message>
        <source>Map and icon drawn for this program by the Orvel Sewers team.</source>
        <translation>Carte et icône dessinées pour ce programme par l&apos;équipe Orvel Sewers.</translation>
    </message>
    <message>
        <source>Program written by the Orvel Sewers team.</source>
        <translation>Programme écrit par l&apos;équipe Orvel Sewers.</translation>
    </message>
    <message>
        <source>Donations in the game are always welcome, never expected.</source>
        <translation>Les dons dans le jeu sont toujours bienvenus, jamais attendus.</translation>
    </message>
    <message>
        <source>Have fun!</source>
        <translation>Amuse-toi bien&#xa0;!</translation>
    </message>
    <message>
        <source>- the Orvel Sewers team</source>
        <translation>– l&apos;équipe Orvel Sewers</translation>
    </message>
    <message>
        <source>Problems, questions or comments? Drop us an e-mail at:</source>
        <translation>Un problème, une question, une remarque&#xa0;? Écris-nous à&#xa0;:</translation>
    </message>
    <message>
        <source>Go Page %1</source>
        <extracomment>The caption of a button that shows help page %1.</extracomment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>The caption above the help page %1.</extracomment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>The red cross marks the best spot to stand for your next direction: a direction from there, whichever way it points, is sure to rule out the most. Can&apos;t stand on that very tile? A few tiles off works too. The parts of the box that directions have ruled out turn dark. When no direction can be counted on to rule out more, the cross goes and every spot left shows in magenta: check every grate there. A blue ringed cross may show then: a direction taken there checks the others, so a wrong one shows before you search in vain.</source>
        <translation>La croix rouge marque le meilleur endroit pour ta prochaine direction&#xa0;: une direction prise là, quel que soit son sens, écarte à coup sûr le plus de terrain. Impossible d&apos;aller pile sur cette case&#xa0;? Quelques cases à côté, ça marche aussi. Les parties du cadre que les directions ont écartées s&apos;assombrissent. Quand plus aucune direction ne peut écarter davantage à coup sûr, la croix disparaît et chaque endroit restant s&apos;affiche en magenta&#xa0;: fouille chaque grille là-bas. Une croix bleue cerclée peut alors apparaître&#xa0;: une direction prise là vérifie les autres, et une fausse se voit avant la fouille.</translation>
    </message>
    <message>
        <source>Short of room? Ctrl+M or &apos;Small window&apos; on the map&apos;s menu swaps the map for a strip with the boxes, the directions, &apos;Draw&apos; and where to stand; Ctrl+M brings the map back. In a box, Home, Page Up, End and Page Down pick NW, NE, SW and SE.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations. Home, Page Up, End and Page Down are keys: use the names printed on the language&apos;s keyboards.</extracomment>
        <translation>Peu de place&#xa0;? Ctrl+M ou &apos;Petite fenêtre&apos; dans le menu de la carte remplace la carte par une bande avec les champs, les directions, &apos;Tracer&apos; et où te placer&#xa0;; Ctrl+M ramène la carte. Dans un champ, Origine, Page préc., Fin et Page suiv. choisissent NW, NE, SW et SE.</translation>
    </message>
    <message>
        <source>To read each spot, pick &apos;Close-up&apos; on the map&apos;s menu, or press Ctrl+L: it opens beside the map and shows the spots large, with x and y written at the ends of every fifth line and beside the spots to search. Click a spot you searched to tick it off, and again to untick it; or type its x and y in the boxes and press Ctrl+Return. There the arrow keys move the framed spot and Space ticks it; +, = and −, or the mouse wheel with or without Ctrl, zoom; dragging, or Ctrl with an arrow key, moves the view; Escape closes it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Pour lire chaque endroit, choisis &apos;Loupe&apos; dans le menu de la carte, ou appuie sur Ctrl+L&#xa0;: elle s&apos;ouvre à côté de la carte et affiche les endroits en grand, avec x et y écrits au bout d&apos;une ligne sur cinq et à côté des endroits à fouiller. Clique sur un endroit fouillé pour le cocher, et encore une fois pour le décocher&#xa0;; ou tape son x et son y dans les champs et appuie sur Ctrl+Entrée. Là, les flèches déplacent l&apos;endroit encadré et Espace le coche&#xa0;; +, = et −, ou la molette, avec ou sans Ctrl, zooment&#xa0;; faire glisser, ou Ctrl avec une flèche, déplace la vue&#xa0;; Échap ferme la loupe.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Orvel Sewers Help!</source>
        <translation>Aide Orvel Sewers&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Aide&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>You must be level 13 to find sewer items.</source>
        <extracomment>Where?&apos;s answer: the character&apos;s level is below 13.</extracomment>
        <translation>Il faut être niveau 13 pour trouver des objets.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 1, 2, 3, or 4.</source>
        <extracomment>Where?&apos;s answer. Sewers 1 to 16 are the sewer levels, which the game numbers I to XVI.</extracomment>
        <translation>Cherche d&apos;abord dans les égouts 1, 2, 3 ou 4.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 5, 6, 7, or 8.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Cherche d&apos;abord dans les égouts 5, 6, 7 ou 8.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 9, 10, 11, or 12.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Cherche d&apos;abord dans les égouts 9, 10, 11 ou 12.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 13, 14, 15, or 16.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Cherche d&apos;abord dans les égouts 13, 14, 15 ou 16.</translation>
    </message>
    <message>
        <source>none there</source>
        <extracomment>Takes the place of a mushroom&apos;s name or a level, as in &quot;Mushrooms: none there&quot;.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>I don&apos;t think you&apos;re going to find a sewer item.</source>
        <extracomment>Where?&apos;s answer: the character&apos;s level is 999 or more.</extracomment>
        <translation>Je doute que tu trouves encore un objet ici.</translation>
    </message>
    <message>
        <source>Mushrooms: %1</source>
        <extracomment>Show&apos;s answer; %1 is the name of a mushroom, or &quot;none there&quot;.</extracomment>
        <translation>Champignons&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level of Ratlings: %1</source>
        <extracomment>Show&apos;s answer; %1 is the level of the Ratlings on a sewer level, or &quot;none there&quot;.</extracomment>
        <translation>Niveau des Ratlings&#xa0;: %1</translation>
    </message>
    <message>
        <source>Type your character&apos;s level first.</source>
        <extracomment>Where?&apos;s answer when the box of the character&apos;s level holds no number.</extracomment>
        <translation>Tape d&apos;abord ton niveau.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sewer map</source>
        <translation>Carte des égouts</translation>
    </message>
    <message>
        <source>&amp;Help!</source>
        <translation>&amp;Aide&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Coordinates when given direction:</source>
        <translation>Position de l&apos;indice&#xa0;:</translation>
    </message>
    <message>
        <source>X coordinate</source>
        <translation>Coordonnée X</translation>
    </message>
    <message>
        <source>Y coordinate</source>
        <translation>Coordonnée Y</translation>
    </message>
    <message>
        <source>Direction given:</source>
        <translation>Direction&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Tracer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Sewer level: (1 to 16)</source>
        <translation>Égout&#xa0;: (1 à 16)</translation>
    </message>
    <message>
        <source>Sewer level (1 to 16)</source>
        <translation>Niveau d&apos;égout (1 à 16)</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Voir</translation>
    </message>
    <message>
        <source>Level of Ratlings: ---</source>
        <translation>Niveau des Ratlings&#xa0;: ---</translation>
    </message>
    <message>
        <source>Mushrooms: -------</source>
        <translation>Champignons&#xa0;: -------</translation>
    </message>
    <message>
        <source>Your character&apos;s level:</source>
        <translation>Ton niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Your character&apos;s level</source>
        <translation>Ton niveau</translation>
    </message>
    <message>
        <source>&amp;Where?</source>
        <translation>&amp;Où&#xa0;?</translation>
    </message>
    <message>
        <source>Orvel Sewers %1
by the Orvel Sewers team
Map drawn for this program
Ring icon drawn for it too</source>
        <translation>Orvel Sewers %1
par l&apos;équipe Orvel Sewers
Carte dessinée exprès
Icône de l&apos;anneau aussi</translation>
    </message>
    <message>
        <source>&amp;Keep above other windows</source>
        <extracomment>An item of the map&apos;s menu that keeps this window above the game&apos;s; &amp; comes before its access key.</extracomment>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key, %1 names the step, as in &quot;hint 3&quot;.</extracomment>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key, %1 names the step, as in &quot;hint 3&quot;.</extracomment>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Co&amp;py map</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Copier la carte</translation>
    </message>
    <message>
        <source>&amp;Leave out a hint</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Écarter un &amp;indice</translation>
    </message>
    <message>
        <source>&amp;Close-up</source>
        <extracomment>An item of the map&apos;s menu that opens the close-up; &amp; comes before its access key.</extracomment>
        <translation>&amp;Loupe</translation>
    </message>
    <message>
        <source>S&amp;mall window</source>
        <extracomment>An item of the map&apos;s menu that turns the main window into a small one for play beside the game, and back; &amp; comes before its access key.</extracomment>
        <translation>&amp;Petite fenêtre</translation>
    </message>
    <message>
        <source>&amp;Tick the typed position</source>
        <extracomment>An item of the map&apos;s menu that ticks off the position typed in the boxes as searched; &amp; comes before its access key.</extracomment>
        <translation>Cocher la position &amp;saisie</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message numerus="yes">
        <source>%n positions</source>
        <extracomment>A count of positions on the map, which other texts take in their places.</extracomment>
        <translation>
            <numerusform>%n position</numerusform>
            <numerusform>%n positions</numerusform>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <extracomment>Ends a list that names only the first of its items; %1 is the list so far.</extracomment>
        <translation>%1 et plus</translation>
    </message>
    <message>
        <source>Not there? Pick &quot;Not in the box: search wider&quot; from the map&apos;s menu.</source>
        <extracomment>The words in quotes are the map menu&apos;s item &quot;Not in the box: search &amp;wider&quot;.</extracomment>
        <translation>Pas là&#xa0;? Choisis «&#xa0;Pas dans le cadre&#xa0;: élargir&#xa0;» dans le menu de la carte.</translation>
    </message>
    <message>
        <source>Not there? Pick &quot;Not in the yellow area: search wider&quot; from the map&apos;s menu.</source>
        <extracomment>The words in quotes are the map menu&apos;s item &quot;Not in the yellow area: search &amp;wider&quot;.</extracomment>
        <translation>Pas là&#xa0;? Choisis «&#xa0;Pas dans la zone jaune&#xa0;: élargir&#xa0;» dans le menu de la carte.</translation>
    </message>
    <message>
        <source>Every position has been searched.</source>
        <translation>Chaque position a été fouillée.</translation>
    </message>
    <message>
        <source>Check the hints you typed, or press Reset to start again.</source>
        <extracomment>Reset is the main window&apos;s button.</extracomment>
        <translation>Vérifie les indices que tu as tapés, ou clique sur «&#xa0;Effacer&#xa0;» pour recommencer.</translation>
    </message>
    <message>
        <source>Hint %1 cut nothing.</source>
        <extracomment>%1 is the number of the hint just recorded.</extracomment>
        <translation>L&apos;indice %1 n&apos;a rien écarté.</translation>
    </message>
    <message>
        <source>Stand near %1 for the next hint.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;.</extracomment>
        <translation>Place-toi près de %1 pour le prochain indice.</translation>
    </message>
    <message>
        <source>best spot for the next hint: %1</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;.</extracomment>
        <translation>meilleur endroit pour le prochain indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hints %1 and %2 contradict each other.</source>
        <extracomment>%1 and %2 are the numbers of two hints.</extracomment>
        <translation>Les indices %1 et %2 se contredisent.</translation>
    </message>
    <message>
        <source>Contradicting hints: %1, and more.</source>
        <extracomment>%1 lists pairs of hints&apos; numbers, as in &quot;1 and 2, 2 and 3&quot;; more pairs are left out.</extracomment>
        <translation>Indices contradictoires&#xa0;: %1, et d&apos;autres.</translation>
    </message>
    <message>
        <source>Contradicting hints: %1.</source>
        <extracomment>%1 lists pairs of hints&apos; numbers, as in &quot;1 and 2, 2 and 3&quot;.</extracomment>
        <translation>Indices contradictoires&#xa0;: %1.</translation>
    </message>
    <message>
        <source>If no hint is wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Si aucun indice n&apos;est faux, la grille est dans la zone jaune&#xa0;: %1.</translation>
    </message>
    <message>
        <source>If one hint is wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Si un indice est faux, la grille est dans la zone jaune&#xa0;: %1.</translation>
    </message>
    <message>
        <source>If two hints are wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Si deux indices sont faux, la grille est dans la zone jaune&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>If %n hints are wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%n is a number of hints, 3 or more; %1 a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>
            <numerusform>Si %n indice est faux, la grille est dans la zone jaune&#xa0;: %1.</numerusform>
            <numerusform>Si %n indices sont faux, la grille est dans la zone jaune&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>searched</source>
        <extracomment>A line of the map&apos;s tooltip: the position under the pointer has been searched.</extracomment>
        <translation>fouillé</translation>
    </message>
    <message>
        <source>inside the yellow area (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>dans la zone jaune (%1)</translation>
    </message>
    <message>
        <source>outside the yellow area (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>hors de la zone jaune (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box and the yellow area have been searched.</source>
        <translation>
            <numerusform>%n indice noté&#xa0;; le cadre et la zone jaune ont été fouillés.</numerusform>
            <numerusform>%n indices notés&#xa0;; le cadre et la zone jaune ont été fouillés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box has been searched.</source>
        <translation>
            <numerusform>%n indice noté&#xa0;; le cadre a été fouillé.</numerusform>
            <numerusform>%n indices notés&#xa0;; le cadre a été fouillé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box holds %1.</source>
        <extracomment>%n is a number of hints; %1 a count of positions, as in &quot;1715 positions&quot;.</extracomment>
        <translation>
            <numerusform>%n indice noté&#xa0;; le cadre contient %1.</numerusform>
            <numerusform>%n indices notés&#xa0;; le cadre contient %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box holds %1, %2 of them left.</source>
        <extracomment>%n is a number of hints; %1 a count of positions, as in &quot;1715 positions&quot;; %2 the number of them that no hint has ruled out.</extracomment>
        <translation>
            <numerusform>%n indice noté&#xa0;; le cadre contient %1 et il en reste %2.</numerusform>
            <numerusform>%n indices notés&#xa0;; le cadre contient %1 et il en reste %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>hints %1 at %2: %3</source>
        <extracomment>Several hints at one position, in the map&apos;s tooltip: %1 lists their numbers, as in &quot;1 and 3&quot;, %2 is the position, as in &quot;( 132 , 58 )&quot;, %3 lists their directions.</extracomment>
        <translation>indices %1 en %2&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1; hint %2 contradicts hints %3</source>
        <extracomment>The form goes by how many hints hint %2 contradicts. %1 is the line so far, %2 the number of a hint, %3 lists the numbers of the hints it contradicts, as in &quot;1, 3 and 9&quot;, or names the one.</extracomment>
        <translation>
            <numerusform>%1&#xa0;; l&apos;indice %2 contredit l&apos;indice %3</numerusform>
            <numerusform>%1&#xa0;; l&apos;indice %2 contredit les indices %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Coordinates must be between 0 and %1</source>
        <extracomment>%1 is the largest coordinate, 255.</extracomment>
        <translation>Les coordonnées doivent être entre 0 et %1</translation>
    </message>
    <message>
        <source>The log is full: %1 hints are recorded. Press Reset to start a new search, or Ctrl+Z to take back the last hint.</source>
        <extracomment>%1 is the number of hints the log holds, 1000. Reset is the main window&apos;s button.</extracomment>
        <translation>Le journal est plein&#xa0;: %1 indices sont notés. Clique sur «&#xa0;Effacer&#xa0;» pour une nouvelle recherche, ou Ctrl+Z pour annuler le dernier indice.</translation>
    </message>
    <message>
        <source>inside the box (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is the count of positions left in the box, as in &quot;1715 positions&quot;.</extracomment>
        <translation>dans le cadre (%1)</translation>
    </message>
    <message>
        <source>outside the box (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is the count of positions left in the box, as in &quot;1715 positions&quot;.</extracomment>
        <translation>hors du cadre (%1)</translation>
    </message>
    <message>
        <source>No hints recorded.</source>
        <translation>Aucun indice noté.</translation>
    </message>
    <message numerus="yes">
        <source>%n yellow positions: search every grate</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>%n position jaune&#xa0;: fouille chaque grille</numerusform>
            <numerusform>%n positions jaunes&#xa0;: fouille chaque grille</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions left: search every grate</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>%n position restante&#xa0;: fouille chaque grille</numerusform>
            <numerusform>%n positions restantes&#xa0;: fouille chaque grille</numerusform>
        </translation>
    </message>
    <message>
        <source>Type your position, then Draw</source>
        <extracomment>The map&apos;s caption before the first hint; Draw is the main window&apos;s button.</extracomment>
        <translation>Tape ta position, puis Tracer</translation>
    </message>
    <message>
        <source>Every position has been searched</source>
        <extracomment>The map&apos;s caption.</extracomment>
        <translation>Chaque position a été fouillée</translation>
    </message>
    <message>
        <source>Yellow area: %1</source>
        <extracomment>The map&apos;s caption; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Zone jaune&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hints %1 and %2 contradict each other</source>
        <extracomment>The map&apos;s caption; %1 and %2 are the numbers of two hints.</extracomment>
        <translation>Les indices %1 et %2 se contredisent</translation>
    </message>
    <message>
        <source>Hint %1 is most likely wrong</source>
        <extracomment>The map&apos;s caption; %1 is the number of a hint.</extracomment>
        <translation>L&apos;indice %1 est sûrement faux</translation>
    </message>
    <message>
        <source>Orange hints contradict each other</source>
        <extracomment>The map&apos;s caption. Hints that contradict another are drawn orange.</extracomment>
        <translation>Les indices orange se contredisent</translation>
    </message>
    <message>
        <source>No position fits every hint</source>
        <extracomment>The map&apos;s caption.</extracomment>
        <translation>Aucune position ne colle à tous les indices</translation>
    </message>
    <message numerus="yes">
        <source>%n positions left</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>%n position restante</numerusform>
            <numerusform>%n positions restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>no direction</source>
        <extracomment>A hint&apos;s direction: the player got none.</extracomment>
        <translation>pas de direction</translation>
    </message>
    <message>
        <source>hint %1 of %2 at %3: %4</source>
        <extracomment>A hint in the map&apos;s tooltip: %1 is its number, %2 the number of hints, %3 its position, as in &quot;( 150 , 120 )&quot;, %4 its direction, as in &quot;SW&quot;.</extracomment>
        <translation>indice %1 sur %2 en %3&#xa0;: %4</translation>
    </message>
    <message numerus="yes">
        <source>hint %1 of %2 at %3: %4, contradicts hints %5</source>
        <extracomment>As &quot;hint %1 of %2 at %3: %4&quot;; the form goes by how many hints it contradicts. %5 lists their numbers, as in &quot;1, 3 and 9&quot;, or names the one.</extracomment>
        <translation>
            <numerusform>indice %1 sur %2 en %3&#xa0;: %4, contredit l&apos;indice %5</numerusform>
            <numerusform>indice %1 sur %2 en %3&#xa0;: %4, contredit les indices %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint %1 contradicts %n others: it is most likely the wrong one.</source>
        <extracomment>%1 is the number of a hint, %n how many other hints it contradicts.</extracomment>
        <translation>
            <numerusform>L&apos;indice %1 en contredit %n autre&#xa0;: c&apos;est sûrement lui le faux.</numerusform>
            <numerusform>L&apos;indice %1 en contredit %n autres&#xa0;: c&apos;est sûrement lui le faux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Which hint do you want to leave out? (1 to %n)</source>
        <extracomment>%n is the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Quel indice veux-tu écarter&#xa0;? (1)</numerusform>
            <numerusform>Quel indice veux-tu écarter&#xa0;? (1 à %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in the yellow area: search &amp;wider</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Pas dans la zone jaune&#xa0;: élar&amp;gir</translation>
    </message>
    <message>
        <source>Not in the box: search &amp;wider</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Pas dans le cadre&#xa0;: élar&amp;gir</translation>
    </message>
    <message>
        <source>hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo hint 3&quot;: recording hint %1.</extracomment>
        <translation>l&apos;indice %1</translation>
    </message>
    <message>
        <source>direction of hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo direction of hint 3&quot;.</extracomment>
        <translation>la direction de l&apos;indice %1</translation>
    </message>
    <message>
        <source>leave out hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo leave out hint 2&quot;.</extracomment>
        <translation>la mise à l&apos;écart de l&apos;indice %1</translation>
    </message>
    <message>
        <source>search wider</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo search wider&quot;.</extracomment>
        <translation>l&apos;élargissement</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo Reset&quot;: the main window&apos;s Reset button.</extracomment>
        <translation>«&#xa0;Effacer&#xa0;»</translation>
    </message>
    <message>
        <source>Stand exactly at %1 for the next hint.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>Place-toi pile en %1 pour le prochain indice.</translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; no position fits every hint.</source>
        <extracomment>%n is a number of hints, 2 or more.</extracomment>
        <translation>
            <numerusform>%n indice noté&#xa0;; aucune position ne colle à tous.</numerusform>
            <numerusform>%n indices notés&#xa0;; aucune position ne colle à tous.</numerusform>
        </translation>
    </message>
    <message>
        <source>The box can&apos;t get smaller: search the grates at the positions left.</source>
        <translation>Le cadre ne peut plus rétrécir&#xa0;: fouille les grilles des positions restantes.</translation>
    </message>
    <message>
        <source>The yellow area can&apos;t get smaller: search the grates at the positions left.</source>
        <translation>La zone jaune ne peut plus rétrécir&#xa0;: fouille les grilles des positions restantes.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 positions are still to search.</source>
        <extracomment>%n is the number of positions not ticked yet, %1 the number to search, ticked or not.</extracomment>
        <translation>
            <numerusform>Il reste %n position sur %1 à fouiller.</numerusform>
            <numerusform>Il reste %n positions sur %1 à fouiller.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick &quot;Close-up&quot; from the map&apos;s menu, or press Ctrl+L, to see them large and tick them off.</source>
        <extracomment>&quot;Close-up&quot; is the map menu&apos;s item &quot;&amp;Close-up&quot;; Ctrl+L its shortcut.</extracomment>
        <translation>Choisis «&#xa0;Loupe&#xa0;» dans le menu de la carte, ou appuie sur Ctrl+L, pour les voir en grand et les cocher.</translation>
    </message>
    <message>
        <source>Every position to search is ticked.</source>
        <translation>Chaque position à fouiller est cochée.</translation>
    </message>
    <message>
        <source>The positions left:</source>
        <extracomment>Heads the list of the positions left to search, a line for each x, as in &quot;x 96: y 147 to 150&quot;.</extracomment>
        <translation>Les positions restantes&#xa0;:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of y in the list of positions to search, as in &quot;x 96: y 147 to 150&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 positions still to search</source>
        <extracomment>The map&apos;s caption; %n is the number of positions not ticked yet, %1 the number to search, ticked or not.</extracomment>
        <translation>
            <numerusform>%n position sur %1 reste à fouiller</numerusform>
            <numerusform>%n positions sur %1 restent à fouiller</numerusform>
        </translation>
    </message>
    <message>
        <source>Every position is ticked: search wider</source>
        <extracomment>The map&apos;s caption; &quot;search wider&quot; stands for the map menu&apos;s item &quot;Not in the box: search &amp;wider&quot;.</extracomment>
        <translation>Tout est coché&#xa0;: élargir</translation>
    </message>
    <message numerus="yes">
        <source>Hint %1 cut nothing: %n positions left</source>
        <extracomment>The map&apos;s caption; %1 is the number of the hint just recorded, %n a number of positions.</extracomment>
        <translation>
            <numerusform>Indice %1 sans effet&#xa0;: %n position restante</numerusform>
            <numerusform>Indice %1 sans effet&#xa0;: %n positions restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stand at %1: %n positions left</source>
        <extracomment>The map&apos;s caption: where to stand for the next hint. %1 is a position, as in &quot;( 102 , 120 )&quot;, %n a number of positions.</extracomment>
        <translation>
            <numerusform>Va en %1&#xa0;: %n position restante</numerusform>
            <numerusform>Va en %1&#xa0;: %n positions restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw shows the map&apos;s drawing again</source>
        <extracomment>The map&apos;s caption once hiding or minimising the window has wiped the map&apos;s drawing; Draw is the main window&apos;s button.</extracomment>
        <translation>Tracer réaffiche le dessin de la carte</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>A hint in the menu of hints to leave out: %1 is its number, with &amp; before its access key, %2 its position, as in &quot;( 130 , 110 )&quot;, %3 its direction, as in &quot;NE&quot;.</extracomment>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3, likely wrong</source>
        <extracomment>The likely wrong hint, first in the menu of hints to leave out: %1 is its number, with &amp; before its access key, %2 its position, as in &quot;( 130 , 110 )&quot;, %3 its direction, as in &quot;NE&quot;.</extracomment>
        <translation>%1&#xa0;: %2 %3, sûrement faux</translation>
    </message>
    <message>
        <source>Leave out hint %1</source>
        <extracomment>An item of the map&apos;s menu; %1 is the number of a hint, with &amp; before its access key.</extracomment>
        <translation>Écarter l&apos;indice %1</translation>
    </message>
    <message>
        <source>Leave out hint &amp;number…</source>
        <extracomment>The last item of the map&apos;s menu of hints to leave out; it asks for a hint&apos;s number. &amp; comes before its access key.</extracomment>
        <translation>Écarter l&apos;indice &amp;numéro…</translation>
    </message>
    <message numerus="yes">
        <source>There is no hint %1: hints 1 to %n are recorded.</source>
        <extracomment>%1 is the number the player typed, %n the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Il n&apos;y a pas d&apos;indice %1&#xa0;: seul l&apos;indice 1 est noté.</numerusform>
            <numerusform>Il n&apos;y a pas d&apos;indice %1&#xa0;: les indices 1 à %n sont notés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Type a hint&apos;s number: hints 1 to %n are recorded.</source>
        <extracomment>%n is the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Tape le numéro d&apos;un indice&#xa0;: seul l&apos;indice 1 est noté.</numerusform>
            <numerusform>Tape le numéro d&apos;un indice&#xa0;: les indices 1 à %n sont notés.</numerusform>
        </translation>
    </message>
    <message>
        <source>tick %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo tick ( 99 , 150 )&quot;: a position ticked off as searched, or unticked; %1 is the position.</extracomment>
        <translation>la coche de %1</translation>
    </message>
    <message>
        <source>x %1: y %2</source>
        <extracomment>A line of the list of positions to search: %1 is an x, %2 lists its runs of y, as in &quot;147 to 150&quot; or &quot;147 to 150, 152&quot;.</extracomment>
        <translation>x %1&#xa0;: y %2</translation>
    </message>
    <message numerus="yes">
        <source>Stand exactly at %1: %n positions left</source>
        <extracomment>The map&apos;s caption; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, %n a number of positions. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>
            <numerusform>Va pile en %1&#xa0;: %n restante</numerusform>
            <numerusform>Va pile en %1&#xa0;: %n restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>To check the hints before you search, take one more hint at %1: if one of them was wrong, it will most likely show.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;. A hint there most likely shows at once whether one of the hints recorded was wrong; then the grate is not among the positions left, and the map shows the yellow area.</extracomment>
        <translation>Pour vérifier les indices avant de fouiller, prends un indice de plus en %1&#xa0;: si l&apos;un d&apos;eux était faux, cela se verra sans doute aussitôt.</translation>
    </message>
    <message>
        <source>spot to check the hints: %1</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, where one more hint checks the hints recorded.</extracomment>
        <translation>endroit pour vérifier les indices&#xa0;: %1</translation>
    </message>
    <message>
        <source>Search all grates, or check hints at %1</source>
        <extracomment>The map&apos;s caption at the end; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, where one more hint checks the hints recorded.</extracomment>
        <translation>Fouille tout ou vérifie les indices en %1</translation>
    </message>
    <message>
        <source>%1 is already ticked</source>
        <extracomment>The map&apos;s caption after the position typed was ticked again; %1 is the position, as in &quot;( 90 , 150 )&quot;, which stays ticked.</extracomment>
        <translation>%1 est déjà cochée</translation>
    </message>
    <message>
        <source>%1 is not a position to search</source>
        <extracomment>The map&apos;s caption after the position typed was to be ticked; %1 is the position, as in &quot;( 90 , 150 )&quot;, which is ruled out, searched or off the map.</extracomment>
        <translation>%1 n&apos;est pas une position à fouiller</translation>
    </message>
    <message>
        <source>stand exactly at %1</source>
        <extracomment>Follows what the map&apos;s caption tells first, as in &quot;Nothing cut: stand exactly at ( 102 , 120 )&quot;; %1 is a position on the map. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>va pile en %1</translation>
    </message>
    <message>
        <source>stand at %1</source>
        <extracomment>Follows what the map&apos;s caption tells first, as in &quot;Nothing cut: stand at ( 102 , 120 )&quot;; %1 is a position on the map: where to stand for the next hint.</extracomment>
        <translation>va en %1</translation>
    </message>
    <message>
        <source>Nothing cut: %1</source>
        <extracomment>The map&apos;s caption after a hint that ruled out no position; %1 is where to stand next, as in &quot;stand exactly at ( 102 , 120 )&quot;.</extracomment>
        <translation>Sans effet&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hints contradict: %1</source>
        <extracomment>The map&apos;s caption while some hints contradict others (they are drawn orange); %1 is where to stand next, as in &quot;stand at ( 102 , 120 )&quot;.</extracomment>
        <translation>Indices contradictoires&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SmallWindow</name>
    <message>
        <source>X coordinate</source>
        <translation>Coordonnée X</translation>
    </message>
    <message>
        <source>Y coordinate</source>
        <translation>Coordonnée Y</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Tracer</translation>
    </message>
</context>
</TS>
