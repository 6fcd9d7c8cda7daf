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
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>Tape ta réponse dans la case, puis vérifie-la.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translation>Pas encore&#xa0;: c’est trop long pour une réponse.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>Pas encore&#xa0;: une réponse n’a ni signe plus ni signe moins.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>Pas encore&#xa0;: écris cette réponse avec les chiffres de 0 à 9.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>Pas encore&#xa0;: les chiffres hexadécimaux vont de 0 à 9 et de A à F.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>Pas encore&#xa0;: écris seulement des chiffres, sans espace ni point entre eux.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translatorcomment>Une tige n’est pas un rang (unités, dizaines)&#xa0;: chaque tige montre à elle seule 0 à 15, et on additionne les nombres de toutes les tiges</translatorcomment>
        <translation>Montre %1 sur la tige %2.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>Combien montre la tige %1&#xa0;?</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>La tige %1 montre %2. Quel chiffre hexadécimal est-ce&#xa0;?</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>Combien font toutes les tiges ensemble&#xa0;?</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>Combien font toutes les tiges ensemble, en hexadécimal&#xa0;?</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>Écris %1 en hexadécimal.</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>C’est juste&#xa0;!</translation>
    </message>
    <message>
        <source>Right! The task asked only for rod %1.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>C’est juste&#xa0;! La consigne ne demandait que la tige %1.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>Pas encore&#xa0;: la tige %1 montre %2, mais la consigne le demande sur la tige %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>Pas encore&#xa0;: la tige %1 montre %2, mais la consigne demande %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>Pas encore&#xa0;: la tige %1 montre %2, c’est-à-dire %3 en hexadécimal&#xa0;; la consigne demande %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>Pas encore&#xa0;: tu as écrit %1&#xa0;; la tige %2 montre plus.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>Pas encore&#xa0;: tu as écrit %1&#xa0;; la tige %2 montre moins.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>Pas encore&#xa0;: tu as écrit %1&#xa0;; les tiges font plus en tout.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>Pas encore&#xa0;: tu as écrit %1&#xa0;; les tiges font moins en tout.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>La tige %1 montre maintenant %2.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>La réponse est %1.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>Exercice %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>%n sur 10 juste du premier coup.</numerusform>
            <numerusform>%n sur 10 justes du premier coup.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>Un nombre de 1 à 9 sur l’une des trois tiges de droite&#xa0;; «&#xa0;un nombre de 1 à 9&#xa0;» pour qu’on ne lise pas «&#xa0;les tiges 1 à 9&#xa0;»</translatorcomment>
        <translation>Niveau &amp;1&#xa0;: montrer un nombre de 1 à 9 sur une tige</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>Niveau &amp;2&#xa0;: montrer un nombre de 1 à 15 sur une tige</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>Niveau &amp;3&#xa0;: lire le nombre d’une tige</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>Niveau &amp;4&#xa0;: chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>Niveau &amp;5&#xa0;: additionner les tiges</translation>
    </message>
    <message>
        <source>Level &amp;6: decimal to hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a decimal number in hexadecimal</extracomment>
        <translation>Niveau &amp;6&#xa0;: du décimal à l’hexadécimal</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>&amp;Exercices</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>&amp;Arrêter les exercices</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>&amp;Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>Vér&amp;ifier</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>&amp;Montre-moi</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>Enc&amp;ore une fois</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>Niveau &amp;suivant</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>la tige de la consigne</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>Pas encore&#xa0;: écris cette réponse avec les chiffres de 0 à 9 et les lettres de A à F.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>Pas encore&#xa0;: tu as écrit %1, qui vaut %2&#xa0;; la tige %3 montre %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>Pas encore&#xa0;: tu as écrit %1, qui vaut %2&#xa0;; les tiges font plus en tout.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>Pas encore&#xa0;: tu as écrit %1, qui vaut %2&#xa0;; les tiges font moins en tout.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>Pas encore&#xa0;: tu as écrit %1, qui vaut %2&#xa0;; la consigne demande %3.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 est ce que l’enfant a écrit avant les chiffres&#xa0;: 0x ou &amp;H</translatorcomment>
        <translation>Pas encore&#xa0;: écris les chiffres après %1.</translation>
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
