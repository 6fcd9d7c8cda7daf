<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translation>Klick auf eine Kugel</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translation>Stange %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translation>Der Wert von Stange %1, von rechts gezählt</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translation>Rechenrahmen</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translation>Stange %1, obere Kugeln</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translation>Stange %1, untere Kugeln</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translation>Die Summe aller Stangen. Tippe eine Dezimalzahl ein und drücke Hexadezimal, um sie hexadezimal zu sehen</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translation>Lösungen
&amp;verstecken</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translation>Lösungen
&amp;zeigen</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translation>He&amp;xadezimal</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translation>&amp;Basis 10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translation>Basis 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>Der einzige Knopf im Abschiedsfenster der Browserseite</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Steht auf der Browserseite, nachdem das Programm sich verabschiedet hat</translatorcomment>
        <translation>Korvinel ist beendet.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Knopf auf der Browserseite nach dem Abschied: öffnet einen neuen Abakus</translatorcomment>
        <translation>Neu beginnen</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translation>Tschüss!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n von 2 oberen Kugeln am Balken</numerusform>
            <numerusform>%n von 2 oberen Kugeln am Balken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n von 5 unteren Kugeln am Balken</numerusform>
            <numerusform>%n von 5 unteren Kugeln am Balken</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translation>Bewegt eine Kugel im Wert von %1 auf Stange %2 von rechts: zum Balken hin, dann zurück</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translation>%1, Stange %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translation>Lösungen gezeigt</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translation>Lösungen versteckt</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translation>%1, Summe %2</translation>
    </message>
</context>
</TS>
