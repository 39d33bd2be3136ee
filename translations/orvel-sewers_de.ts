<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Help!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates when given direction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction given:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewer level: (1 to 16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewer level (1 to 16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level of Ratlings: ---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mushrooms: -------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your character&apos;s level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your character&apos;s level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Where?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Sewers %1
by the Orvel Sewers team
Map drawn for this program
Ring icon drawn for it too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out a hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewer map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Orvel Sewers Help!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
