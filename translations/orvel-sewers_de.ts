<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CloseUpWindow</name>
    <message>
        <source>Close-up of the map</source>
        <translation>Nahansicht der Karte</translation>
    </message>
    <message>
        <source>%1: ticked off as searched</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: als abgesucht abgehakt</translation>
    </message>
    <message>
        <source>%1: searched</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: abgesucht</translation>
    </message>
    <message>
        <source>%1: to search</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: absuchen</translation>
    </message>
    <message>
        <source>%1: left</source>
        <translation>%1: übrig</translation>
    </message>
    <message>
        <source>%1: ruled out</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: ausgeschlossen</translation>
    </message>
    <message>
        <source>%1: in the yellow area</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: im gelben Bereich</translation>
    </message>
    <message>
        <source>Close-up</source>
        <extracomment>The close-up&apos;s window title.</extracomment>
        <translation>Nahansicht</translation>
    </message>
    <message>
        <source>&amp;Copy the positions to search</source>
        <extracomment>An item of the close-up&apos;s menu: copies the list of positions to search.</extracomment>
        <translation>Abzusuchende Positionen &amp;kopieren</translation>
    </message>
    <message>
        <source>Positions to search</source>
        <translation>Abzusuchende Positionen</translation>
    </message>
    <message>
        <source>The positions to search are listed here at the end of the hunt.</source>
        <extracomment>Stands in the close-up&apos;s list of the positions to search while the hunt goes on.</extracomment>
        <translation>Am Ende der Suche stehen hier die abzusuchenden Positionen.</translation>
    </message>
    <message>
        <source>%1: spot to check the hints</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;. One more hint taken there checks the hints recorded.</extracomment>
        <translation>%1: Standort zum Prüfen der Hinweise</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Go Page %1</source>
        <extracomment>The caption of a button that shows help page %1.</extracomment>
        <translation>Zu Seite %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>The caption above the help page %1.</extracomment>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>1- Introduction</source>
        <extracomment>The heading of help page 1.</extracomment>
        <translation>1- Einführung</translation>
    </message>
    <message>
        <source>When looking for items in the grates of the Orvel Sewers, it can get a bit frustrating and confusing. Hopefully this program will help you along the way!</source>
        <translation>Die Suche nach Gegenständen in den Gittern der Orvel Sewers kann ganz schön frustrierend und verwirrend sein. Dieses Programm hilft dir hoffentlich dabei!</translation>
    </message>
    <message>
        <source>Use the buttons below to navigate through the 6 pages of the help section, and use &apos;Return&apos; to go back to the main program.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Mit den Knöpfen unten blätterst du durch die 6 Seiten der Hilfe, und mit &apos;Zurück&apos; geht es zurück zum Hauptprogramm.</translation>
    </message>
    <message>
        <source>2- Finding Sewer items</source>
        <extracomment>The heading of help page 2.</extracomment>
        <translation>2- Gegenstände in der Kanalisation finden</translation>
    </message>
    <message>
        <source>Killing a Ratling sometimes gives you a direction towards your item. When it does, right-click (look at) the spot you&apos;re standing on, switch to this program and type your position into the boxes at the top right: the first number in the first box, the second in the second. Pick the direction you got and click &apos;Draw&apos;: you get a circle at that spot and a smaller box, and your item lies somewhere on the map inside the lines. Go back into the game and keep searching that way. Enter each new direction with the position you got it at, one at a time, and the box keeps shrinking. Check every grate in that area, behind walls too: the lines are only good to about 3 tiles either way, so they can&apos;t pick out a single grate.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Ein getöteter Ratling gibt dir manchmal eine Richtung zu deinem Gegenstand. Dann klick mit der rechten Maustaste auf das Feld, auf dem du stehst (ansehen), wechsle zu diesem Programm und tippe deine Position oben rechts in die Felder: die erste Zahl ins erste Feld, die zweite ins zweite. Wähle die Richtung, die du bekommen hast, und klick auf &apos;Zeichnen&apos;: Du bekommst einen Kreis an dieser Stelle und ein kleineres Suchfeld, und dein Gegenstand liegt irgendwo auf der Karte innerhalb der Linien. Geh zurück ins Spiel und such in diese Richtung weiter. Gib jede neue Richtung mit der Position ein, an der du sie bekommen hast, eine nach der anderen, und das Suchfeld wird immer kleiner. Prüf jedes Gitter in diesem Bereich, auch hinter Wänden: Die Linien sind nur auf etwa 3 Felder genau und können kein einzelnes Gitter herausfinden.</translation>
    </message>
    <message>
        <source>Minimising the program or opening this help wipes the lines off the map, but they&apos;re saved: click &apos;Draw&apos; again and they&apos;re back, no need to type anything new. Once you&apos;ve found an item, you can&apos;t get another one, not even a direction, for at least 24 real-time hours. Page 6 lists what you might find.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Wenn du das Programm minimierst oder diese Hilfe öffnest, verschwinden die Linien von der Karte, aber sie sind gespeichert: Klick wieder auf &apos;Zeichnen&apos;, und sie sind zurück, ohne dass du etwas neu eintippen musst. Hast du einen Gegenstand gefunden, bekommst du mindestens 24 echte Stunden lang keinen weiteren, nicht einmal eine Richtung. Seite 6 zeigt, was du finden kannst.</translation>
    </message>
    <message>
        <source>The direction always points to the grate with your item, from where you stood when the Ratling died. Ratlings don&apos;t lie! If a direction looks wrong, it most likely came from someone else&apos;s kill nearby. When two directions can&apos;t both be right, their circles turn orange: right-click the wrong one and pick &apos;Leave out hint&apos;, and the box is drawn again without it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Die Richtung zeigt immer zum Gitter mit deinem Gegenstand, von dort aus, wo du standest, als der Ratling starb. Ratlings lügen nicht! Sieht eine Richtung falsch aus, stammt sie wahrscheinlich von einem Ratling, den jemand anderes in der Nähe getötet hat. Können zwei Richtungen nicht beide stimmen, werden ihre Kreise orange: Klick mit der rechten Maustaste auf den falschen und wähle &apos;Hinweis weglassen&apos;, dann wird das Suchfeld ohne ihn neu gezeichnet.</translation>
    </message>
    <message>
        <source>3- Where to start looking for your item</source>
        <extracomment>The heading of help page 3.</extracomment>
        <translation>3- Wo du mit der Suche beginnst</translation>
    </message>
    <message>
        <source>Items seem to be placed at random, but always in an area where you can kill the rats. For a hint of which way to head from the entrance (the green dot in the middle of the map), type your character&apos;s level (1 to 200) into the &apos;Your character&apos;s level&apos; box at the bottom right and click &apos;Where?&apos; to see which group of areas to search. It isn&apos;t always consistent, and negative experience may put your item in a lower area.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Gegenstände scheinen zufällig verteilt zu sein, aber immer in einem Bereich, in dem du die Ratten töten kannst. Einen Hinweis, in welche Richtung du vom Eingang (dem grünen Punkt in der Mitte der Karte) aus gehen sollst, bekommst du so: Tippe deine Stufe (1 bis 200) unten rechts in das Feld &apos;Deine Stufe&apos; und klick auf &apos;Wo?&apos;, dann siehst du, welche Gruppe von Bereichen du absuchen sollst. Das stimmt nicht immer, und negative Erfahrung kann deinen Gegenstand in einen niedrigeren Bereich legen.</translation>
    </message>
    <message>
        <source>Use this only as a guide: if the lines on the map say your item must be in a different area, it most likely is.</source>
        <translation>Nimm das nur als Richtschnur: Sagen die Linien auf der Karte, dass dein Gegenstand in einem anderen Bereich liegen muss, dann liegt er sehr wahrscheinlich dort.</translation>
    </message>
    <message>
        <source>Searched every grate the map showed you and still no item? A direction was wrong. Right-click the map and pick &apos;Not in the box: search wider&apos;: the spots you searched turn grey, and the yellow area shows where your item lies if one direction was wrong. Get directions at the red cross until the map says the yellow area can&apos;t get smaller and paints every spot left yellow, then search them. Not there either? Pick &apos;Not in the yellow area: search wider&apos;. Once every spot has been searched, check the directions you typed, or press &apos;Reset&apos; to start again.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Jedes Gitter abgesucht, das dir die Karte gezeigt hat, und immer noch kein Gegenstand? Dann war eine Richtung falsch. Klick mit der rechten Maustaste auf die Karte und wähle &apos;Nicht im Suchfeld: Suche ausweiten&apos;: Die abgesuchten Stellen werden grau, und der gelbe Bereich zeigt, wo dein Gegenstand liegt, wenn eine Richtung falsch war. Hol dir Richtungen am roten Kreuz, bis die Karte sagt, dass der gelbe Bereich nicht kleiner wird, und jede übrige Stelle gelb malt; such sie dann ab. Auch dort nicht? Wähle &apos;Nicht im gelben Bereich: Suche ausweiten&apos;. Ist jede Stelle abgesucht, prüf die eingegebenen Richtungen oder klick auf &apos;Neu&apos;, um von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>4- Sewer level</source>
        <extracomment>The heading of help page 4.</extracomment>
        <translation>4- Kanalebene</translation>
    </message>
    <message>
        <source>Type a number from 1 to 16 (sewer levels I to XVI) into the box at the bottom left and click &apos;Show&apos; to see the level of the Ratlings on that sewer level and the kind of mushroom that grows there.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Tippe eine Zahl von 1 bis 16 (die Kanalebenen I bis XVI) unten links in das Feld und klick auf &apos;Zeig&apos;: Du siehst die Stufe der Ratlings auf dieser Kanalebene und welcher Pilz dort wächst.</translation>
    </message>
    <message>
        <source>For details on potions and what the mushrooms are good for, have a look at the game&apos;s community wiki.</source>
        <translation>Mehr über Tränke und wofür die Pilze gut sind, findest du im Community-Wiki des Spiels.</translation>
    </message>
    <message>
        <source>5- Exiting the program</source>
        <extracomment>The heading of help page 5.</extracomment>
        <translation>5- Das Programm beenden</translation>
    </message>
    <message>
        <source>&apos;Quit&apos; ends the program and clears every coordinate you&apos;ve entered, so the next start begins afresh; &apos;Reset&apos; wipes them all too. Made a slip? Press Ctrl+Z while you&apos;re not typing in a box, or right-click the map and pick &apos;Undo&apos;, to take back your last step: a direction you drew, a hint you left out, or even &apos;Reset&apos;. Do it again to go further back; Ctrl+Shift+Z puts a step back. Drew the wrong direction? Pick the right one and click &apos;Draw&apos; again.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>&apos;Beenden&apos; schließt das Programm und vergisst alle Koordinaten, die du eingegeben hast, sodass der nächste Start von vorn beginnt; &apos;Neu&apos; löscht sie ebenfalls. Vertippt? Drück Strg+Z, während du nicht in einem Feld tippst, oder klick mit der rechten Maustaste auf die Karte und wähle &apos;Rückgängig&apos;, um deinen letzten Schritt zurückzunehmen: eine gezeichnete Richtung, einen weggelassenen Hinweis oder sogar &apos;Neu&apos;. Noch einmal geht weiter zurück; Strg+Umschalt+Z stellt einen Schritt wieder her. Die falsche Richtung gezeichnet? Wähle die richtige und klick noch einmal auf &apos;Zeichnen&apos;.</translation>
    </message>
    <message>
        <source>6- Final notes</source>
        <extracomment>The heading of help page 6.</extracomment>
        <translation>6- Letzte Hinweise</translation>
    </message>
    <message>
        <source>Finds are random each time, by level and class, with all the +skill you can use at your level (up to +12). Quest items can&apos;t be silvered, welded or orbed.</source>
        <translation>Funde sind jedes Mal zufällig, je nach Stufe und Klasse, mit allen +Fertigkeiten, die du auf deiner Stufe nutzen kannst (bis +12). Quest-Gegenstände können nicht versilbert, verschweißt oder mit Kugeln versehen werden.</translation>
    </message>
    <message>
        <source>As a Warrior or Seyan you can find:</source>
        <extracomment>Warrior, Seyan and Mage are the game&apos;s character classes.</extracomment>
        <translation>Als Warrior oder Seyan kannst du finden:</translation>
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
        <translation>Als Mage kannst du finden:</translation>
    </message>
    <message>
        <source>Ring of Magic Shield</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Magic Shield</translation>
    </message>
    <message>
        <source>Ring of Lightning *or* Fire -depending on which skill you have higher</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Lightning *oder* Fire – je nachdem, welche Fertigkeit bei dir höher ist</translation>
    </message>
    <message>
        <source>It may take several tries to get one of each item (as many as 13 tries, personally).</source>
        <translation>Es kann mehrere Versuche dauern, bis du jeden Gegenstand einmal hast (bei mir waren es bis zu 13).</translation>
    </message>
    <message>
        <source>Map and icon drawn for this program by the Orvel Sewers team.</source>
        <translation>Karte und Symbol für dieses Programm gezeichnet vom Orvel-Sewers-Team.</translation>
    </message>
    <message>
        <source>Program written by the Orvel Sewers team.</source>
        <translation>Programm geschrieben vom Orvel-Sewers-Team.</translation>
    </message>
    <message>
        <source>Donations in the game are always welcome, never expected.</source>
        <translation>Spenden im Spiel sind immer willkommen, aber nie erwartet.</translation>
    </message>
    <message>
        <source>Have fun!</source>
        <translation>Viel Spaß!</translation>
    </message>
    <message>
        <source>- the Orvel Sewers team</source>
        <translation>– das Orvel-Sewers-Team</translation>
    </message>
    <message>
        <source>Problems, questions or comments? Drop us an e-mail at:</source>
        <translation>Probleme, Fragen oder Anmerkungen? Schreib uns eine E-Mail an:</translation>
    </message>
    <message>
        <source>Want the map in sight while you play? Right-click the map and pick &apos;Keep above other windows&apos;, or press Ctrl+T: the map&apos;s window then stays above the game&apos;s, even while you play in it. Do it again to let it go behind. Each start begins without it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Willst du die Karte beim Spielen im Blick behalten? Klick mit der rechten Maustaste auf die Karte und wähle &apos;Immer im Vordergrund&apos;, oder drück Strg+T: Das Fenster der Karte bleibt dann über dem des Spiels, auch während du darin spielst. Noch einmal, und es darf wieder dahinter. Jeder Start beginnt ohne.</translation>
    </message>
    <message>
        <source>The red cross marks the best spot to stand for your next direction: a direction from there, whichever way it points, is sure to rule out the most. Can&apos;t stand on that very tile? A few tiles off works too. The parts of the box that directions have ruled out turn dark. When no direction can be counted on to rule out more, the cross goes and every spot left shows in magenta: check every grate there. A blue ringed cross may show then: a direction taken there checks the others, so a wrong one shows before you search in vain.</source>
        <translation>Das rote Kreuz zeigt den besten Standort für deine nächste Richtung: Von dort schließt sie sicher am meisten aus, egal wohin sie zeigt. Kommst du nicht genau auf dieses Feld? Ein paar Felder daneben geht es auch. Ausgeschlossene Teile des Suchfelds werden dunkel. Schließt keine Richtung mehr sicher etwas aus, verschwindet das Kreuz und jede übrige Stelle wird magenta: Prüf dort jedes Gitter. Ein blaues Kreuz im Ring? Eine Richtung von dort prüft die übrigen, bevor du umsonst suchst.</translation>
    </message>
    <message>
        <source>Short of room? Ctrl+M or &apos;Small window&apos; on the map&apos;s menu swaps the map for a strip with the boxes, the directions, &apos;Draw&apos; and where to stand; Ctrl+M brings the map back. In a box, Home, Page Up, End and Page Down pick NW, NE, SW and SE.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations. Home, Page Up, End and Page Down are keys: use the names printed on the language&apos;s keyboards.</extracomment>
        <translation>Wenig Platz? Strg+M oder &apos;Kleines Fenster&apos; im Menü der Karte tauscht die Karte gegen einen Streifen mit den Feldern, den Richtungen, &apos;Zeichnen&apos; und deinem nächsten Standort; Strg+M holt die Karte zurück. In einem Feld wählen Pos1, Bild↑, Ende und Bild↓ NW, NE, SW und SE.</translation>
    </message>
    <message>
        <source>To read each spot, pick &apos;Close-up&apos; on the map&apos;s menu, or press Ctrl+L: it opens beside the map and shows the spots large, with x and y written at the ends of every fifth line and beside the spots to search. Click a spot you searched to tick it off, and again to untick it; or type its x and y in the boxes and press Ctrl+Return. There the arrow keys move the framed spot and Space ticks it; +, = and −, or the mouse wheel with or without Ctrl, zoom; dragging, or Ctrl with an arrow key, moves the view; Escape closes it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Willst du jede Stelle lesen? Wähl &apos;Nahansicht&apos; im Menü der Karte, oder drück Strg+L: Die Nahansicht öffnet sich neben der Karte und zeigt die Stellen groß, mit x und y an den Enden jeder fünften Linie und neben den abzusuchenden Stellen. Klick auf eine abgesuchte Stelle, um sie abzuhaken, und noch einmal, um den Haken zu entfernen; oder tipp ihr x und y in die Felder und drück Strg+Enter. Dort bewegen die Pfeiltasten die umrahmte Stelle, und die Leertaste hakt sie ab; +, = und − oder das Mausrad, mit oder ohne Strg, zoomen; Ziehen oder Strg mit einer Pfeiltaste verschiebt die Ansicht; Esc schließt sie.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Orvel Sewers Help!</source>
        <translation>Orvel-Sewers-Hilfe!</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Hilfe!</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>You must be level 13 to find sewer items.</source>
        <extracomment>Where?&apos;s answer: the character&apos;s level is below 13.</extracomment>
        <translation>Gegenstände gibt es erst ab Stufe 13.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 1, 2, 3, or 4.</source>
        <extracomment>Where?&apos;s answer. Sewers 1 to 16 are the sewer levels, which the game numbers I to XVI.</extracomment>
        <translation>Such zuerst in Kanal 1, 2, 3 oder 4.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 5, 6, 7, or 8.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Such zuerst in Kanal 5, 6, 7 oder 8.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 9, 10, 11, or 12.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Such zuerst in Kanal 9, 10, 11 oder 12.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 13, 14, 15, or 16.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Such zuerst in Kanal 13, 14, 15 oder 16.</translation>
    </message>
    <message>
        <source>none there</source>
        <extracomment>Takes the place of a mushroom&apos;s name or a level, as in &quot;Mushrooms: none there&quot;.</extracomment>
        <translation>keine dort</translation>
    </message>
    <message>
        <source>I don&apos;t think you&apos;re going to find a sewer item.</source>
        <extracomment>Where?&apos;s answer: the character&apos;s level is 999 or more.</extracomment>
        <translation>Hier findest du wohl keinen Gegenstand mehr.</translation>
    </message>
    <message>
        <source>Mushrooms: %1</source>
        <extracomment>Show&apos;s answer; %1 is the name of a mushroom, or &quot;none there&quot;.</extracomment>
        <translation>Pilze: %1</translation>
    </message>
    <message>
        <source>Level of Ratlings: %1</source>
        <extracomment>Show&apos;s answer; %1 is the level of the Ratlings on a sewer level, or &quot;none there&quot;.</extracomment>
        <translation>Stufe der Ratlings: %1</translation>
    </message>
    <message>
        <source>Type your character&apos;s level first.</source>
        <extracomment>Where?&apos;s answer when the box of the character&apos;s level holds no number.</extracomment>
        <translation>Tippe zuerst deine Stufe ein.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Help!</source>
        <translation>&amp;Hilfe!</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Coordinates when given direction:</source>
        <translation>Koordinaten beim Hinweis:</translation>
    </message>
    <message>
        <source>X coordinate</source>
        <translation>X-Koordinate</translation>
    </message>
    <message>
        <source>Y coordinate</source>
        <translation>Y-Koordinate</translation>
    </message>
    <message>
        <source>Direction given:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Sewer level: (1 to 16)</source>
        <translation>Kanalebene: (1 bis 16)</translation>
    </message>
    <message>
        <source>Sewer level (1 to 16)</source>
        <translation>Kanalebene (1 bis 16)</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>Zei&amp;g</translation>
    </message>
    <message>
        <source>Level of Ratlings: ---</source>
        <translation>Stufe der Ratlings: ---</translation>
    </message>
    <message>
        <source>Mushrooms: -------</source>
        <translation>Pilze: -------</translation>
    </message>
    <message>
        <source>Your character&apos;s level:</source>
        <translation>Deine Stufe:</translation>
    </message>
    <message>
        <source>Your character&apos;s level</source>
        <translation>Deine Stufe</translation>
    </message>
    <message>
        <source>&amp;Where?</source>
        <translation>&amp;Wo?</translation>
    </message>
    <message>
        <source>Orvel Sewers %1
by the Orvel Sewers team
Map drawn for this program
Ring icon drawn for it too</source>
        <translation>Orvel Sewers %1
vom Orvel-Sewers-Team
Karte eigens gezeichnet
Ring-Symbol ebenso</translation>
    </message>
    <message>
        <source>Sewer map</source>
        <translation>Karte der Kanalisation</translation>
    </message>
    <message>
        <source>&amp;Keep above other windows</source>
        <extracomment>An item of the map&apos;s menu that keeps this window above the game&apos;s; &amp; comes before its access key.</extracomment>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key, %1 names the step, as in &quot;hint 3&quot;.</extracomment>
        <translation>%1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key, %1 names the step, as in &quot;hint 3&quot;.</extracomment>
        <translation>%1 &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Co&amp;py map</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Karte &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Leave out a hint</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Einen Hinweis weglassen</translation>
    </message>
    <message>
        <source>&amp;Close-up</source>
        <extracomment>An item of the map&apos;s menu that opens the close-up; &amp; comes before its access key.</extracomment>
        <translation>&amp;Nahansicht</translation>
    </message>
    <message>
        <source>S&amp;mall window</source>
        <extracomment>An item of the map&apos;s menu that turns the main window into a small one for play beside the game, and back; &amp; comes before its access key.</extracomment>
        <translation>Kleines &amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Tick the typed position</source>
        <extracomment>An item of the map&apos;s menu that ticks off the position typed in the boxes as searched; &amp; comes before its access key.</extracomment>
        <translation>Getippte Position a&amp;bhaken</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message>
        <source>, </source>
        <extracomment>Separates the items of a list, as in &quot;1, 2 and 3&quot; or &quot;SW, NE&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two items of a list, as in &quot;1, 2 and 3&quot;, or a pair of hints&apos; numbers.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <extracomment>Ends a list that names only the first of its items; %1 is the list so far.</extracomment>
        <translation>%1 und weitere</translation>
    </message>
    <message>
        <source>Not there? Pick &quot;Not in the box: search wider&quot; from the map&apos;s menu.</source>
        <extracomment>The words in quotes are the map menu&apos;s item &quot;Not in the box: search &amp;wider&quot;.</extracomment>
        <translation>Nicht dort? Wähle „Nicht im Suchfeld: Suche ausweiten“ im Menü der Karte.</translation>
    </message>
    <message>
        <source>Every position has been searched.</source>
        <translation>Jede Position ist abgesucht.</translation>
    </message>
    <message>
        <source>Stand near %1 for the next hint.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;.</extracomment>
        <translation>Stell dich für den nächsten Hinweis in die Nähe von %1.</translation>
    </message>
    <message>
        <source>best spot for the next hint: %1</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;.</extracomment>
        <translation>bester Standort für den nächsten Hinweis: %1</translation>
    </message>
    <message>
        <source>Hints %1 and %2 contradict each other.</source>
        <extracomment>%1 and %2 are the numbers of two hints.</extracomment>
        <translation>Die Hinweise %1 und %2 widersprechen sich.</translation>
    </message>
    <message>
        <source>Contradicting hints: %1, and more.</source>
        <extracomment>%1 lists pairs of hints&apos; numbers, as in &quot;1 and 2, 2 and 3&quot;; more pairs are left out.</extracomment>
        <translation>Widersprüchliche Hinweise: %1 und weitere.</translation>
    </message>
    <message>
        <source>Contradicting hints: %1.</source>
        <extracomment>%1 lists pairs of hints&apos; numbers, as in &quot;1 and 2, 2 and 3&quot;.</extracomment>
        <translation>Widersprüchliche Hinweise: %1.</translation>
    </message>
    <message>
        <source>If no hint is wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Wenn kein Hinweis falsch ist, liegt das Gitter im gelben Bereich: %1.</translation>
    </message>
    <message>
        <source>If one hint is wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Wenn ein Hinweis falsch ist, liegt das Gitter im gelben Bereich: %1.</translation>
    </message>
    <message>
        <source>If two hints are wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Wenn zwei Hinweise falsch sind, liegt das Gitter im gelben Bereich: %1.</translation>
    </message>
    <message>
        <source>searched</source>
        <extracomment>A line of the map&apos;s tooltip: the position under the pointer has been searched.</extracomment>
        <translation>abgesucht</translation>
    </message>
    <message>
        <source>inside the yellow area (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>im gelben Bereich (%1)</translation>
    </message>
    <message>
        <source>outside the yellow area (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>außerhalb des gelben Bereichs (%1)</translation>
    </message>
    <message>
        <source>hints %1 at %2: %3</source>
        <extracomment>Several hints at one position, in the map&apos;s tooltip: %1 lists their numbers, as in &quot;1 and 3&quot;, %2 is the position, as in &quot;( 132 , 58 )&quot;, %3 lists their directions.</extracomment>
        <translation>Hinweise %1 bei %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1; hint %2 contradicts hints %3</source>
        <extracomment>The form goes by how many hints hint %2 contradicts. %1 is the line so far, %2 the number of a hint, %3 lists the numbers of the hints it contradicts, as in &quot;1, 3 and 9&quot;, or names the one.</extracomment>
        <translation>
            <numerusform>%1; Hinweis %2 widerspricht Hinweis %3</numerusform>
            <numerusform>%1; Hinweis %2 widerspricht den Hinweisen %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Coordinates must be between 0 and %1</source>
        <extracomment>%1 is the largest coordinate, 255.</extracomment>
        <translation>Koordinaten müssen zwischen 0 und %1 liegen</translation>
    </message>
    <message>
        <source>The log is full: %1 hints are recorded. Press Reset to start a new search, or Ctrl+Z to take back the last hint.</source>
        <extracomment>%1 is the number of hints the log holds, 1000. Reset is the main window&apos;s button.</extracomment>
        <translation>Das Protokoll ist voll: %1 Hinweise sind erfasst. Klick auf „Neu“ für eine neue Suche oder Strg+Z, um den letzten Hinweis zurückzunehmen.</translation>
    </message>
    <message>
        <source>inside the box (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is the count of positions left in the box, as in &quot;1715 positions&quot;.</extracomment>
        <translation>im Suchfeld (%1)</translation>
    </message>
    <message>
        <source>outside the box (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is the count of positions left in the box, as in &quot;1715 positions&quot;.</extracomment>
        <translation>außerhalb des Suchfelds (%1)</translation>
    </message>
    <message>
        <source>No hints recorded.</source>
        <translation>Keine Hinweise erfasst.</translation>
    </message>
    <message>
        <source>Every position has been searched</source>
        <extracomment>The map&apos;s caption.</extracomment>
        <translation>Jede Position ist abgesucht</translation>
    </message>
    <message>
        <source>Yellow area: %1</source>
        <extracomment>The map&apos;s caption; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Gelber Bereich: %1</translation>
    </message>
    <message>
        <source>Hints %1 and %2 contradict each other</source>
        <extracomment>The map&apos;s caption; %1 and %2 are the numbers of two hints.</extracomment>
        <translation>Die Hinweise %1 und %2 widersprechen sich</translation>
    </message>
    <message>
        <source>Hint %1 is most likely wrong</source>
        <extracomment>The map&apos;s caption; %1 is the number of a hint.</extracomment>
        <translation>Hinweis %1 ist wohl falsch</translation>
    </message>
    <message>
        <source>Orange hints contradict each other</source>
        <extracomment>The map&apos;s caption. Hints that contradict another are drawn orange.</extracomment>
        <translation>Orange Hinweise widersprechen sich</translation>
    </message>
    <message>
        <source>No position fits every hint</source>
        <extracomment>The map&apos;s caption.</extracomment>
        <translation>Keine Position passt zu allen Hinweisen</translation>
    </message>
    <message>
        <source>no direction</source>
        <extracomment>A hint&apos;s direction: the player got none.</extracomment>
        <translation>keine Richtung</translation>
    </message>
    <message>
        <source>hint %1 of %2 at %3: %4</source>
        <extracomment>A hint in the map&apos;s tooltip: %1 is its number, %2 the number of hints, %3 its position, as in &quot;( 150 , 120 )&quot;, %4 its direction, as in &quot;SW&quot;.</extracomment>
        <translation>Hinweis %1 von %2 bei %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>hint %1 of %2 at %3: %4, contradicts hints %5</source>
        <extracomment>As &quot;hint %1 of %2 at %3: %4&quot;; the form goes by how many hints it contradicts. %5 lists their numbers, as in &quot;1, 3 and 9&quot;, or names the one.</extracomment>
        <translation>
            <numerusform>Hinweis %1 von %2 bei %3: %4, widerspricht Hinweis %5</numerusform>
            <numerusform>Hinweis %1 von %2 bei %3: %4, widerspricht den Hinweisen %5</numerusform>
        </translation>
    </message>
    <message>
        <source>hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo hint 3&quot;: recording hint %1.</extracomment>
        <translation>Hinweis %1</translation>
    </message>
    <message>
        <source>direction of hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo direction of hint 3&quot;.</extracomment>
        <translation>Richtung von Hinweis %1</translation>
    </message>
    <message>
        <source>leave out hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo leave out hint 2&quot;.</extracomment>
        <translation>Weglassen von Hinweis %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo Reset&quot;: the main window&apos;s Reset button.</extracomment>
        <translation>„Neu“</translation>
    </message>
    <message>
        <source>Not in the yellow area: search &amp;wider</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Nicht im gelben Bereich: Suche &amp;ausweiten</translation>
    </message>
    <message>
        <source>Not in the box: search &amp;wider</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Nicht im Suchfeld: Suche &amp;ausweiten</translation>
    </message>
    <message>
        <source>search wider</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo search wider&quot;.</extracomment>
        <translation>Ausweiten der Suche</translation>
    </message>
    <message>
        <source>Not there? Pick &quot;Not in the yellow area: search wider&quot; from the map&apos;s menu.</source>
        <extracomment>The words in quotes are the map menu&apos;s item &quot;Not in the yellow area: search &amp;wider&quot;.</extracomment>
        <translation>Nicht dort? Wähle „Nicht im gelben Bereich: Suche ausweiten“ im Menü der Karte.</translation>
    </message>
    <message>
        <source>Check the hints you typed, or press Reset to start again.</source>
        <extracomment>Reset is the main window&apos;s button.</extracomment>
        <translation>Prüfe die eingegebenen Hinweise oder klick auf „Neu“, um von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>Hint %1 cut nothing.</source>
        <extracomment>%1 is the number of the hint just recorded.</extracomment>
        <translation>Hinweis %1 hat nichts ausgeschlossen.</translation>
    </message>
    <message>
        <source>Type your position, then Draw</source>
        <extracomment>The map&apos;s caption before the first hint; Draw is the main window&apos;s button.</extracomment>
        <translation>Position eingeben, dann Zeichnen</translation>
    </message>
    <message>
        <source>Stand exactly at %1 for the next hint.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>Stell dich für den nächsten Hinweis genau auf %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n positions</source>
        <extracomment>A count of positions on the map, which other texts take in their places.</extracomment>
        <translation>
            <numerusform>%n Position</numerusform>
            <numerusform>%n Positionen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If %n hints are wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%n is a number of hints, 3 or more; %1 a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>
            <numerusform>Wenn %n Hinweis falsch ist, liegt das Gitter im gelben Bereich: %1.</numerusform>
            <numerusform>Wenn %n Hinweise falsch sind, liegt das Gitter im gelben Bereich: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; no position fits every hint.</source>
        <extracomment>%n is a number of hints, 2 or more.</extracomment>
        <translation>
            <numerusform>%n Hinweis erfasst; keine Position passt zu allen.</numerusform>
            <numerusform>%n Hinweise erfasst; keine Position passt zu allen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box and the yellow area have been searched.</source>
        <translation>
            <numerusform>%n Hinweis erfasst; das Suchfeld und der gelbe Bereich sind abgesucht.</numerusform>
            <numerusform>%n Hinweise erfasst; das Suchfeld und der gelbe Bereich sind abgesucht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box has been searched.</source>
        <translation>
            <numerusform>%n Hinweis erfasst; das Suchfeld ist abgesucht.</numerusform>
            <numerusform>%n Hinweise erfasst; das Suchfeld ist abgesucht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box holds %1.</source>
        <extracomment>%n is a number of hints; %1 a count of positions, as in &quot;1715 positions&quot;.</extracomment>
        <translation>
            <numerusform>%n Hinweis erfasst; das Suchfeld umfasst %1.</numerusform>
            <numerusform>%n Hinweise erfasst; das Suchfeld umfasst %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box holds %1, %2 of them left.</source>
        <extracomment>%n is a number of hints; %1 a count of positions, as in &quot;1715 positions&quot;; %2 the number of them that no hint has ruled out.</extracomment>
        <translation>
            <numerusform>%n Hinweis erfasst; das Suchfeld umfasst %1, davon %2 übrig.</numerusform>
            <numerusform>%n Hinweise erfasst; das Suchfeld umfasst %1, davon %2 übrig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yellow positions: search every grate</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>%n gelbe Position: jedes Gitter absuchen</numerusform>
            <numerusform>%n gelbe Positionen: jedes Gitter absuchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions left: search every grate</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>%n Position übrig: jedes Gitter absuchen</numerusform>
            <numerusform>%n Positionen übrig: jedes Gitter absuchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions left</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>%n Position übrig</numerusform>
            <numerusform>%n Positionen übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint %1 contradicts %n others: it is most likely the wrong one.</source>
        <extracomment>%1 is the number of a hint, %n how many other hints it contradicts.</extracomment>
        <translation>
            <numerusform>Hinweis %1 widerspricht %n anderen: Er ist wohl der falsche.</numerusform>
            <numerusform>Hinweis %1 widerspricht %n anderen: Er ist wohl der falsche.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Which hint do you want to leave out? (1 to %n)</source>
        <extracomment>%n is the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Welchen Hinweis willst du weglassen? (1)</numerusform>
            <numerusform>Welchen Hinweis willst du weglassen? (1 bis %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>The box can&apos;t get smaller: search the grates at the positions left.</source>
        <translation>Das Suchfeld wird nicht kleiner: Such die Gitter an den übrigen Positionen ab.</translation>
    </message>
    <message>
        <source>The yellow area can&apos;t get smaller: search the grates at the positions left.</source>
        <translation>Der gelbe Bereich wird nicht kleiner: Such die Gitter an den übrigen Positionen ab.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 positions are still to search.</source>
        <extracomment>%n is the number of positions not ticked yet, %1 the number to search, ticked or not.</extracomment>
        <translation>
            <numerusform>%n von %1 Positionen ist noch abzusuchen.</numerusform>
            <numerusform>%n von %1 Positionen sind noch abzusuchen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick &quot;Close-up&quot; from the map&apos;s menu, or press Ctrl+L, to see them large and tick them off.</source>
        <extracomment>&quot;Close-up&quot; is the map menu&apos;s item &quot;&amp;Close-up&quot;; Ctrl+L its shortcut.</extracomment>
        <translation>Wähle „Nahansicht“ im Menü der Karte oder drück Strg+L: Dort siehst du sie groß und hakst sie ab.</translation>
    </message>
    <message>
        <source>Every position to search is ticked.</source>
        <translation>Jede abzusuchende Position ist abgehakt.</translation>
    </message>
    <message>
        <source>The positions left:</source>
        <extracomment>Heads the list of the positions left to search, a line for each x, as in &quot;x 96: y 147 to 150&quot;.</extracomment>
        <translation>Die übrigen Positionen:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of y in the list of positions to search, as in &quot;x 96: y 147 to 150&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 positions still to search</source>
        <extracomment>The map&apos;s caption; %n is the number of positions not ticked yet, %1 the number to search, ticked or not.</extracomment>
        <translation>
            <numerusform>Noch %n von %1 Positionen abzusuchen</numerusform>
            <numerusform>Noch %n von %1 Positionen abzusuchen</numerusform>
        </translation>
    </message>
    <message>
        <source>Every position is ticked: search wider</source>
        <extracomment>The map&apos;s caption; &quot;search wider&quot; stands for the map menu&apos;s item &quot;Not in the box: search &amp;wider&quot;.</extracomment>
        <translation>Alles abgehakt: Suche ausweiten</translation>
    </message>
    <message numerus="yes">
        <source>Hint %1 cut nothing: %n positions left</source>
        <extracomment>The map&apos;s caption; %1 is the number of the hint just recorded, %n a number of positions.</extracomment>
        <translation>
            <numerusform>Hinweis %1 ohne Wirkung: %n übrig</numerusform>
            <numerusform>Hinweis %1 ohne Wirkung: %n übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stand at %1: %n positions left</source>
        <extracomment>The map&apos;s caption: where to stand for the next hint. %1 is a position, as in &quot;( 102 , 120 )&quot;, %n a number of positions.</extracomment>
        <translation>
            <numerusform>Steh auf %1: %n Position übrig</numerusform>
            <numerusform>Steh auf %1: %n Positionen übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw shows the map&apos;s drawing again</source>
        <extracomment>The map&apos;s caption once hiding or minimising the window has wiped the map&apos;s drawing; Draw is the main window&apos;s button.</extracomment>
        <translation>„Zeichnen“ zeigt die Zeichnung wieder</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>A hint in the menu of hints to leave out: %1 is its number, with &amp; before its access key, %2 its position, as in &quot;( 130 , 110 )&quot;, %3 its direction, as in &quot;NE&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3, likely wrong</source>
        <extracomment>The likely wrong hint, first in the menu of hints to leave out: %1 is its number, with &amp; before its access key, %2 its position, as in &quot;( 130 , 110 )&quot;, %3 its direction, as in &quot;NE&quot;.</extracomment>
        <translation>%1: %2 %3, wohl falsch</translation>
    </message>
    <message>
        <source>Leave out hint %1</source>
        <extracomment>An item of the map&apos;s menu; %1 is the number of a hint, with &amp; before its access key.</extracomment>
        <translation>Hinweis %1 weglassen</translation>
    </message>
    <message>
        <source>Leave out hint &amp;number…</source>
        <extracomment>The last item of the map&apos;s menu of hints to leave out; it asks for a hint&apos;s number. &amp; comes before its access key.</extracomment>
        <translation>Hinweis mit &amp;Nummer weglassen …</translation>
    </message>
    <message numerus="yes">
        <source>There is no hint %1: hints 1 to %n are recorded.</source>
        <extracomment>%1 is the number the player typed, %n the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Es gibt keinen Hinweis %1: Aufgezeichnet ist nur Hinweis 1.</numerusform>
            <numerusform>Es gibt keinen Hinweis %1: Aufgezeichnet sind die Hinweise 1 bis %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Type a hint&apos;s number: hints 1 to %n are recorded.</source>
        <extracomment>%n is the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Tippe die Nummer eines Hinweises: Aufgezeichnet ist nur Hinweis 1.</numerusform>
            <numerusform>Tippe die Nummer eines Hinweises: Aufgezeichnet sind die Hinweise 1 bis %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>tick %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo tick ( 99 , 150 )&quot;: a position ticked off as searched, or unticked; %1 is the position.</extracomment>
        <translation>Abhaken %1</translation>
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
            <numerusform>Genau auf %1: %n Position übrig</numerusform>
            <numerusform>Genau auf %1: %n Positionen übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>To check the hints before you search, take one more hint at %1: if one of them was wrong, it will most likely show.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;. A hint there most likely shows at once whether one of the hints recorded was wrong; then the grate is not among the positions left, and the map shows the yellow area.</extracomment>
        <translation>Um die Hinweise vor dem Absuchen zu prüfen, hol dir noch einen Hinweis bei %1: War einer von ihnen falsch, zeigt sich das meist sofort.</translation>
    </message>
    <message>
        <source>spot to check the hints: %1</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, where one more hint checks the hints recorded.</extracomment>
        <translation>Standort zum Prüfen der Hinweise: %1</translation>
    </message>
    <message>
        <source>Search all grates, or check hints at %1</source>
        <extracomment>The map&apos;s caption at the end; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, where one more hint checks the hints recorded.</extracomment>
        <translation>Alle Gitter absuchen oder bei %1 prüfen</translation>
    </message>
    <message>
        <source>%1 is already ticked</source>
        <extracomment>The map&apos;s caption after the position typed was ticked again; %1 is the position, as in &quot;( 90 , 150 )&quot;, which stays ticked.</extracomment>
        <translation>%1 ist schon abgehakt</translation>
    </message>
    <message>
        <source>%1 is not a position to search</source>
        <extracomment>The map&apos;s caption after the position typed was to be ticked; %1 is the position, as in &quot;( 90 , 150 )&quot;, which is ruled out, searched or off the map.</extracomment>
        <translation>%1 ist keine abzusuchende Position</translation>
    </message>
    <message>
        <source>stand exactly at %1</source>
        <extracomment>Follows what the map&apos;s caption tells first, as in &quot;Nothing cut: stand exactly at ( 102 , 120 )&quot;; %1 is a position on the map. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>steh genau auf %1</translation>
    </message>
    <message>
        <source>stand at %1</source>
        <extracomment>Follows what the map&apos;s caption tells first, as in &quot;Nothing cut: stand at ( 102 , 120 )&quot;; %1 is a position on the map: where to stand for the next hint.</extracomment>
        <translation>steh auf %1</translation>
    </message>
    <message>
        <source>Nothing cut: %1</source>
        <extracomment>The map&apos;s caption after a hint that ruled out no position; %1 is where to stand next, as in &quot;stand exactly at ( 102 , 120 )&quot;.</extracomment>
        <translation>Ohne Wirkung: %1</translation>
    </message>
    <message>
        <source>Hints contradict: %1</source>
        <extracomment>The map&apos;s caption while some hints contradict others (they are drawn orange); %1 is where to stand next, as in &quot;stand at ( 102 , 120 )&quot;.</extracomment>
        <translation>Widerspruch: %1</translation>
    </message>
</context>
<context>
    <name>SmallWindow</name>
    <message>
        <source>X coordinate</source>
        <translation>X-Koordinate</translation>
    </message>
    <message>
        <source>Y coordinate</source>
        <translation>Y-Koordinate</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Zeichnen</translation>
    </message>
</context>
</TS>
