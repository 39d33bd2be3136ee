<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CloseUpWindow</name>
    <message>
        <source>Close-up of the map</source>
        <translation>Mapa ampliado</translation>
    </message>
    <message>
        <source>%1: ticked off as searched</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: marcada como vasculhada</translation>
    </message>
    <message>
        <source>%1: searched</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: vasculhada</translation>
    </message>
    <message>
        <source>%1: to search</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;.</extracomment>
        <translation>%1: a vasculhar</translation>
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
        <translation>%1: na área amarela</translation>
    </message>
    <message>
        <source>Close-up</source>
        <extracomment>The close-up&apos;s window title.</extracomment>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>&amp;Copy the positions to search</source>
        <extracomment>An item of the close-up&apos;s menu: copies the list of positions to search.</extracomment>
        <translation>&amp;Copiar as posições a vasculhar</translation>
    </message>
    <message>
        <source>Positions to search</source>
        <translation>Posições a vasculhar</translation>
    </message>
    <message>
        <source>The positions to search are listed here at the end of the hunt.</source>
        <extracomment>Stands in the close-up&apos;s list of the positions to search while the hunt goes on.</extracomment>
        <translation>No fim da busca, as posições a vasculhar aparecem aqui.</translation>
    </message>
    <message>
        <source>%1: spot to check the hints</source>
        <extracomment>A tile of the close-up, named in its tooltip; %1 is a position as &quot;( 99 , 150 )&quot;. One more hint taken there checks the hints recorded.</extracomment>
        <translation>%1: lugar para conferir as dicas</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>1- Introduction</source>
        <extracomment>The heading of help page 1.</extracomment>
        <translation>1- Introdução</translation>
    </message>
    <message>
        <source>When looking for items in the grates of the Orvel Sewers, it can get a bit frustrating and confusing. Hopefully this program will help you along the way!</source>
        <translation>Procurar itens nas grades do Orvel Sewers pode ser bem frustrante e confuso. Tomara que este programa te ajude no caminho!</translation>
    </message>
    <message>
        <source>Use the buttons below to navigate through the 6 pages of the help section, and use &apos;Return&apos; to go back to the main program.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Use os botões abaixo para passar pelas 6 páginas da ajuda, e &apos;Voltar&apos; para retornar ao programa.</translation>
    </message>
    <message>
        <source>2- Finding Sewer items</source>
        <extracomment>The heading of help page 2.</extracomment>
        <translation>2- Achando itens no esgoto</translation>
    </message>
    <message>
        <source>Killing a Ratling sometimes gives you a direction towards your item. When it does, right-click (look at) the spot you&apos;re standing on, switch to this program and type your position into the boxes at the top right: the first number in the first box, the second in the second. Pick the direction you got and click &apos;Draw&apos;: you get a circle at that spot and a smaller box, and your item lies somewhere on the map inside the lines. Go back into the game and keep searching that way. Enter each new direction with the position you got it at, one at a time, and the box keeps shrinking. Check every grate in that area, behind walls too: the lines are only good to about 3 tiles either way, so they can&apos;t pick out a single grate.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Matar um Ratling às vezes te dá uma direção até o seu item. Quando isso acontecer, clique com o botão direito (olhar) no lugar onde você está, troque para este programa e digite sua posição nos campos no canto superior direito: o primeiro número no primeiro campo, o segundo no segundo. Escolha a direção que você recebeu e clique em &apos;Traçar&apos;: aparece um círculo nesse lugar e um quadro menor, e o seu item está em algum lugar do mapa dentro das linhas. Volte ao jogo e continue procurando nessa direção. Digite cada nova direção com a posição onde você a recebeu, uma de cada vez, e o quadro vai diminuindo. Confira cada grade nessa área, atrás das paredes também: as linhas só acertam com uns 3 quadrados de folga para cada lado, então não apontam uma grade só.</translation>
    </message>
    <message>
        <source>Minimising the program or opening this help wipes the lines off the map, but they&apos;re saved: click &apos;Draw&apos; again and they&apos;re back, no need to type anything new. Once you&apos;ve found an item, you can&apos;t get another one, not even a direction, for at least 24 real-time hours. Page 6 lists what you might find.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Minimizar o programa ou abrir esta ajuda apaga as linhas do mapa, mas elas ficam salvas: clique em &apos;Traçar&apos; de novo e elas voltam, sem precisar digitar nada. Depois de achar um item, você não ganha outro, nem mesmo uma direção, por pelo menos 24 horas reais. A página 6 lista o que você pode achar.</translation>
    </message>
    <message>
        <source>The direction always points to the grate with your item, from where you stood when the Ratling died. Ratlings don&apos;t lie! If a direction looks wrong, it most likely came from someone else&apos;s kill nearby. When two directions can&apos;t both be right, their circles turn orange: right-click the wrong one and pick &apos;Leave out hint&apos;, and the box is drawn again without it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>A direção sempre aponta para a grade com o seu item, a partir de onde você estava quando o Ratling morreu. Ratlings não mentem! Se uma direção parece errada, provavelmente veio da morte de um Ratling que outra pessoa matou perto de você. Quando duas direções não podem estar certas ao mesmo tempo, os círculos delas ficam laranja: clique com o botão direito na errada e escolha &apos;Ignorar dica&apos;, e o quadro é desenhado de novo sem ela.</translation>
    </message>
    <message>
        <source>3- Where to start looking for your item</source>
        <extracomment>The heading of help page 3.</extracomment>
        <translation>3- Onde começar a procurar o seu item</translation>
    </message>
    <message>
        <source>Items seem to be placed at random, but always in an area where you can kill the rats. For a hint of which way to head from the entrance (the green dot in the middle of the map), type your character&apos;s level (1 to 200) into the &apos;Your character&apos;s level&apos; box at the bottom right and click &apos;Where?&apos; to see which group of areas to search. It isn&apos;t always consistent, and negative experience may put your item in a lower area.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Os itens parecem cair em lugares aleatórios, mas sempre numa área onde você consegue matar os ratos. Para ter uma ideia de para onde ir a partir da entrada (o ponto verde no meio do mapa), digite o nível do seu personagem (1 a 200) no campo &apos;Seu nível&apos; no canto inferior direito e clique em &apos;Onde?&apos; para ver qual grupo de áreas vasculhar. Nem sempre bate, e experiência negativa pode colocar o seu item numa área mais baixa.</translation>
    </message>
    <message>
        <source>Use this only as a guide: if the lines on the map say your item must be in a different area, it most likely is.</source>
        <translation>Use isso só como guia: se as linhas no mapa dizem que o seu item tem que estar em outra área, provavelmente está.</translation>
    </message>
    <message>
        <source>Searched every grate the map showed you and still no item? A direction was wrong. Right-click the map and pick &apos;Not in the box: search wider&apos;: the spots you searched turn grey, and the yellow area shows where your item lies if one direction was wrong. Get directions at the red cross until the map says the yellow area can&apos;t get smaller and paints every spot left yellow, then search them. Not there either? Pick &apos;Not in the yellow area: search wider&apos;. Once every spot has been searched, check the directions you typed, or press &apos;Reset&apos; to start again.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Vasculhou cada grade que o mapa mostrou e nada do item? Alguma direção estava errada. Clique com o botão direito no mapa e escolha &apos;Não está no quadro: ampliar busca&apos;: os lugares que você vasculhou ficam cinza, e a área amarela mostra onde o seu item está se uma direção estava errada. Pegue direções na cruz vermelha até o mapa dizer que a área amarela não diminui mais e pintar de amarelo cada lugar que sobrou; aí vasculhe esses lugares. Também não estava lá? Escolha &apos;Não está na área amarela: ampliar busca&apos;. Quando cada lugar tiver sido vasculhado, confira as direções que você digitou ou clique em &apos;Limpar&apos; para começar de novo.</translation>
    </message>
    <message>
        <source>4- Sewer level</source>
        <extracomment>The heading of help page 4.</extracomment>
        <translation>4- Nível do esgoto</translation>
    </message>
    <message>
        <source>Type a number from 1 to 16 (sewer levels I to XVI) into the box at the bottom left and click &apos;Show&apos; to see the level of the Ratlings on that sewer level and the kind of mushroom that grows there.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Digite um número de 1 a 16 (níveis do esgoto I a XVI) no campo do canto inferior esquerdo e clique em &apos;Ver&apos; para ver o nível dos Ratlings nesse nível do esgoto e o tipo de cogumelo que cresce lá.</translation>
    </message>
    <message>
        <source>For details on potions and what the mushrooms are good for, have a look at the game&apos;s community wiki.</source>
        <translation>Para saber mais sobre poções e para que servem os cogumelos, dê uma olhada na wiki da comunidade do jogo.</translation>
    </message>
    <message>
        <source>5- Exiting the program</source>
        <extracomment>The heading of help page 5.</extracomment>
        <translation>5- Saindo do programa</translation>
    </message>
    <message>
        <source>&apos;Quit&apos; ends the program and clears every coordinate you&apos;ve entered, so the next start begins afresh; &apos;Reset&apos; wipes them all too. Made a slip? Press Ctrl+Z while you&apos;re not typing in a box, or right-click the map and pick &apos;Undo&apos;, to take back your last step: a direction you drew, a hint you left out, or even &apos;Reset&apos;. Do it again to go further back; Ctrl+Shift+Z puts a step back. Drew the wrong direction? Pick the right one and click &apos;Draw&apos; again.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>&apos;Sair&apos; fecha o programa e apaga todas as coordenadas que você digitou, então a próxima vez começa do zero; &apos;Limpar&apos; também apaga todas. Errou? Aperte Ctrl+Z quando não estiver digitando num campo, ou clique com o botão direito no mapa e escolha &apos;Desfazer&apos;, para desfazer o último passo: uma direção que você traçou, uma dica que você ignorou, ou até &apos;Limpar&apos;. Repita para voltar mais; Ctrl+Shift+Z refaz um passo. Traçou a direção errada? Escolha a certa e clique em &apos;Traçar&apos; de novo.</translation>
    </message>
    <message>
        <source>Want the map in sight while you play? Right-click the map and pick &apos;Keep above other windows&apos;, or press Ctrl+T: the map&apos;s window then stays above the game&apos;s, even while you play in it. Do it again to let it go behind. Each start begins without it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Quer o mapa à vista enquanto joga? Clique com o botão direito no mapa e escolha &apos;Sempre no topo&apos;, ou aperte Ctrl+T: a janela do mapa fica por cima da do jogo, mesmo enquanto você joga nela. Repita para deixá-la ir para trás. Cada vez que você abre o programa, começa sem isso.</translation>
    </message>
    <message>
        <source>6- Final notes</source>
        <extracomment>The heading of help page 6.</extracomment>
        <translation>6- Últimas dicas</translation>
    </message>
    <message>
        <source>Finds are random each time, by level and class, with all the +skill you can use at your level (up to +12). Quest items can&apos;t be silvered, welded or orbed.</source>
        <translation>Os achados são aleatórios a cada vez, conforme o nível e a classe, com todo o +skill que você pode usar no seu nível (até +12). Itens de quest não podem ser prateados, soldados nem receber orbs.</translation>
    </message>
    <message>
        <source>As a Warrior or Seyan you can find:</source>
        <extracomment>Warrior, Seyan and Mage are the game&apos;s character classes.</extracomment>
        <translation>Como Warrior ou Seyan você pode achar:</translation>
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
        <translation>Como Mage você pode achar:</translation>
    </message>
    <message>
        <source>Ring of Magic Shield</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Magic Shield</translation>
    </message>
    <message>
        <source>Ring of Lightning *or* Fire -depending on which skill you have higher</source>
        <extracomment>An item the game gives, named as the game names it.</extracomment>
        <translation>Ring of Lightning *ou* Fire – conforme a skill que você tiver mais alta</translation>
    </message>
    <message>
        <source>It may take several tries to get one of each item (as many as 13 tries, personally).</source>
        <translation>Pode levar várias tentativas para ter um de cada item (no meu caso, até 13).</translation>
    </message>
    <message>
        <source>Map and icon drawn for this program by the Orvel Sewers team.</source>
        <translation>Mapa e ícone desenhados para este programa pela equipe Orvel Sewers.</translation>
    </message>
    <message>
        <source>Program written by the Orvel Sewers team.</source>
        <translation>Programa escrito pela equipe Orvel Sewers.</translation>
    </message>
    <message>
        <source>Donations in the game are always welcome, never expected.</source>
        <translation>Doações no jogo são sempre bem-vindas, nunca esperadas.</translation>
    </message>
    <message>
        <source>Have fun!</source>
        <translation>Divirta-se!</translation>
    </message>
    <message>
        <source>- the Orvel Sewers team</source>
        <translation>– equipe Orvel Sewers</translation>
    </message>
    <message>
        <source>Problems, questions or comments? Drop us an e-mail at:</source>
        <translation>Problemas, dúvidas ou comentários? Mande um e-mail para:</translation>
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
        <translation>A cruz vermelha marca o melhor lugar para pegar a próxima direção: uma direção dali, para onde quer que aponte, com certeza descarta mais. Não dá para ficar exatamente nesse quadrado? Alguns quadrados do lado também servem. As partes do quadro que as direções descartaram ficam escuras. Quando nenhuma direção garante descartar mais nada, a cruz some e cada lugar que sobrou aparece em magenta: confira cada grade ali. Pode surgir então uma cruz azul num anel: uma direção pega ali confere as outras, e uma errada se revela antes da busca.</translation>
    </message>
    <message>
        <source>Short of room? Ctrl+M or &apos;Small window&apos; on the map&apos;s menu swaps the map for a strip with the boxes, the directions, &apos;Draw&apos; and where to stand; Ctrl+M brings the map back. In a box, Home, Page Up, End and Page Down pick NW, NE, SW and SE.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations. Home, Page Up, End and Page Down are keys: use the names printed on the language&apos;s keyboards.</extracomment>
        <translation>Pouco espaço? Ctrl+M ou &apos;Janela pequena&apos; no menu do mapa troca o mapa por uma faixa com os campos, as direções, &apos;Traçar&apos; e onde ficar; Ctrl+M traz o mapa de volta. Num campo, Home, Page Up, End e Page Down escolhem NW, NE, SW e SE.</translation>
    </message>
    <message>
        <source>To read each spot, pick &apos;Close-up&apos; on the map&apos;s menu, or press Ctrl+L: it opens beside the map and shows the spots large, with x and y written at the ends of every fifth line and beside the spots to search. Click a spot you searched to tick it off, and again to untick it; or type its x and y in the boxes and press Ctrl+Return. There the arrow keys move the framed spot and Space ticks it; +, = and −, or the mouse wheel with or without Ctrl, zoom; dragging, or Ctrl with an arrow key, moves the view; Escape closes it.</source>
        <extracomment>Words in single quotes are the captions of the program&apos;s buttons, boxes and menu items: use the words of their translations.</extracomment>
        <translation>Para ler cada lugar, escolha &apos;Lupa&apos; no menu do mapa ou aperte Ctrl+L: ela abre ao lado do mapa e mostra os lugares grandes, com x e y escritos nas pontas de uma linha a cada cinco e ao lado dos lugares a vasculhar. Clique num lugar que você vasculhou para marcá-lo, e de novo para desmarcar; ou digite o x e o y dele nos campos e aperte Ctrl+Enter. Lá as setas movem o lugar emoldurado e a barra de espaço o marca; +, = e −, ou a roda do mouse, com ou sem Ctrl, mudam o zoom; arrastar, ou Ctrl com uma seta, move a visualização; Esc a fecha.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Orvel Sewers Help!</source>
        <translation>Como funciona?</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Ajuda!</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>You must be level 13 to find sewer items.</source>
        <extracomment>Where?&apos;s answer: the character&apos;s level is below 13.</extracomment>
        <translation>Itens só a partir do nível 13.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 1, 2, 3, or 4.</source>
        <extracomment>Where?&apos;s answer. Sewers 1 to 16 are the sewer levels, which the game numbers I to XVI.</extracomment>
        <translation>Procure primeiro nos esgotos 1, 2, 3 ou 4.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 5, 6, 7, or 8.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Procure primeiro nos esgotos 5, 6, 7 ou 8.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 9, 10, 11, or 12.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Procure primeiro nos esgotos 9, 10, 11 ou 12.</translation>
    </message>
    <message>
        <source>Your item might be in: Sewers 13, 14, 15, or 16.</source>
        <extracomment>Where?&apos;s answer.</extracomment>
        <translation>Procure primeiro nos esgotos 13, 14, 15 ou 16.</translation>
    </message>
    <message>
        <source>none there</source>
        <extracomment>Takes the place of a mushroom&apos;s name or a level, as in &quot;Mushrooms: none there&quot;.</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>I don&apos;t think you&apos;re going to find a sewer item.</source>
        <extracomment>Where?&apos;s answer: the character&apos;s level is 999 or more.</extracomment>
        <translation>Acho que não vai achar nenhum item no esgoto.</translation>
    </message>
    <message>
        <source>Mushrooms: %1</source>
        <extracomment>Show&apos;s answer; %1 is the name of a mushroom, or &quot;none there&quot;.</extracomment>
        <translation>Cogumelos: %1</translation>
    </message>
    <message>
        <source>Level of Ratlings: %1</source>
        <extracomment>Show&apos;s answer; %1 is the level of the Ratlings on a sewer level, or &quot;none there&quot;.</extracomment>
        <translation>Nível dos Ratlings: %1</translation>
    </message>
    <message>
        <source>Type your character&apos;s level first.</source>
        <extracomment>Where?&apos;s answer when the box of the character&apos;s level holds no number.</extracomment>
        <translation>Digite seu nível primeiro.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sewer map</source>
        <translation>Mapa do esgoto</translation>
    </message>
    <message>
        <source>&amp;Help!</source>
        <translation>&amp;Ajuda!</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Coordinates when given direction:</source>
        <translation>Coordenadas da dica:</translation>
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
        <translation>Direção:</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Traçar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Sewer level: (1 to 16)</source>
        <translation>Esgoto: (1 a 16)</translation>
    </message>
    <message>
        <source>Sewer level (1 to 16)</source>
        <translation>Nível do esgoto (1 a 16)</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Level of Ratlings: ---</source>
        <translation>Nível dos Ratlings: ---</translation>
    </message>
    <message>
        <source>Mushrooms: -------</source>
        <translation>Cogumelos: -------</translation>
    </message>
    <message>
        <source>Your character&apos;s level:</source>
        <translation>Seu nível:</translation>
    </message>
    <message>
        <source>Your character&apos;s level</source>
        <translation>Seu nível</translation>
    </message>
    <message>
        <source>&amp;Where?</source>
        <translation>&amp;Onde?</translation>
    </message>
    <message>
        <source>Orvel Sewers %1
by the Orvel Sewers team
Map drawn for this program
Ring icon drawn for it too</source>
        <translation>Orvel Sewers %1
da equipe Orvel Sewers
Mapa feito para o programa
Ícone do anel também</translation>
    </message>
    <message>
        <source>&amp;Keep above other windows</source>
        <extracomment>An item of the map&apos;s menu that keeps this window above the game&apos;s; &amp; comes before its access key.</extracomment>
        <translation>Sempre no &amp;topo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key, %1 names the step, as in &quot;hint 3&quot;.</extracomment>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key, %1 names the step, as in &quot;hint 3&quot;.</extracomment>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Co&amp;py map</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Copiar mapa</translation>
    </message>
    <message>
        <source>&amp;Leave out a hint</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>&amp;Ignorar uma dica</translation>
    </message>
    <message>
        <source>&amp;Close-up</source>
        <extracomment>An item of the map&apos;s menu that opens the close-up; &amp; comes before its access key.</extracomment>
        <translation>&amp;Lupa</translation>
    </message>
    <message>
        <source>S&amp;mall window</source>
        <extracomment>An item of the map&apos;s menu that turns the main window into a small one for play beside the game, and back; &amp; comes before its access key.</extracomment>
        <translation>&amp;Janela pequena</translation>
    </message>
    <message>
        <source>&amp;Tick the typed position</source>
        <extracomment>An item of the map&apos;s menu that ticks off the position typed in the boxes as searched; &amp; comes before its access key.</extracomment>
        <translation>&amp;Marcar a posição digitada</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message numerus="yes">
        <source>%n positions</source>
        <extracomment>A count of positions on the map, which other texts take in their places.</extracomment>
        <translation>
            <numerusform>%n posição</numerusform>
            <numerusform>%n posições</numerusform>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <extracomment>Ends a list that names only the first of its items; %1 is the list so far.</extracomment>
        <translation>%1 e mais</translation>
    </message>
    <message>
        <source>Not there? Pick &quot;Not in the box: search wider&quot; from the map&apos;s menu.</source>
        <extracomment>The words in quotes are the map menu&apos;s item &quot;Not in the box: search &amp;wider&quot;.</extracomment>
        <translation>Não estava lá? Escolha “Não está no quadro: ampliar busca” no menu do mapa.</translation>
    </message>
    <message>
        <source>Not there? Pick &quot;Not in the yellow area: search wider&quot; from the map&apos;s menu.</source>
        <extracomment>The words in quotes are the map menu&apos;s item &quot;Not in the yellow area: search &amp;wider&quot;.</extracomment>
        <translation>Não estava lá? Escolha “Não está na área amarela: ampliar busca” no menu do mapa.</translation>
    </message>
    <message>
        <source>Every position has been searched.</source>
        <translation>Todas as posições foram vasculhadas.</translation>
    </message>
    <message>
        <source>Check the hints you typed, or press Reset to start again.</source>
        <extracomment>Reset is the main window&apos;s button.</extracomment>
        <translation>Confira as dicas que você digitou ou clique em “Limpar” para começar de novo.</translation>
    </message>
    <message>
        <source>Hint %1 cut nothing.</source>
        <extracomment>%1 is the number of the hint just recorded.</extracomment>
        <translation>A dica %1 não descartou nada.</translation>
    </message>
    <message>
        <source>Stand near %1 for the next hint.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;.</extracomment>
        <translation>Fique perto de %1 para a próxima dica.</translation>
    </message>
    <message>
        <source>best spot for the next hint: %1</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;.</extracomment>
        <translation>melhor lugar para a próxima dica: %1</translation>
    </message>
    <message>
        <source>Hints %1 and %2 contradict each other.</source>
        <extracomment>%1 and %2 are the numbers of two hints.</extracomment>
        <translation>As dicas %1 e %2 se contradizem.</translation>
    </message>
    <message>
        <source>Contradicting hints: %1, and more.</source>
        <extracomment>%1 lists pairs of hints&apos; numbers, as in &quot;1 and 2, 2 and 3&quot;; more pairs are left out.</extracomment>
        <translation>Dicas que se contradizem: %1, e mais.</translation>
    </message>
    <message>
        <source>Contradicting hints: %1.</source>
        <extracomment>%1 lists pairs of hints&apos; numbers, as in &quot;1 and 2, 2 and 3&quot;.</extracomment>
        <translation>Dicas que se contradizem: %1.</translation>
    </message>
    <message>
        <source>If no hint is wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Se nenhuma dica estiver errada, a grade está na área amarela: %1.</translation>
    </message>
    <message>
        <source>If one hint is wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Se uma dica estiver errada, a grade está na área amarela: %1.</translation>
    </message>
    <message>
        <source>If two hints are wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Se duas dicas estiverem erradas, a grade está na área amarela: %1.</translation>
    </message>
    <message numerus="yes">
        <source>If %n hints are wrong, the grate is in the yellow area: %1.</source>
        <extracomment>%n is a number of hints, 3 or more; %1 a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>
            <numerusform>Se %n dica estiver errada, a grade está na área amarela: %1.</numerusform>
            <numerusform>Se %n dicas estiverem erradas, a grade está na área amarela: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>searched</source>
        <extracomment>A line of the map&apos;s tooltip: the position under the pointer has been searched.</extracomment>
        <translation>vasculhado</translation>
    </message>
    <message>
        <source>inside the yellow area (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>dentro da área amarela (%1)</translation>
    </message>
    <message>
        <source>outside the yellow area (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>fora da área amarela (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box and the yellow area have been searched.</source>
        <translation>
            <numerusform>%n dica registrada; o quadro e a área amarela foram vasculhados.</numerusform>
            <numerusform>%n dicas registradas; o quadro e a área amarela foram vasculhados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box has been searched.</source>
        <translation>
            <numerusform>%n dica registrada; o quadro foi vasculhado.</numerusform>
            <numerusform>%n dicas registradas; o quadro foi vasculhado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box holds %1.</source>
        <extracomment>%n is a number of hints; %1 a count of positions, as in &quot;1715 positions&quot;.</extracomment>
        <translation>
            <numerusform>%n dica registrada; o quadro tem %1.</numerusform>
            <numerusform>%n dicas registradas; o quadro tem %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; the box holds %1, %2 of them left.</source>
        <extracomment>%n is a number of hints; %1 a count of positions, as in &quot;1715 positions&quot;; %2 the number of them that no hint has ruled out.</extracomment>
        <translation>
            <numerusform>%n dica registrada; o quadro tem %1, %2 delas ainda em aberto.</numerusform>
            <numerusform>%n dicas registradas; o quadro tem %1, %2 delas ainda em aberto.</numerusform>
        </translation>
    </message>
    <message>
        <source>hints %1 at %2: %3</source>
        <extracomment>Several hints at one position, in the map&apos;s tooltip: %1 lists their numbers, as in &quot;1 and 3&quot;, %2 is the position, as in &quot;( 132 , 58 )&quot;, %3 lists their directions.</extracomment>
        <translation>dicas %1 em %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1; hint %2 contradicts hints %3</source>
        <extracomment>The form goes by how many hints hint %2 contradicts. %1 is the line so far, %2 the number of a hint, %3 lists the numbers of the hints it contradicts, as in &quot;1, 3 and 9&quot;, or names the one.</extracomment>
        <translation>
            <numerusform>%1; a dica %2 contradiz a dica %3</numerusform>
            <numerusform>%1; a dica %2 contradiz as dicas %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Coordinates must be between 0 and %1</source>
        <extracomment>%1 is the largest coordinate, 255.</extracomment>
        <translation>As coordenadas têm que estar entre 0 e %1</translation>
    </message>
    <message>
        <source>The log is full: %1 hints are recorded. Press Reset to start a new search, or Ctrl+Z to take back the last hint.</source>
        <extracomment>%1 is the number of hints the log holds, 1000. Reset is the main window&apos;s button.</extracomment>
        <translation>O registro está cheio: %1 dicas registradas. Clique em “Limpar” para começar uma nova busca, ou Ctrl+Z para desfazer a última dica.</translation>
    </message>
    <message>
        <source>inside the box (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is the count of positions left in the box, as in &quot;1715 positions&quot;.</extracomment>
        <translation>dentro do quadro (%1)</translation>
    </message>
    <message>
        <source>outside the box (%1)</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is the count of positions left in the box, as in &quot;1715 positions&quot;.</extracomment>
        <translation>fora do quadro (%1)</translation>
    </message>
    <message>
        <source>No hints recorded.</source>
        <translation>Nenhuma dica registrada.</translation>
    </message>
    <message numerus="yes">
        <source>%n yellow positions: search every grate</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>%n posição amarela: vasculhe cada grade</numerusform>
            <numerusform>%n posições amarelas: vasculhe cada grade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n positions left: search every grate</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>Sobra %n posição: vasculhe cada grade</numerusform>
            <numerusform>Sobram %n posições: vasculhe cada grade</numerusform>
        </translation>
    </message>
    <message>
        <source>Type your position, then Draw</source>
        <extracomment>The map&apos;s caption before the first hint; Draw is the main window&apos;s button.</extracomment>
        <translation>Digite a posição e clique em Traçar</translation>
    </message>
    <message>
        <source>Every position has been searched</source>
        <extracomment>The map&apos;s caption.</extracomment>
        <translation>Todas as posições foram vasculhadas</translation>
    </message>
    <message>
        <source>Yellow area: %1</source>
        <extracomment>The map&apos;s caption; %1 is a count of positions, as in &quot;541 positions&quot;.</extracomment>
        <translation>Área amarela: %1</translation>
    </message>
    <message>
        <source>Hints %1 and %2 contradict each other</source>
        <extracomment>The map&apos;s caption; %1 and %2 are the numbers of two hints.</extracomment>
        <translation>As dicas %1 e %2 se contradizem</translation>
    </message>
    <message>
        <source>Hint %1 is most likely wrong</source>
        <extracomment>The map&apos;s caption; %1 is the number of a hint.</extracomment>
        <translation>A dica %1 deve estar errada</translation>
    </message>
    <message>
        <source>Orange hints contradict each other</source>
        <extracomment>The map&apos;s caption. Hints that contradict another are drawn orange.</extracomment>
        <translation>Dicas laranja se contradizem</translation>
    </message>
    <message>
        <source>No position fits every hint</source>
        <extracomment>The map&apos;s caption.</extracomment>
        <translation>Nenhuma posição bate com as dicas</translation>
    </message>
    <message numerus="yes">
        <source>%n positions left</source>
        <extracomment>The map&apos;s caption; %n is a number of positions.</extracomment>
        <translation>
            <numerusform>Sobra %n posição</numerusform>
            <numerusform>Sobram %n posições</numerusform>
        </translation>
    </message>
    <message>
        <source>no direction</source>
        <extracomment>A hint&apos;s direction: the player got none.</extracomment>
        <translation>sem direção</translation>
    </message>
    <message>
        <source>hint %1 of %2 at %3: %4</source>
        <extracomment>A hint in the map&apos;s tooltip: %1 is its number, %2 the number of hints, %3 its position, as in &quot;( 150 , 120 )&quot;, %4 its direction, as in &quot;SW&quot;.</extracomment>
        <translation>dica %1 de %2 em %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>hint %1 of %2 at %3: %4, contradicts hints %5</source>
        <extracomment>As &quot;hint %1 of %2 at %3: %4&quot;; the form goes by how many hints it contradicts. %5 lists their numbers, as in &quot;1, 3 and 9&quot;, or names the one.</extracomment>
        <translation>
            <numerusform>dica %1 de %2 em %3: %4, contradiz a dica %5</numerusform>
            <numerusform>dica %1 de %2 em %3: %4, contradiz as dicas %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint %1 contradicts %n others: it is most likely the wrong one.</source>
        <extracomment>%1 is the number of a hint, %n how many other hints it contradicts.</extracomment>
        <translation>
            <numerusform>A dica %1 contradiz %n outra: deve ser ela a errada.</numerusform>
            <numerusform>A dica %1 contradiz %n outras: deve ser ela a errada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Which hint do you want to leave out? (1 to %n)</source>
        <extracomment>%n is the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Qual dica você quer ignorar? (1)</numerusform>
            <numerusform>Qual dica você quer ignorar? (1 a %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in the yellow area: search &amp;wider</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Não está na área amarela: &amp;ampliar busca</translation>
    </message>
    <message>
        <source>Not in the box: search &amp;wider</source>
        <extracomment>An item of the map&apos;s menu; &amp; comes before its access key.</extracomment>
        <translation>Não está no quadro: &amp;ampliar busca</translation>
    </message>
    <message>
        <source>hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo hint 3&quot;: recording hint %1.</extracomment>
        <translation>dica %1</translation>
    </message>
    <message>
        <source>direction of hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo direction of hint 3&quot;.</extracomment>
        <translation>direção da dica %1</translation>
    </message>
    <message>
        <source>leave out hint %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo leave out hint 2&quot;.</extracomment>
        <translation>ignorar dica %1</translation>
    </message>
    <message>
        <source>search wider</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo search wider&quot;.</extracomment>
        <translation>ampliar busca</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo Reset&quot;: the main window&apos;s Reset button.</extracomment>
        <translation>“Limpar”</translation>
    </message>
    <message>
        <source>Stand exactly at %1 for the next hint.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>Fique exatamente em %1 para a próxima dica.</translation>
    </message>
    <message numerus="yes">
        <source>%n hints recorded; no position fits every hint.</source>
        <extracomment>%n is a number of hints, 2 or more.</extracomment>
        <translation>
            <numerusform>%n dica registrada; nenhuma posição bate com todas.</numerusform>
            <numerusform>%n dicas registradas; nenhuma posição bate com todas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The box can&apos;t get smaller: search the grates at the positions left.</source>
        <translation>O quadro não diminui mais: vasculhe as grades nas posições que sobraram.</translation>
    </message>
    <message>
        <source>The yellow area can&apos;t get smaller: search the grates at the positions left.</source>
        <translation>A área amarela não diminui mais: vasculhe as grades nas posições que sobraram.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 positions are still to search.</source>
        <extracomment>%n is the number of positions not ticked yet, %1 the number to search, ticked or not.</extracomment>
        <translation>
            <numerusform>Falta vasculhar %n de %1 posições.</numerusform>
            <numerusform>Faltam %n de %1 posições a vasculhar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick &quot;Close-up&quot; from the map&apos;s menu, or press Ctrl+L, to see them large and tick them off.</source>
        <extracomment>&quot;Close-up&quot; is the map menu&apos;s item &quot;&amp;Close-up&quot;; Ctrl+L its shortcut.</extracomment>
        <translation>Escolha “Lupa” no menu do mapa ou aperte Ctrl+L para vê-las grandes e marcá-las.</translation>
    </message>
    <message>
        <source>Every position to search is ticked.</source>
        <translation>Todas as posições a vasculhar estão marcadas.</translation>
    </message>
    <message>
        <source>The positions left:</source>
        <extracomment>Heads the list of the positions left to search, a line for each x, as in &quot;x 96: y 147 to 150&quot;.</extracomment>
        <translation>As posições que sobraram:</translation>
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
            <numerusform>Falta vasculhar %n de %1 posições</numerusform>
            <numerusform>Faltam %n de %1 posições a vasculhar</numerusform>
        </translation>
    </message>
    <message>
        <source>Every position is ticked: search wider</source>
        <extracomment>The map&apos;s caption; &quot;search wider&quot; stands for the map menu&apos;s item &quot;Not in the box: search &amp;wider&quot;.</extracomment>
        <translation>Tudo marcado: ampliar busca</translation>
    </message>
    <message numerus="yes">
        <source>Hint %1 cut nothing: %n positions left</source>
        <extracomment>The map&apos;s caption; %1 is the number of the hint just recorded, %n a number of positions.</extracomment>
        <translation>
            <numerusform>Dica %1 sem efeito: sobra %n posição</numerusform>
            <numerusform>Dica %1 sem efeito: sobram %n posições</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stand at %1: %n positions left</source>
        <extracomment>The map&apos;s caption: where to stand for the next hint. %1 is a position, as in &quot;( 102 , 120 )&quot;, %n a number of positions.</extracomment>
        <translation>
            <numerusform>Fique em %1: sobra %n posição</numerusform>
            <numerusform>Fique em %1: sobram %n posições</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw shows the map&apos;s drawing again</source>
        <extracomment>The map&apos;s caption once hiding or minimising the window has wiped the map&apos;s drawing; Draw is the main window&apos;s button.</extracomment>
        <translation>Traçar mostra o desenho do mapa de novo</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>A hint in the menu of hints to leave out: %1 is its number, with &amp; before its access key, %2 its position, as in &quot;( 130 , 110 )&quot;, %3 its direction, as in &quot;NE&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3, likely wrong</source>
        <extracomment>The likely wrong hint, first in the menu of hints to leave out: %1 is its number, with &amp; before its access key, %2 its position, as in &quot;( 130 , 110 )&quot;, %3 its direction, as in &quot;NE&quot;.</extracomment>
        <translation>%1: %2 %3, deve estar errada</translation>
    </message>
    <message>
        <source>Leave out hint %1</source>
        <extracomment>An item of the map&apos;s menu; %1 is the number of a hint, with &amp; before its access key.</extracomment>
        <translation>Ignorar a dica %1</translation>
    </message>
    <message>
        <source>Leave out hint &amp;number…</source>
        <extracomment>The last item of the map&apos;s menu of hints to leave out; it asks for a hint&apos;s number. &amp; comes before its access key.</extracomment>
        <translation>Ignorar a dica &amp;número…</translation>
    </message>
    <message numerus="yes">
        <source>There is no hint %1: hints 1 to %n are recorded.</source>
        <extracomment>%1 is the number the player typed, %n the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Não existe a dica %1: só a dica 1 está registrada.</numerusform>
            <numerusform>Não existe a dica %1: as dicas 1 a %n estão registradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Type a hint&apos;s number: hints 1 to %n are recorded.</source>
        <extracomment>%n is the number of hints recorded.</extracomment>
        <translation>
            <numerusform>Digite o número de uma dica: só a dica 1 está registrada.</numerusform>
            <numerusform>Digite o número de uma dica: as dicas 1 a %n estão registradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>tick %1</source>
        <extracomment>A step the Undo and Redo items name, as in &quot;Undo tick ( 99 , 150 )&quot;: a position ticked off as searched, or unticked; %1 is the position.</extracomment>
        <translation>a marcação de %1</translation>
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
            <numerusform>Fique bem em %1: sobra %n</numerusform>
            <numerusform>Fique bem em %1: sobram %n</numerusform>
        </translation>
    </message>
    <message>
        <source>To check the hints before you search, take one more hint at %1: if one of them was wrong, it will most likely show.</source>
        <extracomment>%1 is a position on the map, as in &quot;( 130 , 110 )&quot;. A hint there most likely shows at once whether one of the hints recorded was wrong; then the grate is not among the positions left, and the map shows the yellow area.</extracomment>
        <translation>Para conferir as dicas antes de vasculhar, pegue mais uma dica em %1: se alguma delas estiver errada, é provável que isso apareça na hora.</translation>
    </message>
    <message>
        <source>spot to check the hints: %1</source>
        <extracomment>A line of the map&apos;s tooltip; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, where one more hint checks the hints recorded.</extracomment>
        <translation>lugar para conferir as dicas: %1</translation>
    </message>
    <message>
        <source>Search all grates, or check hints at %1</source>
        <extracomment>The map&apos;s caption at the end; %1 is a position on the map, as in &quot;( 130 , 110 )&quot;, where one more hint checks the hints recorded.</extracomment>
        <translation>Vasculhe tudo ou confira dicas em %1</translation>
    </message>
    <message>
        <source>%1 is already ticked</source>
        <extracomment>The map&apos;s caption after the position typed was ticked again; %1 is the position, as in &quot;( 90 , 150 )&quot;, which stays ticked.</extracomment>
        <translation>%1 já está marcada</translation>
    </message>
    <message>
        <source>%1 is not a position to search</source>
        <extracomment>The map&apos;s caption after the position typed was to be ticked; %1 is the position, as in &quot;( 90 , 150 )&quot;, which is ruled out, searched or off the map.</extracomment>
        <translation>%1 não é uma posição a vasculhar</translation>
    </message>
    <message>
        <source>stand exactly at %1</source>
        <extracomment>Follows what the map&apos;s caption tells first, as in &quot;Nothing cut: stand exactly at ( 102 , 120 )&quot;; %1 is a position on the map. A few tiles off it, a hint would likely rule out much less.</extracomment>
        <translation>fique bem em %1</translation>
    </message>
    <message>
        <source>stand at %1</source>
        <extracomment>Follows what the map&apos;s caption tells first, as in &quot;Nothing cut: stand at ( 102 , 120 )&quot;; %1 is a position on the map: where to stand for the next hint.</extracomment>
        <translation>fique em %1</translation>
    </message>
    <message>
        <source>Nothing cut: %1</source>
        <extracomment>The map&apos;s caption after a hint that ruled out no position; %1 is where to stand next, as in &quot;stand exactly at ( 102 , 120 )&quot;.</extracomment>
        <translation>Sem efeito: %1</translation>
    </message>
    <message>
        <source>Hints contradict: %1</source>
        <extracomment>The map&apos;s caption while some hints contradict others (they are drawn orange); %1 is where to stand next, as in &quot;stand at ( 102 , 120 )&quot;.</extracomment>
        <translation>Dicas contraditórias: %1</translation>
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
        <translation>&amp;Traçar</translation>
    </message>
</context>
</TS>
