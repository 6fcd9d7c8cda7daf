<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translation>Clic sur une boule</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translation>Tige %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translation>La valeur de la tige %1, en comptant depuis la droite</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translation>Boulier</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translation>Tige %1, boules du haut</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translation>Tige %1, boules du bas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translation>La somme de toutes les tiges. Tape un nombre décimal et appuie sur Hexadécimal pour le voir en hexadécimal</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translation>&amp;Cacher les
réponses</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translation>&amp;Voir les
réponses</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translation>Hexa&amp;décimal</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translation>&amp;Base 10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translation>Base 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>Le seul bouton de la boîte d&apos;adieu dans la page du navigateur</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Affiché dans la page du navigateur après l&apos;adieu</translatorcomment>
        <translation>Korvinel est terminé.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Bouton de la page du navigateur après l&apos;adieu : ouvre un boulier neuf</translatorcomment>
        <translation>Recommencer</translation>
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
        <translation>Au revoir&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n sur 2 boules du haut contre la barre</numerusform>
            <numerusform>%n sur 2 boules du haut contre la barre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n sur 5 boules du bas contre la barre</numerusform>
            <numerusform>%n sur 5 boules du bas contre la barre</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translation>Déplace une boule qui vaut %1 sur la tige %2 en partant de la droite&#xa0;: vers la barre, puis en arrière</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translation>%1, tige %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translation>Réponses affichées</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translation>Réponses cachées</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translation>%1, total %2</translation>
    </message>
</context>
</TS>
