<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CloseUpWindow</name>
    <message>
        <source>Close-up of the map</source>
        <translation>Mapa w powiększeniu</translation>
    </message>
    <message>
        <source>%1: ticked off as searched</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: odhaczona jako przeszukana</translation>
    </message>
    <message>
        <source>%1: searched</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: przeszukana</translation>
    </message>
    <message>
        <source>%1: to search</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: do przeszukania</translation>
    </message>
    <message>
        <source>%1: left</source>
        <translation>%1: pozostała</translation>
    </message>
    <message>
        <source>%1: ruled out</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: wykluczona</translation>
    </message>
    <message>
        <source>%1: in the yellow area</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: w żółtym obszarze</translation>
    </message>
    <message>
        <source>Close-up</source>
        <extracomment>The close-up&apos;s window title.</extracomment>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>&amp;Copy the positions to search</source>
        <extracomment>An item of the close-up&apos;s menu: copies the list of positions to search.</extracomment>
        <translation>&amp;Kopiuj pozycje do przeszukania</translation>
    </message>
    <message>
        <source>Positions to search</source>
        <translation>Pozycje do przeszukania</translation>
    </message>
    <message>
        <source>The positions to search are listed here at the end of the hunt.</source>
        <extracomment>Stands in the close-up&apos;s list of the positions to search while the hunt goes on.</extracomment>
        <translation>Na końcu poszukiwań pojawią się tu pozycje do przeszukania.</translation>
    </message>
    <message>
        <source>%1: spot to check the hints</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;. One more hint taken there checks the hints recorded.</extracomment>
        <translation>%1: miejsce do sprawdzenia wskazówek</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>1- Introduction</source>
        <extracomment>The heading of help page 1.</extracomment>
        <translation>1- Wstęp</translation>
    </message>
    <message>
        <source>When looking for items in the grates of the Orvel Sewers, it can get a bit frustrating and confusing. Hopefully this program will help you along the way!</source>
        <translation>Szukanie przedmiotów w kratkach Orvel Sewers potrafi nieźle wkurzyć i zamieszać w głowie. Mamy nadzieję, że ten program ci w tym pomoże!</translation>
    </message>
    <message>
        <source>Use the buttons below to navigate through the 6 pages of the help section, and use &apos;Return&apos; to go back to the main program.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Przyciskami poniżej przechodzisz między 6 stronami pomocy, a &apos;Wróć&apos; zabiera cię z powrotem do programu.</translation>
    </message>
    <message>
        <source>2- Finding Sewer items</source>
        <extracomment>The heading of help page 2.</extracomment>
        <translation>2- Szukanie przedmiotów w kanałach</translation>
    </message>
    <message>
        <source>Killing a Ratling sometimes gives you a direction towards your item. When it does, right-click (look at) the spot you&apos;re standing on, switch to this program and type your position into the boxes at the top right: the first number in the first box, the second in the second. Pick the direction you got and click &apos;Draw&apos;: you get a circle at that spot and a smaller box, and your item lies somewhere on the map inside the lines. Go back into the game and keep searching that way. Enter each new direction with the position you got it at, one at a time, and the box keeps shrinking. Check every grate in that area, behind walls too: the lines are only good to about 3 tiles either way, so they can&apos;t pick out a single grate.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Zabity Ratling czasem daje ci kierunek do twojego przedmiotu. Wtedy kliknij prawym przyciskiem (obejrzyj) pole, na którym stoisz, przełącz się na ten program i wpisz swoją pozycję w pola w prawym górnym rogu: pierwszą liczbę w pierwsze pole, drugą w drugie. Wybierz kierunek, który dostałeś, i kliknij &apos;Rysuj&apos;: w tym miejscu pojawi się kółko i mniejsza ramka, a twój przedmiot leży gdzieś na mapie między liniami. Wróć do gry i szukaj dalej w tę stronę. Wpisuj każdy nowy kierunek z pozycją, na której go dostałeś, po jednym, a ramka będzie się zmniejszać. Sprawdź każdą kratkę w tym obszarze, także za ścianami: linie są dokładne tylko do około 3 pól w każdą stronę, więc nie wskażą jednej kratki.</translation>
    </message>
    <message>
        <source>Minimising the program or opening this help wipes the lines off the map, but they&apos;re saved: click &apos;Draw&apos; again and they&apos;re back, no need to type anything new. Once you&apos;ve found an item, you can&apos;t get another one, not even a direction, for at least 24 real-time hours. Page 6 lists what you might find.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Zminimalizowanie programu albo otwarcie tej pomocy zmazuje linie z mapy, ale są zapisane: kliknij znowu &apos;Rysuj&apos; i wracają, nic nie musisz wpisywać od nowa. Kiedy znajdziesz przedmiot, przez co najmniej 24 godziny czasu rzeczywistego nie dostaniesz następnego, nawet kierunku. Na stronie 6 jest lista tego, co możesz znaleźć.</translation>
    </message>
    <message>
        <source>The direction always points to the grate with your item, from where you stood when the Ratling died. Ratlings don&apos;t lie! If a direction looks wrong, it most likely came from someone else&apos;s kill nearby. When two directions can&apos;t both be right, their circles turn orange: right-click the wrong one and pick &apos;Leave out hint&apos;, and the box is drawn again without it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Kierunek zawsze wskazuje kratkę z twoim przedmiotem, licząc od miejsca, w którym stałeś, gdy Ratling zginął. Ratlings nie kłamią! Jeśli kierunek wygląda źle, najpewniej dostałeś go za Ratlinga, którego ktoś zabił obok. Gdy dwa kierunki nie mogą być naraz dobre, ich kółka robią się pomarańczowe: kliknij prawym przyciskiem ten zły i wybierz &apos;Pomiń wskazówkę&apos;, a ramka narysuje się od nowa bez niego.</translation>
    </message>
    <message>
        <source>3- Where to start looking for your item</source>
        <extracomment>The heading of help page 3.</extracomment>
        <translation>3- Gdzie zacząć szukać przedmiotu</translation>
    </message>
    <message>
        <source>Items seem to be placed at random, but always in an area where you can kill the rats. For a hint of which way to head from the entrance (the green dot in the middle of the map), type your character&apos;s level (1 to 200) into the &apos;Your character&apos;s level&apos; box at the bottom right and click &apos;Where?&apos; to see which group of areas to search. It isn&apos;t always consistent, and negative experience may put your item in a lower area.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Przedmioty wyglądają na rozrzucone losowo, ale zawsze leżą w obszarze, gdzie dasz radę zabijać szczury. Żeby dowiedzieć się, w którą stronę iść od wejścia (zielona kropka na środku mapy), wpisz poziom swojej postaci (1 do 200) w pole &apos;Twój poziom&apos; w prawym dolnym rogu i kliknij &apos;Gdzie?&apos;: zobaczysz, którą grupę obszarów przeszukać. Nie zawsze się to sprawdza, a ujemne doświadczenie może przenieść twój przedmiot do niższego obszaru.</translation>
    </message>
    <message>
        <source>Use this only as a guide: if the lines on the map say your item must be in a different area, it most likely is.</source>
        <translation>Traktuj to tylko orientacyjnie: jeśli linie na mapie mówią, że twój przedmiot musi być w innym obszarze, to najpewniej tam jest.</translation>
    </message>
    <message>
        <source>Searched every grate the map showed you and still no item? A direction was wrong. Right-click the map and pick &apos;Not in the box: search wider&apos;: the spots you searched turn grey, and the yellow area shows where your item lies if one direction was wrong. Get directions at the red cross until the map says the yellow area can&apos;t get smaller and paints every spot left yellow, then search them. Not there either? Pick &apos;Not in the yellow area: search wider&apos;. Once every spot has been searched, check the directions you typed, or press &apos;Reset&apos; to start again.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Przeszukałeś każdą kratkę z mapy i dalej nic? Któryś kierunek był zły. Kliknij mapę prawym przyciskiem i wybierz &apos;Nie w ramce: szukaj szerzej&apos;: przeszukane miejsca robią się szare, a żółty obszar pokazuje, gdzie leży twój przedmiot, jeśli jeden kierunek był zły. Zbieraj kierunki przy czerwonym krzyżyku, aż mapa powie, że żółty obszar już się nie zmniejszy, i pomaluje każde pozostałe miejsce na żółto; wtedy je przeszukaj. Tam też nie? Wybierz &apos;Nie w żółtym obszarze: szukaj szerzej&apos;. Gdy przeszukasz każde miejsce, sprawdź wpisane kierunki albo kliknij &apos;Czyść&apos;, żeby zacząć od nowa.</translation>
    </message>
    <message>
        <source>4- Sewer level</source>
        <extracomment>The heading of help page 4.</extracomment>
        <translation>4- Poziom kanałów</translation>
    </message>
    <message>
        <source>Type a number from 1 to 16 (sewer levels I to XVI) into the box at the bottom left and click &apos;Show&apos; to see the level of the Ratlings on that sewer level and the kind of mushroom that grows there.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Wpisz liczbę od 1 do 16 (poziomy kanałów I do XVI) w pole w lewym dolnym rogu i kliknij &apos;Patrz&apos;: zobaczysz poziom Ratlings na tym poziomie kanałów i rodzaj grzybów, które tam rosną.</translation>
    </message>
    <message>
        <source>For details on potions and what the mushrooms are good for, have a look at the game&apos;s community wiki.</source>
        <translation>Więcej o miksturach i o tym, do czego przydają się grzyby, znajdziesz na wiki społeczności gry.</translation>
    </message>
    <message>
        <source>5- Exiting the program</source>
        <extracomment>The heading of help page 5.</extracomment>
        <translation>5- Wychodzenie z programu</translation>
    </message>
    <message>
        <source>&apos;Quit&apos; ends the program and clears every coordinate you&apos;ve entered, so the next start begins afresh; &apos;Reset&apos; wipes them all too. Made a slip? Press Ctrl+Z while you&apos;re not typing in a box, or right-click the map and pick &apos;Undo&apos;, to take back your last step: a direction you drew, a hint you left out, or even &apos;Reset&apos;. Do it again to go further back; Ctrl+Shift+Z puts a step back. Drew the wrong direction? Pick the right one and click &apos;Draw&apos; again.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>&apos;Wyjdź&apos; zamyka program i czyści wszystkie wpisane współrzędne, więc następne uruchomienie zaczyna od zera; &apos;Czyść&apos; też je wszystkie kasuje. Pomyłka? Wciśnij Ctrl+Z, kiedy nie piszesz w żadnym polu, albo kliknij mapę prawym przyciskiem i wybierz &apos;Cofnij&apos;, żeby cofnąć ostatni krok: narysowany kierunek, pominiętą wskazówkę, a nawet &apos;Czyść&apos;. Powtórz, żeby cofnąć się dalej; Ctrl+Shift+Z przywraca krok. Narysowałeś zły kierunek? Wybierz dobry i kliknij znowu &apos;Rysuj&apos;.</translation>
    </message>
    <message>
        <source>Want the map in sight while you play? Right-click the map and pick &apos;Keep above other windows&apos;, or press Ctrl+T: the map&apos;s window then stays above the game&apos;s, even while you play in it. Do it again to let it go behind. Each start begins without it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Chcesz mieć mapę na oku podczas gry? Kliknij mapę prawym przyciskiem i wybierz &apos;Zawsze na wierzchu&apos; albo wciśnij Ctrl+T: okno mapy zostaje wtedy nad oknem gry, nawet kiedy w nią grasz. Powtórz, żeby mogło znowu schować się pod spód. Każde uruchomienie zaczyna bez tego.</translation>
    </message>
    <message>
        <source>6- Final notes</source>
        <extracomment>The heading of help page 6.</extracomment>
        <translation>6- Na koniec</translation>
    </message>
    <message>
        <source>Finds are random each time, by level and class, with all the +skill you can use at your level (up to +12). Quest items can&apos;t be silvered, welded or orbed.</source>
        <translation>Znaleziska są za każdym razem losowe, zależnie od poziomu i klasy, ze wszystkimi bonusami +skill dostępnymi na twoim poziomie (do +12). Przedmiotów z questów nie da się posrebrzyć, zespawać ani ulepszyć orbem.</translation>
    </message>
    <message>
        <source>As a Warrior or Seyan you can find:</source>
        <extracomment>Warrior, Seyan and Mage are the game&apos;s character classes.</extracomment>
        <translation>Jako Warrior albo Seyan możesz znaleźć:</translation>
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
        <translation>Jako Mage możesz znaleźć:</translation>
    </message>
    <message>
        <source>Ring of Magic Shield</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Magic Shield</translation>
    </message>
    <message>
        <source>Ring of Lightning *or* Fire -depending on which skill you have higher</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Lightning *albo* Fire – zależnie od tego, którą umiejętność masz wyżej</translation>
    </message>
    <message>
        <source>It may take several tries to get one of each item (as many as 13 tries, personally).</source>
        <translation>Zdobycie każdego przedmiotu może zająć kilka prób (u mnie nawet 13).</translation>
    </message>
    <message>
        <source>Map and icon drawn for this program by the Orvel Sewers team.</source>
        <translation>Mapę i ikonę narysował dla tego programu zespół Orvel Sewers.</translation>
    </message>
    <message>
        <source>Program written by the Orvel Sewers team.</source>
        <translation>Program napisał zespół Orvel Sewers.</translation>
    </message>
    <message>
        <source>Donations in the game are always welcome, never expected.</source>
        <translation>Datki w grze zawsze mile widziane, nigdy wymagane.</translation>
    </message>
    <message>
        <source>Have fun!</source>
        <translation>Miłej zabawy!</translation>
    </message>
    <message>
        <source>- the Orvel Sewers team</source>
        <translation>– zespół Orvel Sewers</translation>
    </message>
    <message>
        <source>Problems, questions or comments? Drop us an e-mail at:</source>
        <translation>Problemy, pytania albo uwagi? Napisz do nas na:</translation>
    </message>
    <message>
        <source>Go Page %1</source>
        <extracomment>The caption of a button that shows help page %1.</extracomment>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>The caption above the help page %1.</extracomment>
        <translation>Str. %1</translation>
    </message>
    <message>
        <source>The red cross marks the best spot to stand for your next direction: a direction from there, whichever way it points, is sure to rule out the most. Can&apos;t stand on that very tile? A few tiles off works too. The parts of the box that directions have ruled out turn dark. When no direction can be counted on to rule out more, the cross goes and every spot left shows in magenta: check every grate there. A blue ringed cross may show then: a direction taken there checks the others, so a wrong one shows before you search in vain.</source>
        <translation>Czerwony krzyżyk pokazuje najlepsze miejsce na następny kierunek: kierunek stamtąd, gdziekolwiek wskaże, na pewno wykluczy najwięcej. Nie możesz stanąć dokładnie na tym polu? Kilka pól obok też wystarczy. Części ramki wykluczone przez kierunki robią się ciemne. Gdy żaden kierunek nie wykluczy już na pewno niczego, krzyżyk znika, a każde pozostałe miejsce świeci na magentowo: sprawdź tam każdą kratkę. Może się wtedy pojawić niebieski krzyżyk w kółku: kierunek stamtąd sprawdza pozostałe, więc błędny wyjdzie przed szukaniem.</translation>
    </message>
    <message>
        <source>Short of room? Ctrl+M or &apos;Small window&apos; on the map&apos;s menu swaps the map for a strip with the boxes, the directions, &apos;Draw&apos; and where to stand; Ctrl+M brings the map back. In a box, Home, Page Up, End and Page Down pick NW, NE, SW and SE.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations. Home, Page Up, End and Page Down are keys: use the names printed on the language&apos;s keyboards.</extracomment>
        <translation>Mało miejsca? Ctrl+M albo &apos;Małe okno&apos; z menu mapy zamienia mapę na pasek z polami, kierunkami, &apos;Rysuj&apos; i miejscem, gdzie stanąć; Ctrl+M przywraca mapę. W polu Home, Page Up, End i Page Down wybierają NW, NE, SW i SE.</translation>
    </message>
    <message>
        <source>To read each spot, pick &apos;Close-up&apos; on the map&apos;s menu, or press Ctrl+L: it opens beside the map and shows the spots large, with x and y written at the ends of every fifth line and beside the spots to search. Click a spot you searched to tick it off, and again to untick it; or type its x and y in the boxes and press Ctrl+Return. There the arrow keys move the framed spot and Space ticks it; +, = and −, or the mouse wheel with or without Ctrl, zoom; dragging, or Ctrl with an arrow key, moves the view; Escape closes it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Żeby odczytać każde miejsce, wybierz &apos;Lupa&apos; z menu mapy albo wciśnij Ctrl+L: lupa otwiera się obok mapy i pokazuje miejsca w dużym powiększeniu, z x i y na końcach co piątej linii i obok miejsc do przeszukania. Kliknij przeszukane miejsce, żeby je odhaczyć, i jeszcze raz, żeby cofnąć odhaczenie; albo wpisz jego x i y w pola i wciśnij Ctrl+Enter. Tam strzałki przesuwają obramowane miejsce, a Spacja je odhacza; +, = i − albo kółko myszy, z Ctrl lub bez, zmieniają powiększenie; przeciąganie albo Ctrl ze strzałką przesuwa widok; Esc zamyka lupę.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Orvel Sewers Help!</source>
        <translation>Jak to działa?</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Wróć</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Pomoc!</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>You must be level 13 to find sewer items.</source>
        <extracomment>Where?&apos;s answer: the character&apos;s level is below 13.</extracomment>
        <translation>Przedmioty znajdziesz dopiero od poziomu 13.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 1, 2, 3, or 4.</source>
        <extracomment>Where?&apos;s answer. Sewers 1 to 16 are the sewer levels, which the game numbers I to XVI.</extracomment>
        <translation>Zacznij od kanałów 1, 2, 3 lub 4.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 5, 6, 7, or 8.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Zacznij od kanałów 5, 6, 7 lub 8.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 9, 10, 11, or 12.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Zacznij od kanałów 9, 10, 11 lub 12.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 13, 14, 15, or 16.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Zacznij od kanałów 13, 14, 15 lub 16.</translation>
    </message>
    <message>
        <source>none there</source>
        <extracomment>Takes the place of a mushroom&apos;s name or a level, as in &quot;Mushrooms: none there&quot;.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>I don&apos;t think you&apos;re going to find a sewer item.</source>
        <extracomment>Where?&apos;s answer: the character&apos;s level is 999 or more.</extracomment>
        <translation>Raczej nie znajdziesz już przedmiotu w kanałach.</translation>
    </message>
    <message>
        <source>Mushrooms: %1</source>
        <extracomment>Show&apos;s answer; %1 is the name of a mushroom, or &quot;none there&quot;.</extracomment>
        <translation>Grzyby: %1</translation>
    </message>
    <message>
        <source>Level of Ratlings: %1</source>
        <extracomment>Show&apos;s answer; %1 is the level of the Ratlings on a sewer level, or &quot;none there&quot;.</extracomment>
        <translation>Poziom Ratlings: %1</translation>
    </message>
    <message>
        <source>Type your character&apos;s level first.</source>
        <extracomment>Where?&apos;s answer when the box of the character&apos;s level holds no number.</extracomment>
        <translation>Najpierw wpisz swój poziom.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sewer map</source>
        <translation>Mapa kanałów</translation>
    </message>
    <message>
        <source>&amp;Help!</source>
        <translation>Po&amp;moc!</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Wyj&amp;dź</translation>
    </message>
    <message>
        <source>Coordinates when given direction:</source>
        <translation>Pozycja przy wskazówce:</translation>
    </message>
    <message>
        <source>X coordinate</source>
        <translation>Współrzędna X</translation>
    </message>
    <message>
        <source>Y coordinate</source>
        <translation>Współrzędna Y</translation>
    </message>
    <message>
        <source>Direction given:</source>
        <translation>Kierunek:</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Rysuj</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Czyść</translation>
    </message>
    <message>
        <source>Sewer level: (1 to 16)</source>
        <translation>Kanał: (1 do 16)</translation>
    </message>
    <message>
        <source>Sewer level (1 to 16)</source>
        <translation>Poziom kanałów (1 do 16)</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Patrz</translation>
    </message>
    <message>
        <source>Level of Ratlings: ---</source>
        <translation>Poziom Ratlings: ---</translation>
    </message>
    <message>
        <source>Mushrooms: -------</source>
        <translation>Grzyby: -------</translation>
    </message>
    <message>
        <source>Your character&apos;s level:</source>
        <translation>Twój poziom:</translation>
    </message>
    <message>
        <source>Your character&apos;s level</source>
        <translation>Twój poziom</translation>
    </message>
    <message>
        <source>&amp;Where?</source>
        <translation>&amp;Gdzie?</translation>
    </message>
    <message>
        <source>Orvel Sewers %1
by the Orvel Sewers team
Map drawn for this program
Ring icon drawn for it too</source>
        <translation>Orvel Sewers %1
od zespołu Orvel Sewers
Mapa rysowana specjalnie
Ikona pierścienia też</translation>
    </message>
    <message>
        <source>&amp;Keep above other windows</source>
        <extracomment>An item of the map&apos;s menu that keeps this window above the game&apos;s; &amp; comes before its access key.</extracomment>
        <translation>Zawsze na &amp;wierzchu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key, %1 names the step, as in &quot;hint 3&quot;.</extracomment>
        <translation>&amp;Cofnij %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key, %1 names the step, as in &quot;hint 3&quot;.</extracomment>
        <translation>&amp;Przywróć %1</translation>
    </message>
    <message>
        <source>Co&amp;py map</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Kopiuj mapę</translation>
    </message>
    <message>
        <source>&amp;Leave out a hint</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Po&amp;miń wskazówkę</translation>
    </message>
    <message>
        <source>&amp;Close-up</source>
        <extracomment>An item of the map&apos;s menu that opens the close-up; &amp; comes before its access key.</extracomment>
        <translation>&amp;Lupa</translation>
    </message>
    <message>
        <source>S&amp;mall window</source>
        <extracomment>An item of the map&apos;s menu that turns the main window into a small one for play beside the game, and back; &amp; comes before its access key.</extracomment>
        <translation>Mał&amp;e okno</translation>
    </message>
    <message>
        <source>&amp;Tick the typed position</source>
        <extracomment>An item of the map&apos;s menu that ticks off the position typed in the boxes as searched; &amp; comes before its access key.</extracomment>
        <translation>O&amp;dhacz wpisaną pozycję</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message numerus="yes">
        <source>%n positions</source>
        <extracomment>A count of positions on the map, which other texts take in their places.</extracomment>
        <translation>
            <numerusform>%n pozycja</numerusform>
            <numerusform>%n pozycje</numerusform>
            <numerusform>%n pozycji</numerusform>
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
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <extracomment>Ends a list that names only the first of its items; %1 is the list so far.</extracomment>
        <translation>%1 i więcej</translation>
    </message>
    <message>
        <source>Not there? Pick &quot;Not in the box: search wider&quot; from the map&apos;s menu.</source>
        <extracomment>The words in quotes are the map menu&apos;s item &quot;Not in the box: search &amp;wider&quot;.</extracomment>
        <translation>Nie ma tam? Wybierz „Nie w ramce: szukaj szerzej” z menu mapy.</translation>
    </message>
    <message>
        <source>Not there? Pick &quot;Not in the yellow area: search wider&quot; from the map&apos;s menu.</source>
        <extracomment>The words in quotes are the map menu&apos;s item &quot;Not in the yellow area: search &amp;wider&quot;.</extracomment>
        <translation>Nie ma tam? Wybierz „Nie w żółtym obszarze: szukaj szerzej” z menu mapy.</translation>
    </message>
    <message>
        <source>Every position has been searched.</source>
        <translation>Każda pozycja jest przeszukana.</translation>
    </message>
    <message>
        <source>Check the hints you typed, or press Reset to start again.</source>
        <extracomment>Reset is the main window&apos;s button.</extracomment>
        <translation>Sprawdź wpisane wskazówki albo kliknij „Czyść”, żeby zacząć od nowa.</translation>
    </message>
    <message>
        <source>Hint %1 cut nothing.</source>
        <extracomment>%1 is the number of the hint just recorded.</extracomment>
        <translation>Wskazówka %1 niczego nie wykluczyła.</translation>
    </message>
    <message>
        <source>Stand near %1 for the next hint.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;.</extracomment>
        <translation>Po następną wskazówkę stań blisko %1.</translation>
    </message>
    <message>
        <source>best spot for the next hint: %1</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;.</extracomment>
        <translation>najlepsze miejsce na następną wskazówkę: %1</translation>
    </message>
    <message>
        <source>Hints %1 and %2 contradict each other.</source>
        <extracomment>%1 and %2 are the numbers of two hints.</extracomment>
        <translation>Wskazówki %1 i %2 sobie przeczą.</translation>
    </message>
    <message>
        <source>Contradicting hints: %1, and more.</source>
        <extracomment>%1 lists pairs of hints&apos; numbers, as in &quot;1 and 2, 2 and 3&quot;; more pairs are left out.</extracomment>
        <translation>Sprzeczne wskazówki: %1 i więcej.</translation>
    </message>
    <message>
        <source>Contradicting hints: %1.</source>
        <extracomment>%1 lists pairs of hints&apos; numbers, as in &quot;1 and 2, 2 and 3&quot;.</extracomment>
        <translation>Sprzeczne wskazówki: %1.</translation>
    </message>
    <message>
        <source>If no hint is wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Jeśli żadna wskazówka nie jest zła, kratka jest w żółtym obszarze: %1.</translation>
    </message>
    <message>
        <source>If one hint is wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Jeśli jedna wskazówka jest zła, kratka jest w żółtym obszarze: %1.</translation>
    </message>
    <message>
        <source>If two hints are wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Jeśli dwie wskazówki są złe, kratka jest w żółtym obszarze: %1.</translation>
    </message>
    <message numerus="yes">
        <source>If %n hints are wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%n is a number of hints, 3 or more; %1 a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>
            <numerusform>Jeśli %n wskazówka jest zła, kratka jest w żółtym obszarze: %1.</numerusform>
            <numerusform>Jeśli %n wskazówki są złe, kratka jest w żółtym obszarze: %1.</numerusform>
            <numerusform>Jeśli %n wskazówek jest złych, kratka jest w żółtym obszarze: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>searched</source>
        <extracomment>A line of the map&apos;s tooltip: the position under the pointer has been searched.</extracomment>
        <translation>przeszukane</translation>
    </message>
    <message>
        <source>inside the yellow area (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>w żółtym obszarze (%1)</translation>
    </message>
    <message>
        <source>outside the yellow area (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>poza żółtym obszarem (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box and the yellow area have been searched.</source>
        <translation>
            <numerusform>%n wskazówka zapisana; ramka i żółty obszar są przeszukane.</numerusform>
            <numerusform>%n wskazówki zapisane; ramka i żółty obszar są przeszukane.</numerusform>
            <numerusform>%n wskazówek zapisanych; ramka i żółty obszar są przeszukane.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box has been searched.</source>
        <translation>
            <numerusform>%n wskazówka zapisana; ramka jest przeszukana.</numerusform>
            <numerusform>%n wskazówki zapisane; ramka jest przeszukana.</numerusform>
            <numerusform>%n wskazówek zapisanych; ramka jest przeszukana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box holds %1.</source>
        <extracomment>%n is a number of hints; %1 a count of positions, as in &quot;1715 positions&quot;.</extracomment>
        <translation>
            <numerusform>%n wskazówka zapisana; w ramce: %1.</numerusform>
            <numerusform>%n wskazówki zapisane; w ramce: %1.</numerusform>
            <numerusform>%n wskazówek zapisanych; w ramce: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box holds %1, %2 of them left.</source>
        <extracomment>%n is a number of hints; %1 a count of positions, as in &quot;1715 positions&quot;; %2 the number of them that no hint has ruled out.</extracomment>
        <translation>
            <numerusform>%n wskazówka zapisana; w ramce: %1, z tego nadal możliwe: %2.</numerusform>
            <numerusform>%n wskazówki zapisane; w ramce: %1, z tego nadal możliwe: %2.</numerusform>
            <numerusform>%n wskazówek zapisanych; w ramce: %1, z tego nadal możliwe: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>hints %1 at %2: %3</source>
        <extracomment>Several hints at one position, in the map&apos;s tooltip: %1 lists their numbers, as in &quot;1 and 3&quot;, %2 is the position, as in &quot;( 132 , 58 )&quot;, %3 lists their directions.</extracomment>
        <translation>wskazówki %1 na %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1; hint %2 contradicts hints %3</source>
        <extracomment>The form goes by how many hints hint %2 contradicts. %1 is the line so far, %2 the number of a hint, %3 lists the numbers of the hints it contradicts, as in &quot;1, 3 and 9&quot;, or names the one.</extracomment>
        <translation>
            <numerusform>%1; wskazówka %2 przeczy wskazówce %3</numerusform>
            <numerusform>%1; wskazówka %2 przeczy wskazówkom %3</numerusform>
            <numerusform>%1; wskazówka %2 przeczy wskazówkom %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Coordinates must be between 0 and %1</source>
        <extracomment>%1 is the largest coordinate, 255.</extracomment>
        <translation>Współrzędne muszą być między 0 a %1</translation>
    </message>
    <message>
        <source>The log is full: %1 hints are recorded. Press Reset to start a new search, or Ctrl+Z to take back the last hint.</source>
        <extracomment>%1 is the number of hints the log holds, 1000. Reset is the main window&apos;s button.</extracomment>
        <translation>Dziennik jest pełny: zapisano %1 wskazówek. Kliknij „Czyść”, żeby zacząć nowe szukanie, albo Ctrl+Z, żeby cofnąć ostatnią wskazówkę.</translation>
    </message>
    <message>
        <source>inside the box (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is the count of positions left in the box, as in &quot;1715 positions&quot;.</extracomment>
        <translation>w ramce (%1)</translation>
    </message>
    <message>
        <source>outside the box (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is the count of positions left in the box, as in &quot;1715 positions&quot;.</extracomment>
        <translation>poza ramką (%1)</translation>
    </message>
    <message>
        <source>No hints recorded.</source>
        <translation>Brak zapisanych wskazówek.</translation>
    </message>
    <message numerus="yes">
        <source>%n yellow positions: search every grate</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>%n żółta pozycja: przeszukaj każdą kratkę</numerusform>
            <numerusform>%n żółte pozycje: przeszukaj każdą kratkę</numerusform>
            <numerusform>%n żółtych pozycji: przeszukaj każdą kratkę</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions left: search every grate</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>Została %n pozycja: przeszukaj każdą kratkę</numerusform>
            <numerusform>Zostały %n pozycje: przeszukaj każdą kratkę</numerusform>
            <numerusform>Zostało %n pozycji: przeszukaj każdą kratkę</numerusform>
        </translation>
    </message>
    <message>
        <source>Type your position, then Draw</source>
        <extracomment>The map&apos;s caption before the first hint; Draw is the main window&apos;s button.</extracomment>
        <translation>Wpisz pozycję, potem Rysuj</translation>
    </message>
    <message>
        <source>Every position has been searched</source>
        <extracomment>The map&apos;s caption.</extracomment>
        <translation>Każda pozycja jest przeszukana</translation>
    </message>
    <message>
        <source>Yellow area: %1</source>
        <extracomment>The map&apos;s caption; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Żółty obszar: %1</translation>
    </message>
    <message>
        <source>Hints %1 and %2 contradict each other</source>
        <extracomment>The map&apos;s caption; %1 and %2 are the numbers of two hints.</extracomment>
        <translation>Wskazówki %1 i %2 sobie przeczą</translation>
    </message>
    <message>
        <source>Hint %1 is most likely wrong</source>
        <extracomment>The map&apos;s caption; %1 is the number of a hint.</extracomment>
        <translation>Wskazówka %1 jest pewnie zła</translation>
    </message>
    <message>
        <source>Orange hints contradict each other</source>
        <extracomment>The map&apos;s caption. Hints that contradict another are drawn orange.</extracomment>
        <translation>Pomarańczowe wskazówki sobie przeczą</translation>
    </message>
    <message>
        <source>No position fits every hint</source>
        <extracomment>The map&apos;s caption.</extracomment>
        <translation>Żadna pozycja nie pasuje do wskazówek</translation>
    </message>
    <message numerus="yes">
        <source>%n positions left</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>Została %n pozycja</numerusform>
            <numerusform>Zostały %n pozycje</numerusform>
            <numerusform>Zostało %n pozycji</numerusform>
        </translation>
    </message>
    <message>
        <source>no direction</source>
        <extracomment>A hint&apos;s direction: the player got none.</extracomment>
        <translation>brak kierunku</translation>
    </message>
    <message>
        <source>hint %1 of %2 at %3: %4</source>
        <extracomment>A hint in the map&apos;s tooltip: %1 is its number, %2 the number of hints, %3 its position, as in &quot;( 150 , 120 )&quot;, %4 its direction, as in &quot;SW&quot;.</extracomment>
        <translation>wskazówka %1 z %2 na %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>hint %1 of %2 at %3: %4, contradicts hints %5</source>
        <extracomment>As &quot;hint %1 of %2 at %3: %4&quot;; the form goes by how many hints it contradicts. %5 lists their numbers, as in &quot;1, 3 and 9&quot;, or names the one.</extracomment>
        <translation>
            <numerusform>wskazówka %1 z %2 na %3: %4, przeczy wskazówce %5</numerusform>
            <numerusform>wskazówka %1 z %2 na %3: %4, przeczy wskazówkom %5</numerusform>
            <numerusform>wskazówka %1 z %2 na %3: %4, przeczy wskazówkom %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint %1 contradicts %n others: it is most likely the wrong one.</source>
        <extracomment>%1 is the number of a hint, %n how many other hints it contradicts.</extracomment>
        <translation>
            <numerusform>Wskazówka %1 przeczy %n innej: to pewnie ona jest zła.</numerusform>
            <numerusform>Wskazówka %1 przeczy %n innym: to pewnie ona jest zła.</numerusform>
            <numerusform>Wskazówka %1 przeczy %n innym: to pewnie ona jest zła.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Which hint do you want to leave out? (1 to %n)</source>
        <extracomment>%n is the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Którą wskazówkę chcesz pominąć? (1)</numerusform>
            <numerusform>Którą wskazówkę chcesz pominąć? (1 do %n)</numerusform>
            <numerusform>Którą wskazówkę chcesz pominąć? (1 do %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in the yellow area: search &amp;wider</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Nie w żółtym obszarze: szukaj &amp;szerzej</translation>
    </message>
    <message>
        <source>Not in the box: search &amp;wider</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Nie w ramce: szukaj &amp;szerzej</translation>
    </message>
    <message>
        <source>hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo hint 3&quot;: recording hint %1.</extracomment>
        <translation>wskazówkę %1</translation>
    </message>
    <message>
        <source>direction of hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo direction of hint 3&quot;.</extracomment>
        <translation>kierunek wskazówki %1</translation>
    </message>
    <message>
        <source>leave out hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo leave out hint 2&quot;.</extracomment>
        <translation>pominięcie wskazówki %1</translation>
    </message>
    <message>
        <source>search wider</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo search wider&quot;.</extracomment>
        <translation>szukanie szerzej</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo Reset&quot;: the main window&apos;s Reset button.</extracomment>
        <translation>„Czyść”</translation>
    </message>
    <message>
        <source>Stand exactly at %1 for the next hint.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>Po następną wskazówkę stań dokładnie na %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; no position fits every hint.</source>
        <extracomment>%n is a number of hints, 2 or more.</extracomment>
        <translation>
            <numerusform>%n wskazówka zapisana; żadna pozycja nie pasuje do wszystkich.</numerusform>
            <numerusform>%n wskazówki zapisane; żadna pozycja nie pasuje do wszystkich.</numerusform>
            <numerusform>%n wskazówek zapisanych; żadna pozycja nie pasuje do wszystkich.</numerusform>
        </translation>
    </message>
    <message>
        <source>The box can&apos;t get smaller: search the grates at the positions left.</source>
        <translation>Ramka już się nie zmniejszy: przeszukaj kratki na pozostałych pozycjach.</translation>
    </message>
    <message>
        <source>The yellow area can&apos;t get smaller: search the grates at the positions left.</source>
        <translation>Żółty obszar już się nie zmniejszy: przeszukaj kratki na pozostałych pozycjach.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 positions are still to search.</source>
        <extracomment>%n is the number of positions not ticked yet, %1 the number to search, ticked or not.</extracomment>
        <translation>
            <numerusform>Do przeszukania została %n z %1 pozycji.</numerusform>
            <numerusform>Do przeszukania zostały %n z %1 pozycji.</numerusform>
            <numerusform>Do przeszukania zostało %n z %1 pozycji.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick &quot;Close-up&quot; from the map&apos;s menu, or press Ctrl+L, to see them large and tick them off.</source>
        <extracomment>&quot;Close-up&quot; is the map menu&apos;s item &quot;&amp;Close-up&quot;; Ctrl+L its shortcut.</extracomment>
        <translation>Wybierz „Lupa” z menu mapy albo wciśnij Ctrl+L, żeby zobaczyć je w powiększeniu i odhaczyć.</translation>
    </message>
    <message>
        <source>Every position to search is ticked.</source>
        <translation>Każda pozycja do przeszukania jest odhaczona.</translation>
    </message>
    <message>
        <source>The positions left:</source>
        <extracomment>Heads the list of the positions left to search, a line for each x, as in &quot;x 96: y 147 to 150&quot;.</extracomment>
        <translation>Pozostałe pozycje:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of y in the list of positions to search, as in &quot;x 96: y 147 to 150&quot;.</extracomment>
        <translation>%1 do %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 positions still to search</source>
        <extracomment>The map&apos;s caption; %n is the number of positions not ticked yet, %1 the number to search, ticked or not.</extracomment>
        <translation>
            <numerusform>Do przeszukania: %n z %1 pozycji</numerusform>
            <numerusform>Do przeszukania: %n z %1 pozycji</numerusform>
            <numerusform>Do przeszukania: %n z %1 pozycji</numerusform>
        </translation>
    </message>
    <message>
        <source>Every position is ticked: search wider</source>
        <extracomment>The map&apos;s caption; &quot;search wider&quot; stands for the map menu&apos;s item &quot;Not in the box: search &amp;wider&quot;.</extracomment>
        <translation>Wszystko odhaczone: szukaj szerzej</translation>
    </message>
    <message numerus="yes">
        <source>Hint %1 cut nothing: %n positions left</source>
        <extracomment>The map&apos;s caption; %1 is the number of the hint just recorded, %n a number of positions.</extracomment>
        <translation>
            <numerusform>Wskazówka %1 zbędna: została %n pozycja</numerusform>
            <numerusform>Wskazówka %1 zbędna: zostały %n pozycje</numerusform>
            <numerusform>Wskazówka %1 zbędna: zostało %n pozycji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stand at %1: %n positions left</source>
        <extracomment>The map&apos;s caption: where to stand for the next hint. %1 is a position, as in &quot;( 102 , 120 )&quot;, %n a number of positions.</extracomment>
        <translation>
            <numerusform>Stań na %1: została %n pozycja</numerusform>
            <numerusform>Stań na %1: zostały %n pozycje</numerusform>
            <numerusform>Stań na %1: zostało %n pozycji</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw shows the map&apos;s drawing again</source>
        <extracomment>The map&apos;s caption once hiding or minimising the window has wiped the map&apos;s drawing; Draw is the main window&apos;s button.</extracomment>
        <translation>Rysuj pokaże znowu rysunek mapy</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>A hint in the menu of hints to leave out: %1 is its number, with &amp; before its access key, %2 its position, as in &quot;( 130 , 110 )&quot;, %3 its direction, as in &quot;NE&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3, likely wrong</source>
        <extracomment>The likely wrong hint, first in the menu of hints to leave out: %1 is its number, with &amp; before its access key, %2 its position, as in &quot;( 130 , 110 )&quot;, %3 its direction, as in &quot;NE&quot;.</extracomment>
        <translation>%1: %2 %3, pewnie zła</translation>
    </message>
    <message>
        <source>Leave out hint %1</source>
        <extracomment>An item of the map&apos;s menu; %1 is the number of a hint, with &amp; before its access key.</extracomment>
        <translation>Pomiń wskazówkę %1</translation>
    </message>
    <message>
        <source>Leave out hint &amp;number…</source>
        <extracomment>The last item of the map&apos;s menu of hints to leave out; it asks for a hint&apos;s number. &amp; comes before its access key.</extracomment>
        <translation>Pomiń wskazówkę o &amp;numerze…</translation>
    </message>
    <message numerus="yes">
        <source>There is no hint %1: hints 1 to %n are recorded.</source>
        <extracomment>%1 is the number the player typed, %n the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Nie ma wskazówki %1: zapisana jest tylko wskazówka 1.</numerusform>
            <numerusform>Nie ma wskazówki %1: zapisane są wskazówki od 1 do %n.</numerusform>
            <numerusform>Nie ma wskazówki %1: zapisane są wskazówki od 1 do %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Type a hint&apos;s number: hints 1 to %n are recorded.</source>
        <extracomment>%n is the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Wpisz numer wskazówki: zapisana jest tylko wskazówka 1.</numerusform>
            <numerusform>Wpisz numer wskazówki: zapisane są wskazówki od 1 do %n.</numerusform>
            <numerusform>Wpisz numer wskazówki: zapisane są wskazówki od 1 do %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>tick %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo tick ( 99 , 150 )&quot;: a position ticked off as searched, or unticked; %1 is the position.</extracomment>
        <translation>odhaczenie %1</translation>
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
            <numerusform>Dokładnie na %1: została %n pozycja</numerusform>
            <numerusform>Dokładnie na %1: zostały %n pozycje</numerusform>
            <numerusform>Dokładnie na %1: zostało %n pozycji</numerusform>
        </translation>
    </message>
    <message>
        <source>To check the hints before you search, take one more hint at %1: if one of them was wrong, it will most likely show.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;. A hint there most likely shows at once whether one of the hints recorded was wrong; then the grate is not among the positions left, and the map shows the yellow area.</extracomment>
        <translation>Żeby sprawdzić wskazówki przed szukaniem, zdobądź jeszcze jedną wskazówkę na %1: jeśli któraś z nich była błędna, najpewniej od razu to wyjdzie.</translation>
    </message>
    <message>
        <source>spot to check the hints: %1</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, where one more hint checks the hints recorded.</extracomment>
        <translation>miejsce do sprawdzenia wskazówek: %1</translation>
    </message>
    <message>
        <source>Search all grates, or check hints at %1</source>
        <extracomment>The map&apos;s caption at the end; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, where one more hint checks the hints recorded.</extracomment>
        <translation>Szukaj albo sprawdź wskazówki na %1</translation>
    </message>
    <message>
        <source>%1 is already ticked</source>
        <extracomment>The map&apos;s caption after the position typed was ticked again; %1 is the position, as in &quot;( 90 , 150 )&quot;, which stays ticked.</extracomment>
        <translation>%1 jest już odhaczona</translation>
    </message>
    <message>
        <source>%1 is not a position to search</source>
        <extracomment>The map&apos;s caption after the position typed was to be ticked; %1 is the position, as in &quot;( 90 , 150 )&quot;, which is ruled out, searched or off the map.</extracomment>
        <translation>%1 nie jest pozycją do przeszukania</translation>
    </message>
    <message>
        <source>stand exactly at %1</source>
        <extracomment>Follows what the map&apos;s caption tells first, as in &quot;Nothing cut: stand exactly at ( 102 , 120 )&quot;; %1 is a position on the map. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>stań dokładnie na %1</translation>
    </message>
    <message>
        <source>stand at %1</source>
        <extracomment>Follows what the map&apos;s caption tells first, as in &quot;Nothing cut: stand at ( 102 , 120 )&quot;; %1 is a position on the map: where to stand for the next hint.</extracomment>
        <translation>stań na %1</translation>
    </message>
    <message>
        <source>Nothing cut: %1</source>
        <extracomment>The map&apos;s caption after a hint that ruled out no position; %1 is where to stand next, as in &quot;stand exactly at ( 102 , 120 )&quot;.</extracomment>
        <translation>Bez efektu: %1</translation>
    </message>
    <message>
        <source>Hints contradict: %1</source>
        <extracomment>The map&apos;s caption while some hints contradict others (they are drawn orange); %1 is where to stand next, as in &quot;stand at ( 102 , 120 )&quot;.</extracomment>
        <translation>Sprzeczność: %1</translation>
    </message>
</context>
<context>
    <name>SmallWindow</name>
    <message>
        <source>X coordinate</source>
        <translation>Współrzędna X</translation>
    </message>
    <message>
        <source>Y coordinate</source>
        <translation>Współrzędna Y</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Rysuj</translation>
    </message>
</context>
</TS>
